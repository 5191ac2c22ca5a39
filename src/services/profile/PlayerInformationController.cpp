/*
 * Holds the player's name, avatar and frame in memory and writes them to the save system whenever
 * one is changed. Initialize fills the fields from the save and has to run before the getters mean
 * anything. Each setter checks its request first, then changes its field and calls Save, which
 * stores all the values and raises OnPlayerInfoChanged. Avatars and frames are checked against the
 * configuration, names against PlayerNameRules and the emerald balance.
 */
#include "services/profile/PlayerInformationController.h"

#include "economy/bank/BankController.h"
#include "engine/log/Log.h"
#include "save/SaveSystem.h"
#include "services/profile/AvatarFrameConfig.h"
#include "services/profile/PlayerNameRules.h"

namespace services {
namespace {

using save::NameField;

// Only unlocked entries of the list can be applied.
bool CanApply(const AvatarData* entry, const std::string& name, const char* kind) {
    // The null test has to come first, because the lock test below reads the entry.
    if (entry == nullptr) {
        engine::Log::Warning(std::string("PlayerInformationController: no ") + kind + " named \"" +
                             name + "\"");
        return false;
    }
    if (entry->TypeTaked == TypeTakedAvatarFrame::Blocked) {
        engine::Log::Warning(std::string("PlayerInformationController: the ") + kind + " \"" +
                             name + "\" is locked");
        return false;
    }
    return true;
}

}  // namespace

PlayerInformationController::PlayerInformationController(save::SaveSystem& saveSystem,
                                                         economy::BankController& bankController,
                                                         AvatarFrameConfig& avatarFrameConfig)
    : _saveSystem(saveSystem),
      _bankController(bankController),
      _avatarFrameConfig(avatarFrameConfig) {}

void PlayerInformationController::Initialize() {
    const std::string first(AvatarFrameConfig::DefaultName);
    // The avatar and frame are kept from the moment they are chosen, renamed or not; a new
    // player (nothing stored) starts on the defaults.
    const auto stored = [&](NameField field) {
        // An absent value and a stored empty string are treated alike: both give the default
        // entry's name.
        std::string name = _saveSystem.GetValue<std::string>(field).value_or(std::string());
        return name.empty() ? first : name;
    };
    _avatarName = stored(NameField::NameAvatar);
    _frameName = stored(NameField::NameFrame);
    _nameWasChanged = _saveSystem.GetValue<bool>(NameField::NameWasChanged).value_or(false);
    // A renamed player's data is taken as stored, so this path neither saves nor raises
    // OnPlayerInfoChanged.
    if (_nameWasChanged) {
        _playerName = _saveSystem.GetValue<std::string>(NameField::NamePlayer).value_or("");
        return;
    }
    // Until the first rename the name is rebuilt from the player id at every start; an id of "42"
    // gives "Player42".
    _playerName = DefaultNamePrefix + _saveSystem.PlayerId();
    Save();
}

bool PlayerInformationController::SetAvatar(const std::string& avatarName) {
    // The check precedes the assignment, so a refused name leaves both the field and the save as
    // they were.
    if (!CanApply(_avatarFrameConfig.FindAvatar(avatarName), avatarName, "avatar")) return false;
    _avatarName = avatarName;
    Save();
    return true;
}

bool PlayerInformationController::SetFrame(const std::string& frameName) {
    if (!CanApply(_avatarFrameConfig.FindFrame(frameName), frameName, "frame")) return false;
    _frameName = frameName;
    Save();
    return true;
}

// The order matters: name rules, then price, then balance, and only then the payment. The emeralds
// are spent after the last check that can refuse, so no refusal costs anything.
bool PlayerInformationController::SetPlayerName(const std::string& playerName) {
    if (const PlayerNameFault fault = PlayerNameRules::Check(playerName);
        fault != PlayerNameFault::None) {
        engine::Log::Warning("PlayerInformationController: name refused: " +
                             std::string(PlayerNameRules::Describe(fault)));
        return false;
    }
    // Read before _nameWasChanged is set below; read afterwards, even the first rename would cost
    // 100.
    const double price = CurrentRenamePrice();
    // An exact balance is enough: with a price of 100, 100 emeralds pass and 99 are refused.
    if (_bankController.GetEmeraldsValue() < price) {
        engine::Log::Warning("PlayerInformationController: too few emeralds to rename");
        return false;
    }
    if (price > 0.0) _bankController.SpendEmeralds(price);
    _playerName = playerName;
    _nameWasChanged = true;
    Save();
    return true;
}

std::string PlayerInformationController::GetAvatarIcon() const {
    const AvatarData* avatar = _avatarFrameConfig.FindAvatar(_avatarName);
    // A stored name is not checked against the configuration when loaded, so an entry since
    // removed from the list ends up here as an empty icon.
    return avatar ? avatar->Icon : std::string();
}

std::string PlayerInformationController::GetFrameIcon() const {
    const AvatarData* frame = _avatarFrameConfig.FindFrame(_frameName);
    return frame ? frame->Icon : std::string();
}

// Listeners are called last, so they find the fields and the save system already holding the new
// values.
void PlayerInformationController::Save() {
    _saveSystem.SetValue(NameField::NamePlayer, _playerName);
    _saveSystem.SetValue(NameField::NameAvatar, _avatarName);
    _saveSystem.SetValue(NameField::NameFrame, _frameName);
    _saveSystem.SetValue(NameField::NameWasChanged, _nameWasChanged);
    OnPlayerInfoChanged.Invoke();
}

}  // namespace services
