/*
 * Reads one chapter's table from the cloud database and turns the answer into window rows, the
 * player's rank and the player's value. Initialize has to run first: it takes the database
 * pointer, finds the table's index in the configuration and registers the object with the currency
 * validator. GetLeaders then starts a read whose answer arrives through a callback, and
 * ShowLeaders walks the returned children, passing each through ReadRow. Rank and value are
 * rebuilt together whenever an answer is shown.
 */
#include "services/rating/RaitingController.h"

#include <string>
#include <utility>

#include "container/EngineObjectContainer.h"
#include "economy/bank/CurrencyValidator.h"
#include "engine/log/Log.h"
#include "engine/scene/Handle.h"
#include "engine/storage/ICloudDatabase.h"
#include "model/ChapterName.h"
#include "save/DataBaseConfig.h"
#include "save/SaveSystem.h"
#include "services/profile/AvatarFrameConfig.h"
#include "services/rating/RaitingWindow.h"

namespace services {
namespace {

constexpr int TopRows = RaitingWindow::RowCount;

// A stored text child; anything else (absent, a number, an object) reads as empty.
std::string TextChild(const nlohmann::json& row, const std::string& key) {
    const auto found = row.find(key);
    return found != row.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

RaitingController::RaitingController(save::DataBaseConfig& dataBaseConfig,
                                     save::SaveSystem& saveSystem,
                                     olm::quillon::EngineObjectContainer& engineObjects,
                                     AvatarFrameConfig& avatarFrameConfig,
                                     engine::ICloudDatabase* cloudDatabase)
    : _dataBaseConfig(dataBaseConfig),
      _saveSystem(saveSystem),
      _engineObjects(engineObjects),
      _avatarFrameConfig(avatarFrameConfig),
      _cloudDatabase(cloudDatabase),
      _alive(std::make_shared<RaitingController*>(this)) {}

RaitingController::~RaitingController() {
    // A controller that never registered must not clear the validator's rank source, which could
    // belong to another object.
    if (!_registered) return;
    if (economy::CurrencyValidator* validator = economy::CurrencyValidator::Instance())
        validator->SetPlayerRank(nullptr);
}

void RaitingController::Initialize() {
    _root = _cloudDatabase;
    if (economy::CurrencyValidator* validator = economy::CurrencyValidator::Instance()) {
        validator->SetPlayerRank(this);
        _registered = true;
    }
    // Stays at -1 when no configured table carries the chapter's name; GetLeaders checks for that
    // before the index is used on the vector.
    indexEndlessAncientForest = -1;
    const std::string_view endless = battle::ToString(battle::ChapterName::EndlessAncientForest);
    for (std::size_t i = 0; i < _dataBaseConfig.RaitingDatabases.size(); ++i)
        if (_dataBaseConfig.RaitingDatabases[i].DatabaseChapterNameRaiting == endless) {
            indexEndlessAncientForest = static_cast<int>(i);
            break;
        }
}

void RaitingController::GetLeaders() {
    RaitingWindow* window = nullptr;
    if (!_engineObjects.TryGetObject(window)) return;
    if (indexEndlessAncientForest < 0) return;
    if (!_root) {
        if (!_reportedNoDatabase) engine::Log::Warning("rating: there is no cloud database");
        _reportedNoDatabase = true;
        return;
    }
    // Start-up has said why the store could not be opened; the rating stays offline quietly.
    if (_root->IsUnavailable()) return;
    const save::Raitingdatabase& entry =
        _dataBaseConfig.RaitingDatabases[static_cast<std::size_t>(indexEndlessAncientForest)];
    // The callback gets a weak reference instead of `this`, so an answer that comes after
    // destruction finds it expired and touches nothing.
    std::weak_ptr<RaitingController*> alive = _alive;
    _root->GetChildrenOrderedBy(entry.DatabaseChapterNameRaiting, entry.NameSavefield, 0,
                                [alive](engine::CloudChildrenResult result) {
                                    if (auto self = alive.lock()) (*self)->ShowLeaders(result);
                                });
}

// Fills the four strings from one child by the configured field names. They are written only after
// the checks pass, so on false they still hold the previous row's text and must not be used.
bool RaitingController::ReadRow(const engine::CloudChild& child, std::string& name,
                                std::string& value, std::string& icon, std::string& frame) const {
    const save::Raitingdatabase& entry =
        _dataBaseConfig.RaitingDatabases[static_cast<std::size_t>(indexEndlessAncientForest)];
    if (!child.Value.is_object()) return false;
    const auto stored = child.Value.find(entry.NameSavefield);
    // Only whole numbers are records: anything else would sort above every number.
    if (stored == child.Value.end() || !stored->is_number_integer()) return false;
    // A stored 12 arrives here and becomes "12"; 12.5 or a quoted "12" has already been turned
    // away.
    value = std::to_string(stored->get<long long>());
    name = TextChild(child.Value, entry.NamePlayer);
    // An id that finds no entry leaves the picture name empty, which makes the row hide that
    // picture.
    const AvatarData* avatar = _avatarFrameConfig.FindAvatar(TextChild(child.Value, "AvatarId"));
    const AvatarData* frameData = _avatarFrameConfig.FindFrame(TextChild(child.Value, "FrameId"));
    icon = avatar ? avatar->Icon : std::string();
    frame = frameData ? frameData->Icon : std::string();
    return true;
}

void RaitingController::ShowLeaders(const engine::CloudChildrenResult& result) {
    // A failed read returns before anything is cleared, so the rows, rank and value shown last
    // stay in place and OnGetLeadearboard is not raised.
    if (!result.Ok) {
        // Every lobby visit reads again: an offline store is reported once, not each time.
        if (result.Error != _lastReadError) engine::Log::Error("ERROR: " + result.Error);
        _lastReadError = result.Error;
        return;
    }
    _lastReadError.clear();
    // The window may have gone while the answer travelled.
    RaitingWindow* window = nullptr;
    if (!_engineObjects.TryGetObject(window)) return;
    // Each read stands alone: a rank from an earlier table is not kept.
    window->ClearRows();
    _playerRank.clear();
    _playerWave.clear();
    playerIsFind = false;
    const std::string& playerId = _saveSystem.RatingId();
    std::string name, value, icon, frame;
    int rank = 0;
    // Walked backwards because the largest value is expected last: for values 5, 9 and 12, the
    // child with 12 gets rank 1.
    for (auto child = result.Children.rbegin(); child != result.Children.rend(); ++child) {
        // Unusable rows take no rank: if the second child visited has no whole number, the third
        // one is ranked 2.
        if (!ReadRow(*child, name, value, icon, frame)) continue;
        ++rank;
        const bool isPlayer = !playerId.empty() && child->Key == playerId;
        if (rank <= TopRows) {
            // A player within the top rows appears twice: in the separate player row, without the
            // highlight, and in the table row below, with it.
            if (isPlayer) {
                _playerRank = std::to_string(rank);
                _playerWave = value;
                window->SetPlayerData(rank, name, value, false, icon, frame);
                playerIsFind = true;
            }
            window->SetRaitingData(rank, name, value, isPlayer, icon, frame);
            // The rest of the table matters only while the player is not placed.
            if (rank == TopRows && (playerIsFind || playerId.empty())) break;
        } else if (isPlayer && !playerIsFind) {
            // For a player ranked 14, ranks 11 to 13 are only counted; rank 14 fills the separate
            // row and ends the walk.
            _playerRank = std::to_string(rank);
            _playerWave = value;
            window->SetPlayerData(rank, name, value, false, icon, frame);
            break;
        }
    }
    // Raised after rank and value are final, so a handler can read them; also raised when the
    // player has no row, with both empty.
    OnGetLeadearboard.Invoke();
}

}  // namespace services
