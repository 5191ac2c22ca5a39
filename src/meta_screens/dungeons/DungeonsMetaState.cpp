/*
 * Shows the backdrop, starts the nested dungeons machine and updates the bottom menu on entry; on
 * exit it hides the backdrop and disposes the machine.
 */
#include "meta_screens/dungeons/DungeonsMetaState.h"

#include "meta_screens/dungeons/DungeonsStateMachine.h"
#include "meta_screens/dungeons/DungeonsUIMediator.h"
#include "meta_screens/dungeons/MainDungeonsState.h"
#include "meta_screens/main/AbovePanelUIMediator.h"
#include "meta_screens/main/BottomMenu.h"

namespace meta_screens {

void DungeonsMetaState::Enter() {
    _dungeonsUIMediator.Show();
    // Each entry starts at the list, whichever view was open before.
    _dungeonsStateMachine.Enter<MainDungeonsState>();
    _abovePanelUIMediator.UpdateButtomView(BottomMenu::Dungeons);
}

void DungeonsMetaState::Exit() {
    _dungeonsUIMediator.Hide();
    _dungeonsStateMachine.Dispose();
}

}  // namespace meta_screens
