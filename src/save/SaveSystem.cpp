/*
 * Holds the progress table in memory, fills it at start and writes it back to the device store and
 * the cloud. Initialize lays down the defaults, a cloud record or the device slots are merged over
 * them, and Finish settles the promise and sets _isLoaded. Until that flag is true Save returns at
 * once, so a table that did not load is not written over a stored one. SetValueText changes memory
 * alone; the second tick carries the table out through Save, with SaveHealth choosing when a
 * failing device is tried again.
 */
#include "save/SaveSystem.h"

#include <sodium.h>

#include "engine/storage/CloudPath.h"
#include "save/DeletePref.h"

namespace save {
namespace {

// 62 characters with no "/" or "." among them, so a generated id stays a single segment in a
// rating path.
constexpr std::string_view IdAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

}  // namespace

SaveSystem::SaveSystem(SaveFieldData& saveFieldData, DataBaseConfig& dataBaseConfig,
                       IAuthentication& authenticationController, core::GlobalTimer& globalTimer,
                       engine::Localization& localization, DeviceSaveStore& deviceStore,
                       engine::ICloudDatabase* cloudDatabase)
    : _saveFieldData(saveFieldData),
      _dataBaseConfig(dataBaseConfig),
      _authenticationController(authenticationController),
      _globalTimer(globalTimer),
      _localization(localization),
      _deviceStore(deviceStore),
      _cloudDatabase(cloudDatabase) {}

SaveSystem::~SaveSystem() {
    Dispose();
}

// May run twice, by hand and from the destructor. The registration is cleared just when it still
// points here, so a save system registered later keeps its own.
void SaveSystem::Dispose() {
    _globalTimer.OnSecondTick.Remove<&SaveSystem::Save>(this);
    if (DeletePref* pref = DeletePref::Instance(); pref && pref->RegisteredSaveSystem() == this)
        pref->Register(nullptr);
}

namespace {
// One table shared by the instances of SaveSystem; being a local static, it is built on first use.
std::map<std::string, std::string>& NewPlayerFields() {
    static std::map<std::string, std::string> fields;
    return fields;
}
}  // namespace

// Replaces the whole table and takes effect at the next StartNewPlayer; a table already in memory
// does not change.
void SaveSystem::SetNewPlayerFields(std::map<std::string, std::string> fields) {
    NewPlayerFields() = std::move(fields);
}

// With the cloud in use the promise may settle after this returns, when the record arrives. Ticks
// that come before that find _isLoaded false and write nothing. An unusable device store rejects
// before the tick is subscribed.
engine::Promise<> SaveSystem::Initialize() {
    engine::Promise<> promise;
    _isLoaded = false;
    Refresh();
    if (!_deviceStore.Store()) {
        const std::string error =
            "SaveSystem: the device store cannot be used: " + _deviceStore.Error();
        engine::Log::Error(error);
        _health.Failed(_deviceStore.Error());
        promise.Reject(error);
        return promise;
    }
    if (UsesCloud()) {
        _cloudDatabase->Get(CloudRecordPath(), [this, promise](engine::CloudResult result) {
            OnCloudRecord(result, promise);
        });
    } else {
        Finish(LoadFromDevice(), promise);
    }
    if (DeletePref* pref = DeletePref::Instance()) pref->Register(this);
    // Removed before it is added, so a second Initialize does not make two saves per tick.
    _globalTimer.OnSecondTick.Remove<&SaveSystem::Save>(this);
    _globalTimer.OnSecondTick.Add<&SaveSystem::Save>(this);
    return promise;
}

// On false the health is marked as failing so that the banner shows. Save then stops at _isLoaded
// and does not reach Due, so the state stays until a later load succeeds.
void SaveSystem::Finish(bool loaded, const engine::Promise<>& promise) {
    _isLoaded = loaded;
    if (loaded) {
        promise.Resolve();
        return;
    }
    _health.Failed("the stored copy could not be loaded safely, so nothing is saved over it");
    promise.Reject("SaveSystem: the stored copy could not be loaded safely; see the log");
}

// Gives each NameField name an entry, with empty text where the defaults have none. Runs before
// Merge, which then overwrites what the stored copy holds.
void SaveSystem::Refresh() {
    _saveData = SaveData();
    _saveData2 = SaveData();
    for (std::string_view name : NameFieldNames) {
        const auto found = _saveFieldData.SaveFields().find(name);
        _saveData.saveFields.emplace(
            name, found == _saveFieldData.SaveFields().end() ? std::string() : found->second);
    }
}

// A stored text replaces the default even when it is empty.
void SaveSystem::Merge(const SaveData& stored) {
    // Keys the stored copy lacks keep their defaults; unknown ones are kept for a newer build.
    for (const auto& [key, value] : stored.saveFields) _saveData.saveFields[key] = value;
}

// An absent or unparsable id gives an empty _playerId; without a signed-in user SaveRecordsToDB
// then refuses to write.
void SaveSystem::ReadPlayerId() {
    _playerId = GetValue<std::string>(NameField::PlayerId).value_or(std::string());
}

// Needs a usable device store, which Initialize has checked. False means that nothing may be
// saved; a backup counts as loaded, and the next Save writes it to the main entry.
bool SaveSystem::LoadFromDevice() {
    SaveSlots slots(*_deviceStore.Store());
    SaveSlots::LoadResult result = slots.Load();
    switch (result.State) {
        case SaveSlots::Outcome::Failed:
            engine::Log::Error("SaveSystem: " + result.Error);
            return false;
        case SaveSlots::Outcome::NewPlayer:
            StartNewPlayer();
            return true;
        case SaveSlots::Outcome::Loaded:
        case SaveSlots::Outcome::FromBackup:
            break;
    }
    _saveData2 = std::move(result.Data);
    Merge(_saveData2);
    ReadPlayerId();
    return true;
}

void SaveSystem::StartNewPlayer() {
    // Straight into the table: a new player's first values carry no login stamp.
    GenerateId();
    // Table values are JSON text, so a string needs its quotes: the id abc is stored as "abc",
    // quotes included, and GetValue parses it back.
    _saveData.saveFields[std::string(ToString(NameField::PlayerId))] =
        nlohmann::json(_playerId).dump();
    _saveData.saveFields[std::string(ToString(NameField::IsSoundEnabled))] = "true";
    _saveData.saveFields[std::string(ToString(NameField::IsMusicEnabled))] = "true";
    _saveData.saveFields[std::string(ToString(NameField::LangCode))] =
        nlohmann::json(engine::ToString(_localization.CurrentLanguage())).dump();
    // Applied last, so these texts win over the defaults and the values set above.
    for (const auto& [key, text] : NewPlayerFields()) _saveData.saveFields[key] = text;
}

// Ends in Finish on each path. No record, a failed read or an unreadable copy falls back to the
// device slots; a readable copy is merged without reading them.
void SaveSystem::OnCloudRecord(const engine::CloudResult& result,
                               const engine::Promise<>& promise) {
    if (!result.Ok || !result.Value) {
        if (result.Ok)
            engine::Log::Info("Нет записи игрока");
        else
            engine::Log::Warning("SaveSystem: the cloud copy cannot be read (" + result.Error +
                                 "); loading the device copy");
        Finish(LoadFromDevice(), promise);
        return;
    }
    // Stays null both when the record is not an object and when it has no "Save" member.
    const nlohmann::json* save = nullptr;
    if (result.Value->is_object()) {
        const auto found = result.Value->find("Save");
        if (found != result.Value->end()) save = &*found;
    }
    SaveData::ParseResult parsed;
    if (save && save->is_string())
        parsed = SaveData::FromJsonText(save->get_ref<const std::string&>());
    else
        parsed.Error = "no \"Save\" text";
    if (!parsed.Data) {
        // The next second's save would replace it: keep the unreadable copy beside it.
        const std::string aside = "Save.unreadable." + LocalDateTime::Now().ToIso8601();
        engine::Log::Error("SaveSystem: the cloud copy " + CloudRecordPath() +
                           "/Save cannot be read (" + parsed.Error + "); kept aside as " + aside +
                           ", loading the device copy");
        // Sent before Finish, which turns saving on. The "Save" value is copied as it is; without
        // one the whole record is kept as a single text.
        _cloudDatabase->Set(CloudRecordPath() + "/" + aside,
                            save ? *save : nlohmann::json(result.Value->dump()), {});
        Finish(LoadFromDevice(), promise);
        return;
    }
    _saveData2 = std::move(*parsed.Data);
    Merge(_saveData2);
    ReadPlayerId();
    Finish(true, promise);
}

// Changes _playerId alone; storing the id in the table is left to the caller, as StartNewPlayer
// does. randombytes_uniform returns 0 to 61 here with equal chance, which a plain remainder would
// not give.
const std::string& SaveSystem::GenerateId() {
    if (sodium_init() < 0) engine::Log::Error("SaveSystem: libsodium cannot be initialised");
    _playerId.assign(PlayerIdLength, ' ');
    for (char& c : _playerId)
        c = IdAlphabet[randombytes_uniform(static_cast<std::uint32_t>(IdAlphabet.size()))];
    return _playerId;
}

// The stamp is written second, so setting TimeLastLoginGame itself ends with the current time.
void SaveSystem::SetValueText(NameField nameField, std::string text) {
    _saveData.saveFields[std::string(ToString(nameField))] = std::move(text);
    _saveData.saveFields[std::string(ToString(NameField::TimeLastLoginGame))] =
        nlohmann::json(LocalDateTime::Now()).dump();
    _unsaved = true;
}

// The pointer leads into the map: it stays valid while other keys are added, but not after Refresh
// replaces the table.
const std::string* SaveSystem::Text(NameField nameField) const {
    const auto found = _saveData.saveFields.find(ToString(nameField));
    return found == _saveData.saveFields.end() ? nullptr : &found->second;
}

// Parsing runs with exceptions off, so bad text becomes a discarded value, which is not a number
// and gets logged. The text 12 gives 12.0, while "12" in quotes is a JSON string and gives
// nothing.
std::optional<double> SaveSystem::ReadNumber(NameField nameField) const {
    const std::string* text = Text(nameField);
    if (!text || text->empty()) return std::nullopt;
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_number()) return json.get<double>();
    engine::Log::Error("SaveSystem: " + std::string(ToString(nameField)) +
                       " does not hold a number: " + *text);
    return std::nullopt;
}

