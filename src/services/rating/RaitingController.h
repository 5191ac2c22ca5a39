#pragma once
// Reads the endless dungeon's rating table from the cloud database, fills the rating window
// with the top ten and the player's own row, and knows the player's rank and best value.
#include <cstddef>
#include <memory>
#include <string>

#include "container/Inject.h"
#include "economy/bank/IPlayerRank.h"
#include "engine/event/Event.h"
#include "engine/storage/CloudResult.h"

namespace engine {
class ICloudDatabase;
}
namespace olm::quillon {
class EngineObjectContainer;
}
namespace save {
class SaveSystem;
struct DataBaseConfig;
}  // namespace save

namespace services {

class AvatarFrameConfig;
class RaitingWindow;

class RaitingController final : public economy::IPlayerRank {
  public:
    // `cloudDatabase` may be null: then every read fails quietly into the log.
    QUILLON_INJECT(RaitingController, save::DataBaseConfig& dataBaseConfig,
                   save::SaveSystem& saveSystem, olm::quillon::EngineObjectContainer& engineObjects,
                   AvatarFrameConfig& avatarFrameConfig, engine::ICloudDatabase* cloudDatabase);
    // The scene's currency validator forgets it: the validator may outlive the container.
    ~RaitingController();
    RaitingController(const RaitingController&) = delete;
    RaitingController& operator=(const RaitingController&) = delete;

    // Raised when a read of the table has been shown.
    engine::Event<> OnGetLeadearboard;

    void Initialize();
    // Asks for the table; nothing without the rating window or before Initialize.
    void GetLeaders();

    // The player's 1-based rank and best value as text; empty while the player has no row.
    const std::string& PlayerRank() const override { return _playerRank; }
    const std::string& PlayerWave() const { return _playerWave; }

  private:
    void ShowLeaders(const engine::CloudChildrenResult& result);
    // False when the child is not a usable row (no whole-number value).
    bool ReadRow(const engine::CloudChild& child, std::string& name, std::string& value,
                 std::string& icon, std::string& frame) const;

    save::DataBaseConfig& _dataBaseConfig;
    save::SaveSystem& _saveSystem;
    olm::quillon::EngineObjectContainer& _engineObjects;
    AvatarFrameConfig& _avatarFrameConfig;
    engine::ICloudDatabase* _cloudDatabase;
    // Null until Initialize: the database root is taken there.
    engine::ICloudDatabase* _root = nullptr;
    // Answers may come after teardown; they check this first.
    std::shared_ptr<RaitingController*> _alive;
    std::string _playerRank;
    std::string _playerWave;
    // The failure last reported; empty after a read that worked.
    std::string _lastReadError;
    bool playerIsFind = false;
    bool _reportedNoDatabase = false;
    bool _registered = false;
    int indexEndlessAncientForest = -1;
};

}  // namespace services
