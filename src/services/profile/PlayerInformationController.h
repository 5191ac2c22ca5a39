#pragma once
// The player's display name, avatar and frame: loaded at start, stored on every change, then
// announced. The first rename is free, every later one costs RenamePrice emeralds.
#include <string>

#include "container/Inject.h"
#include "engine/event/Event.h"

namespace economy {
class BankController;
}
namespace save {
class SaveSystem;
}

namespace services {

class AvatarFrameConfig;

class PlayerInformationController {
  public:
    static constexpr double RenamePrice = 100.0;
    static constexpr const char* DefaultNamePrefix = "Player";

    QUILLON_INJECT(PlayerInformationController, save::SaveSystem& saveSystem,
                   economy::BankController& bankController, AvatarFrameConfig& avatarFrameConfig);

    // After every save.
    engine::Event<> OnPlayerInfoChanged;

    // Loads the stored avatar and frame ("First" when none is stored). With the name never
    // changed, the name is "Player<player id>", and that is stored.
    void Initialize();
    // False, changing nothing, for a name not in the config's list or a locked entry.
    bool SetAvatar(const std::string& avatarName);
    bool SetFrame(const std::string& frameName);
    // False, changing and charging nothing, for a name that breaks PlayerNameRules or when the
    // emeralds do not cover the price.
    bool SetPlayerName(const std::string& playerName);

    // The sprite of the current choice; empty when the config has no such entry.
    std::string GetAvatarIcon() const;
    std::string GetFrameIcon() const;
    // What the next rename costs.
    double CurrentRenamePrice() const { return _nameWasChanged ? RenamePrice : 0.0; }

    const std::string& PlayerName() const { return _playerName; }
    bool NameWasChanged() const { return _nameWasChanged; }
    const std::string& AvatarName() const { return _avatarName; }
    const std::string& FrameName() const { return _frameName; }

  private:
    void Save();

    save::SaveSystem& _saveSystem;
    economy::BankController& _bankController;
    AvatarFrameConfig& _avatarFrameConfig;
    std::string _playerName;
    std::string _avatarName;
    std::string _frameName;
    bool _nameWasChanged = false;
};

}  // namespace services