// Logs and no more: the table keeps the stored value, so the next read of the key reports it
// again.
void SaveSystem::ReportReplaced(NameField nameField, double found, double replacement) {
    engine::Log::Warning("SaveSystem: " + std::string(ToString(nameField)) + " " +
                         nlohmann::json(found).dump() + " is out of its range; " +
                         nlohmann::json(replacement).dump() + " is used");
}

// Prints the stored text, because the number has no value in the type asked for.
void SaveSystem::ReportUnfit(NameField nameField, const std::string& text) {
    engine::Log::Error("SaveSystem: " + std::string(ToString(nameField)) +
                       " holds a number out of range: " + text);
}

// Looks at the raw text without parsing it. An empty string stored through SetValue is a pair of
// quotes, so it does not count as empty.
bool SaveSystem::Check_IsNullOrEmpty(NameField nameField) const {
    const std::string* text = Text(nameField);
    return !text || text->empty();
}

// Worked out anew on each call, so a sign-in or a changed switch takes effect at the next Save.
bool SaveSystem::UsesCloud() const {
    const DeletePref* pref = DeletePref::Instance();
    return _cloudDatabase && pref && pref->useCloudSave &&
           !_authenticationController.CurrentUserId().empty();
}

// Callers make sure first that a user is signed in. Save adds "/Save" to this path, the member
// OnCloudRecord looks for.
std::string SaveSystem::CloudRecordPath() const {
    return _dataBaseConfig.DATABASENAME_MAIN + "/" + _authenticationController.CurrentUserId();
}

