#pragma once
// The drop fixture's battle field plus a bank, the real HUD, attention banner and damage number
// template built under a canvas and published in the registry, and the HUD's mediator.
#include <memory>

#include "battle_drops/DropFixture.h"
#include "economy/bank/BankController.h"
#include "economy/bank/IWaveProvider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "play/hud/AttentionMessageWindow.h"
#include "play/hud/BattleHUD.h"
#include "play/hud/BattleHudBuilder.h"
#include "play/hud/BattleHudMediator.h"
#include "play/hud/DamageTextView.h"

namespace battle::testing {

class FirstWave final : public economy::IWaveProvider {
  public:
    int GetCurrentWave() const override { return 1; }
};

class HudFixture : public DropFixture {
  protected:
    HudFixture() {
        engine::GameObject& ui = _engine.GetScene().CreateGameObject("UI");
        ui.AddComponent<engine::RectTransform>();
        ui.AddComponent<engine::Canvas>();
        _built = BattleHudBuilder::Build(_engine.GetScene(), ui.GetTransform());
        _objects.Bind(_built.battleHud);
        _objects.Bind(_built.attentionWindow);
        _objects.Bind(_built.damageTextTemplate);
        _bank.Initialize();
    }

    BattleHUD& Hud() { return *_built.battleHud; }
    std::string Text(engine::Text* text) { return text ? text->GetText() : "<missing>"; }
    float Alpha(const engine::Component& window) {
        return window.GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha();
    }
    // Counted seconds on the game clock the HUD listens to.
    void Seconds(int count) {
        for (int i = 0; i < count; ++i) _timer2.OnSecondTick.Invoke();
    }
    // Frames of real time, with the game clock and the battle as the game runs them.
    void RealSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    BattleHudBuilder::Result _built;
    FirstWave _wave;
    economy::BankController _bank{*_system, _wave};
    BattleHudMediator _mediator{_objects, _timer2, _bank, *_monsters, *_players, _drops};
};

}  // namespace battle::testing
