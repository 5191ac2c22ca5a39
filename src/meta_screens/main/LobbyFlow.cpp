#include "meta_screens/main/LobbyFlow.h"

#include "meta_screens/dungeons/DungeonsMetaState.h"
#include "meta_screens/dungeons/DungeonsStateMachine.h"
#include "meta_screens/dungeons/RaitingDungeonsState.h"
#include "meta_screens/main/CharacterMetaState.h"
#include "meta_screens/main/DailyRewardState.h"
#include "meta_screens/main/MainScreenState.h"
#include "meta_screens/main/MetaStateMachine.h"
#include "meta_screens/main/SetingsMetaState.h"
#include "meta_screens/patrol/PatrolMetaState.h"
#include "meta_screens/shop/ShopMetaState.h"

namespace meta_screens {
namespace {

template <class TState>
void EnterUnlessActive(MetaStateMachine& machine) {
    if (!machine.IsActiveState<TState>()) machine.Enter<TState>();
}

}  // namespace

// asked for      by                                        enters (unless already current)
// Camp           bottom menu; back from patrol, gift, settings   MainScreenState
// Dungeons       bottom menu                                DungeonsMetaState
// Rating         the camp's rating button                   DungeonsMetaState, its rating page
// Shop           bottom menu                                ShopMetaState
// Character      bottom menu                                CharacterMetaState
// Patrol         the camp                                   PatrolMetaState
// DailyReward    the camp                                   DailyRewardState
// Settings       the camp                                   SetingsMetaState
// The lobby opens on the camp when the game flow enters it (flow/MetaGameState).

LobbyFlow::LobbyFlow(MetaStateMachine& machine, DungeonsStateMachine& dungeons)
    : _machine(machine), _dungeons(dungeons) {
    _machine.OnOpenAsked.Add<&LobbyFlow::Open>(this);
}

LobbyFlow::~LobbyFlow() {
    _machine.OnOpenAsked.Remove<&LobbyFlow::Open>(this);
}

void LobbyFlow::Open(LobbyScreen screen) {
    switch (screen) {
        case LobbyScreen::Camp:
            EnterUnlessActive<MainScreenState>(_machine);
            break;
        case LobbyScreen::Dungeons:
            EnterUnlessActive<DungeonsMetaState>(_machine);
            break;
        case LobbyScreen::Rating:
            if (_machine.IsActiveState<DungeonsMetaState>() || _machine.Enter<DungeonsMetaState>())
                _dungeons.Enter<RaitingDungeonsState>();
            break;
        case LobbyScreen::Shop:
            EnterUnlessActive<ShopMetaState>(_machine);
            break;
        case LobbyScreen::Character:
            EnterUnlessActive<CharacterMetaState>(_machine);
            break;
        case LobbyScreen::Patrol:
            EnterUnlessActive<PatrolMetaState>(_machine);
            break;
        case LobbyScreen::DailyReward:
            EnterUnlessActive<services::DailyRewardState>(_machine);
            break;
        case LobbyScreen::Settings:
            EnterUnlessActive<services::SetingsMetaState>(_machine);
            break;
    }
}

}  // namespace meta_screens