void SaveSystem::Save() {
    if (!_isLoaded) return;
    // Cleared before the write: a failed write is retried by the store, not every frame.
    _unsaved = false;
    const std::string text = _saveData.ToJsonText();
    // Due counts down while writes fail, so it is asked once per Save. The cloud write below does
    // not wait for it.
    if (_health.Due()) WriteDevice(text);
    if (UsesCloud()) _cloudDatabase->Set(CloudRecordPath() + "/Save", text, {});
}

void SaveSystem::WriteDevice(const std::string& text) {
    // Each write is its own durable transaction in the store: written is flushed, and a failed
    // one leaves the last good copy as it was.
    EncipheredStore& store = *_deviceStore.Store();
    if (SaveSlots(store).Write(text)) {
        // Read before Succeeded, which sets the count of failures back to zero.
        if (_health.Failing())
            engine::Log::Info("SaveSystem: the progress is saved again after " +
                              std::to_string(_health.Failures()) + " failed tries");
        _health.Succeeded();
        return;
    }
    const std::string reason = store.LastError();
    // One line when saving starts failing or fails differently, not one per try.
    if (!_health.Failing() || _health.Reason() != reason)
        engine::Log::Error("SaveSystem: the progress cannot be saved (" + reason +
                           "); it is kept in memory and saving is retried");
    // Comes after the check above, which compares with the reason of the failure before.
    _health.Failed(reason);
}

