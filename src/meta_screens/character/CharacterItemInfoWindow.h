/*
 * Declares a window that presents one piece of equipment and reports presses, without deciding
 * what a press does. The owner calls SetWidgets and SetLocalization first, then SetItemInfo for
 * each piece or after each change in resources. Clicks travel from the buttons through private
 * handlers to the public events. Widgets are held through handles and looked up on use, so the
 * accessors can return null and the filling code copes with missing widgets. The window keeps no
 * reference to the piece it shows, so a change to the piece appears only after another
 * SetItemInfo.
 */
#pragma once
// A piece's info window: its looks, level, main and extra parameters, skill, and what the next
// upgrade and enchant need against what the player has, with the upgrade, enchant and close
// buttons and the animations that celebrate a step.
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "model/StatTypes.h"
#include "ui/CanvasGroupWindow.h"

namespace economy {
class EnchantController;
class EquipmentUiConfig;
class IEquipment;
class UpgradeController;
}  // namespace economy
namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class Localization;
class Text;
}  // namespace engine

namespace meta_screens {

class CharacterItemInfoWindow final : public battle::CanvasGroupWindow {
  public:
    // Grey for extra parameter lines that have no value yet; filled lines are set to white.
    static constexpr engine::Color LockedParameterColor{0.65f, 0.65f, 0.65f, 1.0f};
    // What a parameter line reads before an upgrade has rolled it.
    static constexpr const char* LockedParameterTerm = "Character/ParameterLocked";
    // The face of an upgrade or enchant that cannot be bought now (white labels stay at 5:1); the
    // button still takes the press, which is answered with the reason.
    static constexpr engine::Color UnavailableColor{0.36f, 0.38f, 0.37f, 1.0f};

    // Everything the window needs from whoever builds it, passed once to SetWidgets. Each pointer
    // defaults to null, and a null widget simply leaves its part of the window unfilled. The
    // window copies the contents, so the struct itself may be temporary.
    struct Widgets {
        engine::Button* closeButton = nullptr;
        engine::Button* upgradeButton = nullptr;
        engine::Button* enchantButton = nullptr;
        engine::Animator* animatorEnchantBtn = nullptr;
        engine::Animator* animatorEnchantPlashkaParameters = nullptr;
        engine::Animator* animatorUpgradeBtn = nullptr;
        engine::Animator* animatorUpgradeFrame = nullptr;
        engine::Image* icon = nullptr;
        engine::Image* frame = nullptr;
        engine::Image* rectangle = nullptr;
        engine::Image* scrollImage = nullptr;
        engine::Image* partImage = nullptr;
        engine::GameObject* damageMarker = nullptr;
        engine::GameObject* healthMarker = nullptr;
        engine::GameObject* lockedSkill = nullptr;
        engine::GameObject* skillInformation = nullptr;
        engine::Text* levelText = nullptr;
        engine::Text* baseParameterText = nullptr;
        engine::Text* rarityText = nullptr;
        engine::Text* nameText = nullptr;
        engine::Text* descriptionText = nullptr;
        // Line i shows extra parameter i + 1.
        std::vector<engine::Text*> parameterTexts;
        engine::Text* needGoldText = nullptr;
        engine::Text* needScrollText = nullptr;
        engine::Text* needPartText = nullptr;
        // Localization terms, not finished words: ParameterTerm picks one by parameter type and
        // Translate turns it into text. A term left empty makes its parameter line show the value
        // without a name.
        std::string termsLocDamage;
        std::string termsLocHealth;
        std::string termsLocArmor;
        std::string termsLocSpeed;
    };

    // Also samples the upgrade and enchant button colours, so call it before the first
    // SetItemInfo, while the buttons still have their original faces.
    void SetWidgets(const Widgets& widgets);
    // Where the window's composed texts are translated; without one the terms show.
    void SetLocalization(const engine::Localization* localization) { _localization = localization; }

    // Raised by the matching button while the window is subscribed to it. The window neither
    // closes itself nor buys anything in response; that is left to the listeners.
    engine::Event<> OnCloseClicked;
    engine::Event<> OnUpgradeClicked;
    engine::Event<> OnEnchantClicked;

    // Fills everything for `equipment`; the prices come from (and are remembered by) the
    // two controllers.
    void SetItemInfo(const economy::IEquipment& equipment,
                     const economy::EquipmentUiConfig& equipmentUiConfig,
                     economy::EnchantController& enchantController,
                     economy::UpgradeController& upgradeController, double playerGold,
                     int playerScrolls, int playerParts);
    // The two launch calls only start animations. They do not refresh any text, so new values need
    // a separate SetItemInfo.
    void LaunchUpgradeAnimation();
    void LaunchEnchantAnimation();

