#pragma once
// The player's progress: the save table in memory, filled from the defaults and the stored
// copy, written to the device (and the cloud copy) once per counted second and at once after a
// change that must not wait. A failed device write keeps the table in memory and is retried
// with growing waits (see SaveHealth).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "container/Inject.h"
#include "container/Tickables.h"
#include "core/GlobalTimer.h"
#include "engine/json/OutsideJson.h"
#include "engine/localization/Localization.h"
#include "engine/log/Log.h"
#include "engine/promise/Promise.h"
#include "engine/storage/ICloudDatabase.h"
#include "save/DataBaseConfig.h"
#include "save/DeviceSaveStore.h"
#include "save/IAuthentication.h"
#include "save/LocalDateTime.h"
#include "save/NameField.h"
#include "save/NumberRange.h"
#include "save/SaveData.h"
#include "save/SaveFieldData.h"
#include "save/SaveHealth.h"
#include "save/SaveSlots.h"

namespace save {

class SaveSystem final : public olm::quillon::IDisposable {
  public:
    static constexpr std::size_t PlayerIdLength = 30;

    // `cloudDatabase` may be null: then there is no cloud copy and no rating records.
    QUILLON_INJECT(SaveSystem, SaveFieldData& saveFieldData, DataBaseConfig& dataBaseConfig,
                   IAuthentication& authenticationController, core::GlobalTimer& globalTimer,
                   engine::Localization& localization, DeviceSaveStore& deviceStore,
                   engine::ICloudDatabase* cloudDatabase);
    ~SaveSystem() override;
    SaveSystem(const SaveSystem&) = delete;
    SaveSystem& operator=(const SaveSystem&) = delete;

    // Resolves when the table is ready. Rejects (and saves nothing, ever) when the device store
    // cannot be used or a damaged copy cannot be kept aside.
    engine::Promise<> Initialize();

    // Stores the JSON text of `value`, then stamps TimeLastLoginGame with the local time.
    template <class T>
    void SetValue(NameField nameField, const T& value) {
        SetValueText(nameField, nlohmann::json(value).dump());
    }
    // Nothing when the key is empty or its text does not parse as T (logged as an error); for a
    // number type, also nothing (logged) for a number that T cannot hold.
    template <class T>
    std::optional<T> GetValue(NameField nameField) const;
    // The number under the key, kept within [lowest, highest]: a value outside (infinities
    // included) is logged with the key and replaced by the nearest bound; text that is no
    // number is logged and gives `fallback`, as empty text does quietly.
    template <class T>
    T GetNumber(NameField nameField, T lowest, T highest, T fallback) const;
    bool Check_IsNullOrEmpty(NameField nameField) const;

    const SaveData& GetSaveData() const { return _saveData; }
    // The last stored copy that was read (device or cloud); empty for a new player.
    const SaveData& StoredCopy() const { return _saveData2; }
    const std::string& PlayerId() const { return _playerId; }
    // Whose rating row is this player's: the signed-in account (a server accepts rows only
    // under it), else the save's own player id.
    const std::string& RatingId() const;

    // 30 letters or digits; becomes the player id.
    const std::string& GenerateId();

    // Once per counted second, and at once where a change must not wait (see
    // flow::SaveTriggers). Writes nothing until the table has loaded; while device writes
    // fail, only the seconds SaveHealth names try again.
    void Save();
    // A value was stored since the last write.
    bool HasUnsavedChanges() const { return _unsaved; }
    // Failing while the progress cannot reach the device store (and why), for the banner.
    const SaveHealth& Health() const { return _health; }
    SaveHealth& Health() { return _health; }
    // `chapterName` is the mode's ChapterName member name.
    void SaveRecordsToDB(std::string_view chapterName, int recordValue);
    void DeleteSave();
    // Erases the whole device store (developer operation).
    void DeleteDevicePreferences();

    bool IsLoaded() const { return _isLoaded; }
    // Field texts a new player starts with on top of the defaults (a replayed battle's
    // profile); an empty table ends it. Main thread only.
    static void SetNewPlayerFields(std::map<std::string, std::string> fields);
    void Dispose() override;

  private:
    void SetValueText(NameField nameField, std::string text);
    // Nothing for empty text, and nothing (logged) for text that is no JSON number.
    std::optional<double> ReadNumber(NameField nameField) const;
    static void ReportReplaced(NameField nameField, double found, double replacement);
    static void ReportUnfit(NameField nameField, const std::string& text);
    const std::string* Text(NameField nameField) const;
    void Refresh();
    void Merge(const SaveData& stored);
    void ReadPlayerId();
    bool LoadFromDevice();
    void StartNewPlayer();
    void OnCloudRecord(const engine::CloudResult& result, const engine::Promise<>& promise);
    void Finish(bool loaded, const engine::Promise<>& promise);
    void WriteDevice(const std::string& text);
    bool UsesCloud() const;
    std::string CloudRecordPath() const;

    SaveFieldData& _saveFieldData;
    DataBaseConfig& _dataBaseConfig;
    IAuthentication& _authenticationController;
    core::GlobalTimer& _globalTimer;
    engine::Localization& _localization;
    DeviceSaveStore& _deviceStore;
    engine::ICloudDatabase* _cloudDatabase;
    SaveData _saveData;
    SaveData _saveData2;
    std::string _playerId;
    bool _isLoaded = false;
    SaveHealth _health;
    bool _unsaved = false;
};

template <class T>
std::optional<T> SaveSystem::GetValue(NameField nameField) const {
    const std::string* text = Text(nameField);
    if (!text || text->empty()) return std::nullopt;
    const engine::OutsideJson::Result parsed = engine::OutsideJson::Parse(*text);
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        // Converting a number T cannot hold is undefined; it is refused instead.
        if (parsed.Ok() && parsed.Value.is_number() && !FitsIn<T>(parsed.Value)) {
            ReportUnfit(nameField, *text);
            return std::nullopt;
        }
    }
    if (parsed.Ok()) {
        try {
            return parsed.Value.get<T>();
        } catch (const nlohmann::json::exception&) {
            // Falls through to the report below: a rule never sees the exception.
        }
    }
    engine::Log::Error("SaveSystem: " + std::string(ToString(nameField)) +
                       " does not hold the expected value: " + *text);
    return std::nullopt;
}

template <class T>
T SaveSystem::GetNumber(NameField nameField, T lowest, T highest, T fallback) const {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    const std::optional<double> number = ReadNumber(nameField);
    if (!number) return fallback;
    // Parsed JSON numbers are finite: there is no NaN to place.
    double kept = *number;
    if (kept < static_cast<double>(lowest))
        kept = static_cast<double>(lowest);
    else if (kept > static_cast<double>(highest))
        kept = static_cast<double>(highest);
    if (kept != *number) ReportReplaced(nameField, *number, kept);
    return static_cast<T>(kept);
}

}  // namespace save