// Returns a reference, so the text can change after a sign-in or GenerateId; copy it to keep it.
const std::string& SaveSystem::RatingId() const {
    const std::string& signedIn = _authenticationController.CurrentUserId();
    return signedIn.empty() ? _playerId : signedIn;
}

// Writes one row of four fields under "<chapter>/<id>/". An unknown chapter or a missing database
// ends the call quietly, an unusable id with a log line.
void SaveSystem::SaveRecordsToDB(std::string_view chapterName, int recordValue) {
    const Raitingdatabase* entry = _dataBaseConfig.FindRating(chapterName);
    // The row is written whether or not anyone is signed in or the cloud copy is switched on.
    if (!entry || !_cloudDatabase) return;
    const std::string& id = RatingId();
    if (id.empty()) {
        engine::Log::Error("SaveSystem: no player id; the rating record is not written");
        return;
    }
    // The id comes from the stored save: one that is not a single segment (a "/" or "..")
    // would write into another player's record.
    if (const std::string why = engine::CloudPath::CheckSegment(id); !why.empty()) {
        engine::Log::Error("SaveSystem: the stored player id " + engine::CloudPath::Quote(id) +
                           " cannot name a rating record (" + why + "); it is not written");
        return;
    }
    const std::string base = std::string(chapterName) + "/" + id + "/";
    // An unset name, avatar or frame is written as an empty string.
    const auto text = [this](NameField field) {
        return GetValue<std::string>(field).value_or(std::string());
    };
    _cloudDatabase->Set(base + entry->NamePlayer, text(NameField::NamePlayer), {});
    _cloudDatabase->Set(base + "AvatarId", text(NameField::NameAvatar), {});
    _cloudDatabase->Set(base + "FrameId", text(NameField::NameFrame), {});
    _cloudDatabase->Set(base + entry->NameSavefield, recordValue, {});
}

// Asks for a signed-in user but not for the cloud switch, so a record can be deleted with cloud
// saving off. The device store and the table in memory are left alone.
void SaveSystem::DeleteSave() {
    if (!_cloudDatabase || _authenticationController.CurrentUserId().empty()) {
        engine::Log::Warning("SaveSystem: nobody is signed in; there is no cloud record to delete");
        return;
    }
    _cloudDatabase->Remove(CloudRecordPath(), {});
}

// Does nothing when there is no usable store; the table in memory stays as it is.
void SaveSystem::DeleteDevicePreferences() {
    if (EncipheredStore* store = _deviceStore.Store()) store->DeleteAll();
}

}  // namespace save
