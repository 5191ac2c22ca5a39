#pragma once
// The stats tab: per talent its level bar, current bonus, the next level's increase and the
// price, and a button that asks for the next level.
#include <array>

#include "economy/talents/Talent.h"
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "ui/CanvasGroupWindow.h"

namespace economy {
class TalentController;
}
namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace meta_screens {

class CharacterStatsWindow final : public battle::CanvasGroupWindow {
  public:
    // The face of an upgrade the gold does not cover (white labels stay at 5:1).
    static constexpr engine::Color UnaffordableColor{0.36f, 0.38f, 0.37f, 1.0f};

    // Bars end here until a talent reaches this level; then at 1.5 × the highest level.
    static constexpr float MinSliderMax = 5.0f;

    struct TalentView {
        engine::Button* button = nullptr;
        engine::Slider* slider = nullptr;
        engine::Text* increaseText = nullptr;
        engine::Text* bonusText = nullptr;
        engine::Text* priceText = nullptr;
    };
    // Indexed by talent number.
    using Widgets = std::array<TalentView, economy::TalentNameCount>;

    void SetWidgets(const Widgets& widgets);

    engine::Event<economy::TalentName> OnTalentPressed;

    void InitializeTalentsView(const economy::TalentController& talentController);
    // The highest level the bars can show for these talents.
    static float SliderMax(const economy::TalentController& talentController);
    // What the next level of `name` adds on top of `level`.
    static long long NextIncrease(economy::TalentName name, int level);

    void SubscribeTutorial() override;
    void UnsubscribeTutorial() override;

    engine::Button* Button(economy::TalentName name) const { return View(name).button.Get(); }
    engine::Slider* Slider(economy::TalentName name) const { return View(name).slider.Get(); }
    engine::Text* IncreaseText(economy::TalentName name) const {
        return View(name).increaseText.Get();
    }
    engine::Text* BonusText(economy::TalentName name) const { return View(name).bonusText.Get(); }
    engine::Text* PriceText(economy::TalentName name) const { return View(name).priceText.Get(); }

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    struct Row {
        engine::Handle<engine::Button> button;
        engine::Handle<engine::Slider> slider;
        engine::Handle<engine::Text> increaseText;
        engine::Handle<engine::Text> bonusText;
        engine::Handle<engine::Text> priceText;
    };

    const Row& View(economy::TalentName name) const;
    void StrenghtPressed() { OnTalentPressed.Invoke(economy::TalentName::Strenght); }
    void StaminaPressed() { OnTalentPressed.Invoke(economy::TalentName::Stamina); }
    void ArmorPressed() { OnTalentPressed.Invoke(economy::TalentName::Armor); }
    void RegenerationPressed() { OnTalentPressed.Invoke(economy::TalentName::Regeneration); }
    void TutorialClicked() { Tutorial(); }

    std::array<Row, economy::TalentNameCount> _rows;
};

}  // namespace meta_screens