    // The accessors below resolve their handle on each call, so callers should check the result
    // for null rather than rely on an earlier answer.
    engine::Button* CloseButton() const { return _closeButton.Get(); }
    engine::Button* UpgradeButton() const { return _upgradeButton.Get(); }
    engine::Button* EnchantButton() const { return _enchantButton.Get(); }
    engine::Animator* UpgradeButtonAnimator() const { return _animatorUpgradeBtn.Get(); }
    engine::Animator* UpgradeFrameAnimator() const { return _animatorUpgradeFrame.Get(); }
    engine::Animator* EnchantButtonAnimator() const { return _animatorEnchantBtn.Get(); }
    engine::Animator* EnchantPlateAnimator() const {
        return _animatorEnchantPlashkaParameters.Get();
    }
    engine::Image* Icon() const { return _icon.Get(); }
    engine::Image* Frame() const { return _frame.Get(); }
    engine::Image* Rectangle() const { return _rectangle.Get(); }
    engine::Image* ScrollImage() const { return _scrollImage.Get(); }
    engine::Image* PartImage() const { return _partImage.Get(); }
    engine::GameObject* DamageMarker() const { return _damageMarker.Get(); }
    engine::GameObject* HealthMarker() const { return _healthMarker.Get(); }
    engine::GameObject* LockedSkill() const { return _lockedSkill.Get(); }
    engine::GameObject* SkillInformation() const { return _skillInformation.Get(); }
    engine::Text* LevelText() const { return _levelText.Get(); }
    engine::Text* BaseParameterText() const { return _baseParameterText.Get(); }
    engine::Text* RarityText() const { return _rarityText.Get(); }
    engine::Text* NameText() const { return _nameText.Get(); }
    engine::Text* DescriptionText() const { return _descriptionText.Get(); }
    // Gives the handles themselves rather than pointers, so each entry still has to be resolved.
    // The reference stays tied to this window, and another SetWidgets call replaces its contents.
    const std::vector<engine::Handle<engine::Text>>& ParameterTexts() const {
        return _parameterTexts;
    }
    engine::Text* NeedGoldText() const { return _needGoldText.Get(); }
    engine::Text* NeedScrollText() const { return _needScrollText.Get(); }
    engine::Text* NeedPartText() const { return _needPartText.Get(); }

  protected:
    // Attaches the button handlers; Unsubscribe must detach exactly the same set. Both work on the
    // buttons stored by SetWidgets, so replacing the widgets between the two calls would leave the
    // old buttons attached.
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    // These forwarders give the buttons a member function to bind to, so outside listeners depend
    // on the window's events and not on its buttons.
    void CloseClicked() { OnCloseClicked.Invoke(); }
    void UpgradeClicked() { OnUpgradeClicked.Invoke(); }
    void EnchantClicked() { OnEnchantClicked.Invoke(); }
    // Returns the term itself when no localization is set. The reference may therefore point at
    // the argument, which has to outlive its use.
    const std::string& Translate(const std::string& term) const;
    // Empty for a parameter the window has no name for.
    const std::string& ParameterTerm(battle::ParameterType type) const;
    // Fills the extra parameter lines only; the main parameter at index 0 is written by
    // SetItemInfo.
    void SetParameterTexts(const economy::IEquipment& equipment);

    // Handles instead of raw pointers, because the scene objects are not owned here and each use
    // checks whether the widget can still be reached.
    engine::Handle<engine::Button> _closeButton;
    engine::Handle<engine::Button> _upgradeButton;
    engine::Handle<engine::Button> _enchantButton;
    engine::Color _upgradeColor{0, 0, 0, 0};  // the faces as built
    // Alpha 0 marks a colour that has not been recorded, in which case the tinting step leaves the
    // button alone.
    engine::Color _enchantColor{0, 0, 0, 0};
    engine::Handle<engine::Animator> _animatorEnchantBtn;
    engine::Handle<engine::Animator> _animatorEnchantPlashkaParameters;
    engine::Handle<engine::Animator> _animatorUpgradeBtn;
    engine::Handle<engine::Animator> _animatorUpgradeFrame;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Image> _frame;
    engine::Handle<engine::Image> _rectangle;
    engine::Handle<engine::Image> _scrollImage;
    engine::Handle<engine::Image> _partImage;
    engine::Handle<engine::GameObject> _damageMarker;
    engine::Handle<engine::GameObject> _healthMarker;
    engine::Handle<engine::GameObject> _lockedSkill;
    engine::Handle<engine::GameObject> _skillInformation;
    engine::Handle<engine::Text> _levelText;
    engine::Handle<engine::Text> _baseParameterText;
    engine::Handle<engine::Text> _rarityText;
    engine::Handle<engine::Text> _nameText;
    engine::Handle<engine::Text> _descriptionText;
    // Index i here belongs to parameter i + 1 of the piece, so the order given in Widgets must be
    // kept.
    std::vector<engine::Handle<engine::Text>> _parameterTexts;
    engine::Handle<engine::Text> _needGoldText;
    engine::Handle<engine::Text> _needScrollText;
    engine::Handle<engine::Text> _needPartText;
    std::string _termsLocDamage;
    std::string _termsLocHealth;
    std::string _termsLocArmor;
    std::string _termsLocSpeed;
    // Not owned; it has to outlive its use by the window. When it is null, texts show their raw
    // terms.
    const engine::Localization* _localization = nullptr;
};

}  // namespace meta_screens
