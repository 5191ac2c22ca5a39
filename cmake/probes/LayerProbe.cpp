// Compiled by the layer tests against the economy's include view: its own and lower layers'
// headers are found; with LAYER_PROBE_UPWARD, a battle header must not be.
#include "economy/bank/BankController.h"
#include "save/SaveSystem.h"
#ifdef LAYER_PROBE_UPWARD
#include "battle/chapters/Chapter.h"
#endif

int main() {
    return 0;
}
