/*
 * Lets code press the button, subject to the CanBeClicked() check.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::Click() {
    if (CanBeClicked()) OnClick.Invoke();
}

}  // namespace engine
