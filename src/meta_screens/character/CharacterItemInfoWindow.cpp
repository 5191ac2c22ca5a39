/*
 * Fills the info window's widgets from one equipment piece and the player's resources. SetWidgets
 * stores the widgets as handles and records the button colours; SetItemInfo then rewrites looks,
 * texts, markers, costs and button tints in one pass, leaving the extra parameter lines to
 * SetParameterTexts. Texts are translated while they are filled, so the localization has to be set
 * before SetItemInfo runs. Button presses are only passed on as window events, for a listener to
 * act on.
 */
#include "meta_screens/character/CharacterItemInfoWindow.h"

#include "core/FormatNumsHelper.h"
#include "economy/items/EquipmentUiConfig.h"
#include "economy/items/IEquipment.h"
#include "economy/items/ParametersData.h"
#include "economy/upgrades/EnchantController.h"
#include "economy/upgrades/UpgradeController.h"
#include "engine/animation/Animator.h"
#include "engine/localization/Localization.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "meta_screens/character/CharacterTexts.h"

namespace meta_screens {
namespace {

using core::FormatNumsHelper;

// The handle is resolved at each use, so a widget that was not supplied is skipped and the rest of
// the window still fills.
void SetSprite(const engine::Handle<engine::Image>& image, const std::string& sprite) {
    if (engine::Image* i = image.Get()) i->SetSpriteName(sprite);
}

void SetText(const engine::Handle<engine::Text>& text, std::string value) {
    if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Fires the trigger named "Show", so each animator wired to this window needs a trigger of that
// name for its animation to run.
void Play(const engine::Handle<engine::Animator>& animator) {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Show");
}

// "have/need", with the "have" marked when the player lacks it.
std::string Need(double have, double need, bool lacking) {
    // Only the "have" half is wrapped in the red markup; the "need" half stays plain. With 3 held
    // and 5 needed, the 3 is marked and the text reads 3/5.
    const std::string shown = FormatNumsHelper::FormatNums(have);
    return (lacking ? CharacterTexts::Red(shown) : shown) + "/" +
           FormatNumsHelper::FormatNums(need);
}

// Reads the colour of the image on the button's own object. A missing button or image gives alpha
// 0, which OfferStep takes as "no face to tint".
engine::Color ButtonFace(const engine::Button* button) {
    const auto* face = button ? button->GetGameObject().GetComponent<engine::Image>() : nullptr;
    return face ? face->GetColor() : engine::Color{0, 0, 0, 0};
}

// Tints a button to show whether its step can be bought. Going back to the recorded colour, rather
// than adjusting the current one, lets the tint switch any number of times without drifting.
void OfferStep(engine::Button* button, engine::Color built, bool available) {
    // Alpha 0 or less means that no visible face was recorded, so there is no colour to go back to
    // and the image is left alone.
    if (!button || built.a <= 0) return;
    if (auto* face = button->GetGameObject().GetComponent<engine::Image>())
        face->SetColor(available ? built : CharacterItemInfoWindow::UnavailableColor);
}

}  // namespace

void CharacterItemInfoWindow::SetWidgets(const Widgets& widgets) {
    // The colours are sampled here as the "available" look, so SetWidgets has to run while the
    // faces still have their built colours, before SetItemInfo can tint them.
    _upgradeColor = ButtonFace(widgets.upgradeButton);
    _enchantColor = ButtonFace(widgets.enchantButton);
    _closeButton = widgets.closeButton;
    _upgradeButton = widgets.upgradeButton;
    _enchantButton = widgets.enchantButton;
    _animatorEnchantBtn = widgets.animatorEnchantBtn;
    _animatorEnchantPlashkaParameters = widgets.animatorEnchantPlashkaParameters;
    _animatorUpgradeBtn = widgets.animatorUpgradeBtn;
    _animatorUpgradeFrame = widgets.animatorUpgradeFrame;
    _icon = widgets.icon;
    _frame = widgets.frame;
    _rectangle = widgets.rectangle;
    _scrollImage = widgets.scrollImage;
    _partImage = widgets.partImage;
    _damageMarker = widgets.damageMarker;
    _healthMarker = widgets.healthMarker;
    _lockedSkill = widgets.lockedSkill;
    _skillInformation = widgets.skillInformation;
    _levelText = widgets.levelText;
    _baseParameterText = widgets.baseParameterText;
    _rarityText = widgets.rarityText;
    _nameText = widgets.nameText;
    _descriptionText = widgets.descriptionText;
    // Turns the raw pointers into handles and replaces any lines from an earlier call. The order
    // matters, because SetParameterTexts matches lines to parameters by index.
    _parameterTexts.assign(widgets.parameterTexts.begin(), widgets.parameterTexts.end());
    _needGoldText = widgets.needGoldText;
    _needScrollText = widgets.needScrollText;
    _needPartText = widgets.needPartText;
    _termsLocDamage = widgets.termsLocDamage;
    _termsLocHealth = widgets.termsLocHealth;
    _termsLocArmor = widgets.termsLocArmor;
    _termsLocSpeed = widgets.termsLocSpeed;
}

// Without a localization the result is a reference to the argument itself, so a caller passing a
// temporary string must use the result within the same expression, as the calls here do.
const std::string& CharacterItemInfoWindow::Translate(const std::string& term) const {
    return _localization ? _localization->Translate(term) : term;
}

const std::string& CharacterItemInfoWindow::ParameterTerm(battle::ParameterType type) const {
    // Static because the method returns a reference; a local string would be gone by the time the
    // caller read it.
    static const std::string none;
    switch (type) {
        case battle::ParameterType::Damage:
            return _termsLocDamage;
        case battle::ParameterType::MaxHealth:
            return _termsLocHealth;
        case battle::ParameterType::Speed:
            return _termsLocSpeed;
        case battle::ParameterType::Armor:
            return _termsLocArmor;
        case battle::ParameterType::ExpMultiplier:
        case battle::ParameterType::FoodRestore:
            break;
    }
    return none;
}

void CharacterItemInfoWindow::SetItemInfo(const economy::IEquipment& equipment,
                                          const economy::EquipmentUiConfig& equipmentUiConfig,
                                          economy::EnchantController& enchantController,
                                          economy::UpgradeController& upgradeController,
                                          double playerGold, int playerScrolls, int playerParts) {
    const economy::EquipmentRarity rarity = equipment.EquipmentRarity();
    // The second looks belong to the pieces that have gained a skill.
    const bool aboveRare = rarity > economy::EquipmentRarity::Rare;
    // The looks follow rarity alone; whether the first or second name, description and icon are
    // used is decided separately by aboveRare.
    const economy::EquipmentUiData& looks = equipmentUiConfig.GetUiData(rarity);
    SetSprite(_frame, looks.Frame);
    if (engine::Image* frame = _frame.Get()) frame->SetColor(CharacterTexts::RarityColor(rarity));
    SetSprite(_rectangle, looks.Rectangle);
    if (engine::Image* plate = _rectangle.Get()) {
        const engine::Color c = CharacterTexts::RarityColor(rarity);
        // The plate takes the frame's rarity colour at 40% brightness, so a channel of 0.5 becomes
        // 0.2. Alpha is forced to 1 whatever the rarity colour holds.
        plate->SetColor({c.r * 0.4f, c.g * 0.4f, c.b * 0.4f, 1.0f});
    }
    SetText(_levelText,
            Translate(CharacterTexts::LevelTerm) + ": " + std::to_string(equipment.EnchantLevel()));

    const float gold = enchantController.GetRequiredGold(equipment);
    const int scrolls = enchantController.GetRequiredEnchantScrolls(equipment);
    const int parts = upgradeController.GetRequiredParts(equipment);

    const bool health = equipment.MainParameter() == battle::ParameterType::MaxHealth;
    // Exactly one of the two markers is active: any main parameter other than MaxHealth shows the
    // damage marker.
    SetActive(_healthMarker, health);
    SetActive(_damageMarker, !health);
    SetActive(_skillInformation, aboveRare);
    SetActive(_lockedSkill, !aboveRare);

    // Entry 0 carries the rarity value; the enchant bonus comes on top of it.
    const economy::ParametersDataByRarity enchant = equipment.GetEnchantInformation();
    // A piece with no parameters counts as 0 here, which keeps index 0 from being read on an empty
    // list.
    const float main = equipment.Parameters().empty() ? 0.0f : equipment.Parameters()[0].Value;
    // The bonus grows linearly with the enchant level. With a main value of 10, an enchant value
    // of 2 and level 3, the text shows 2 * 3 + 10 = 16; at level 0 it shows the main value alone.
    SetText(_baseParameterText,
            CharacterTexts::Decimal(enchant.Value * static_cast<float>(equipment.EnchantLevel()) +
                                    main));
    SetParameterTexts(equipment);

    SetSprite(_scrollImage, equipmentUiConfig.GetScrollIcon(equipment.EquipmentSlot()));
    SetSprite(_partImage, equipmentUiConfig.GetPartIcon(equipment.EquipmentSlot()));
    SetText(_rarityText, Translate(equipmentUiConfig.GetRarityText(rarity)));

    // Each answer is asked once and used for both the cost text and the button tint, so the two
    // cannot disagree within one fill.
    const bool canEnchant = enchantController.CanBeEnchanted(equipment);
    const bool canUpgrade = upgradeController.CanBeUpgraded(equipment);
    SetText(_needScrollText, Need(playerScrolls, scrolls, !canEnchant));
    SetText(_needPartText, Need(playerParts, parts, !canUpgrade));
    // Gold is compared directly, and an exact match is enough: 100 held against 100 needed is not
    // marked.
    SetText(_needGoldText, Need(playerGold, gold, playerGold < gold));
    OfferStep(_upgradeButton.Get(), _upgradeColor, canUpgrade);
    OfferStep(_enchantButton.Get(), _enchantColor, canEnchant);

    SetText(_nameText, Translate(aboveRare ? equipment.ItemName2() : equipment.ItemName()));
    SetText(_descriptionText,
            Translate(aboveRare ? equipment.Description2() : equipment.Description()));
    SetSprite(_icon, aboveRare ? equipment.ItemIcon2() : equipment.ItemIcon());
}

void CharacterItemInfoWindow::SetParameterTexts(const economy::IEquipment& equipment) {
    // First puts every line into the locked state, so text left from a previously shown piece with
    // more parameters cannot remain.
    for (const auto& line : _parameterTexts) {
        if (engine::Text* text = line.Get()) {
            text->SetColor(LockedParameterColor);
            text->SetText(Translate(LockedParameterTerm));
        }
    }
    const auto& parameters = equipment.Parameters();
    for (std::size_t i = 1; i < parameters.size() && i - 1 < _parameterTexts.size(); ++i) {
        engine::Text* text = _parameterTexts[i - 1].Get();
        if (!text) continue;
        const std::string& term = ParameterTerm(parameters[i].Type);
        text->SetColor(engine::Color::White());
        // A type without a term still shows its value, with an empty name in front of the plus
        // sign.
        text->SetText((term.empty() ? std::string() : Translate(term)) + " +" +
                      CharacterTexts::Decimal(parameters[i].Value) + "%");
    }
}

// The button and the frame are triggered together; either one may be absent without stopping the
// other.
void CharacterItemInfoWindow::LaunchUpgradeAnimation() {
    Play(_animatorUpgradeBtn);
    Play(_animatorUpgradeFrame);
}

void CharacterItemInfoWindow::LaunchEnchantAnimation() {
    Play(_animatorEnchantBtn);
    Play(_animatorEnchantPlashkaParameters);
}

// Hooks the window's private handlers to the buttons. A button added here also needs its removal
// in Unsubscribe, with the same method and object, or the pair no longer balances.
void CharacterItemInfoWindow::Subscribe() {
    if (engine::Button* button = _closeButton.Get())
        button->OnClick.Add<&CharacterItemInfoWindow::CloseClicked>(this);
    if (engine::Button* button = _upgradeButton.Get())
        button->OnClick.Add<&CharacterItemInfoWindow::UpgradeClicked>(this);
    if (engine::Button* button = _enchantButton.Get())
        button->OnClick.Add<&CharacterItemInfoWindow::EnchantClicked>(this);
}

// Mirrors Subscribe entry for entry. A button that no longer exists is skipped, as there is
// nothing left to detach from.
void CharacterItemInfoWindow::Unsubscribe() {
    if (engine::Button* button = _closeButton.Get())
        button->OnClick.Remove<&CharacterItemInfoWindow::CloseClicked>(this);
    if (engine::Button* button = _upgradeButton.Get())
        button->OnClick.Remove<&CharacterItemInfoWindow::UpgradeClicked>(this);
    if (engine::Button* button = _enchantButton.Get())
        button->OnClick.Remove<&CharacterItemInfoWindow::EnchantClicked>(this);
}

}  // namespace meta_screens
