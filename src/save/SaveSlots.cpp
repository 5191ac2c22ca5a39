/*
 * Loads the save table from two entries of the store and decides what the caller may do next. Load
 * tries the main entry first and turns to LoadBackup when that is missing or unreadable; TryRead
 * reduces store and parse failures to one Attempt, and KeepAside copies a failed entry before its
 * slot can be written again. One LoadResult travels the whole path and gathers the state, the
 * error and the names of the copies. The backup is refreshed from a main entry that parsed, so a
 * damaged one does not replace it.
 */
#include "save/SaveSlots.h"

#include "engine/log/Log.h"
#include "save/LocalDateTime.h"

namespace save {
namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

// Fills result.Data on Loaded and leaves result.State to the caller. A store error is kept apart
// from an unreadable entry: the first ends the load as Failed, the second is copied aside and
// passed over.
SaveSlots::Attempt SaveSlots::TryRead(std::string_view entry, LoadResult& result) {
    StoreRead read = _store.Read(entry);
    switch (read.State) {
        case StoreRead::Status::Missing:
            return Attempt::Missing;
        case StoreRead::Status::StoreError:
            result.Error = read.Error;
            return Attempt::StoreError;
        case StoreRead::Status::Unreadable:
            result.Error = read.Error;
            return Attempt::Unreadable;
        case StoreRead::Status::Ok:
            break;
    }
    SaveData::ParseResult parsed = SaveData::FromJsonText(read.Value);
    if (!parsed.Data) {
        result.Error = "entry " + Quoted(entry) + " is not a save table (" + parsed.Error + ")";
        return Attempt::Unreadable;
    }
    result.Data = std::move(*parsed.Data);
    return Attempt::Loaded;
}

// On false the result is already complete, with state and error set, and the caller returns it
// unchanged. Going on would let a later save destroy the one copy of the entry.
bool SaveSlots::KeepAside(std::string_view entry, LoadResult& result) {
    const std::optional<std::string> bytes = _store.ReadStored(entry);
    const std::string stem = std::string(entry) + ".unreadable." + LocalDateTime::Now().ToIso8601();
    std::string aside = stem;
    // A taken name gets ".2", then ".3" and so on, so an earlier copy is not overwritten.
    for (int n = 2; bytes && _store.Has(aside); ++n) aside = stem + "." + std::to_string(n);
    if (!bytes || !_store.WriteStored(aside, *bytes)) {
        result.State = Outcome::Failed;
        result.Error = _store.Path().string() + ": entry " + Quoted(entry) +
                       " failed to load and cannot be kept aside (" + _store.LastError() +
                       "); nothing will be saved";
        engine::Log::Error(result.Error);
        return false;
    }
    result.KeptAside.push_back(aside);
    return true;
}

SaveSlots::LoadResult SaveSlots::Load() {
    LoadResult result;
    switch (TryRead(MainEntry, result)) {
        case Attempt::Loaded:
            // A failed backup write is a warning, since the main entry did load.
            if (!_store.Write(BackupEntry, result.Data.ToJsonText()))
                engine::Log::Warning("SaveSlots: the backup copy cannot be written: " +
                                     _store.LastError());
            result.State = Outcome::Loaded;
            result.Error.clear();
            return result;
        case Attempt::Missing:
            return LoadWithoutMain(std::move(result));
        case Attempt::StoreError:
            result.State = Outcome::Failed;
            return result;
        case Attempt::Unreadable:
            break;
    }
    const std::string why = result.Error;
    if (!KeepAside(MainEntry, result)) return result;
    engine::Log::Error(_store.Path().string() + ": " + why + "; kept aside as " +
                       Quoted(result.KeptAside.back()) + ", loading the backup copy");
    // The main entry is kept aside by now, so a new player may start if the backup fails too.
    return LoadBackup(std::move(result), Outcome::NewPlayer);
}

SaveSlots::LoadResult SaveSlots::LoadWithoutMain(LoadResult result) {
    const std::optional<std::size_t> entries = _store.EntryCount();
    // A count that cannot be read must not pass for zero, which would start a new player.
    if (!entries) {
        result.State = Outcome::Failed;
        result.Error = _store.LastError();
        return result;
    }
    if (*entries == 0) {
        result.State = Outcome::NewPlayer;
        return result;
    }
    // Other entries are written only after a save: the main one was lost, not never made.
    engine::Log::Error(_store.Path().string() + ": no entry " + Quoted(MainEntry) +
                       " although the store holds " + std::to_string(*entries) +
                       " other entries; loading the backup copy");
    return LoadBackup(std::move(result), Outcome::Failed);
}

// withoutBackup is the outcome for a missing or unreadable backup: NewPlayer after a main entry
// that was kept aside, Failed after one that vanished. A store error gives Failed in both cases.
SaveSlots::LoadResult SaveSlots::LoadBackup(LoadResult result, Outcome withoutBackup) {
    const std::string next = withoutBackup == Outcome::NewPlayer
                                 ? "starting a new player"
                                 : "nothing is started over the player saved there";
    switch (TryRead(BackupEntry, result)) {
        case Attempt::Loaded:
            result.State = Outcome::FromBackup;
            return result;
        case Attempt::StoreError:
            result.State = Outcome::Failed;
            return result;
        case Attempt::Missing:
            result.Error = _store.Path().string() + ": no backup copy; " + next;
            engine::Log::Error(result.Error);
            result.State = withoutBackup;
            return result;
        case Attempt::Unreadable:
            break;
    }
    const std::string why = result.Error;
    if (!KeepAside(BackupEntry, result)) return result;
    engine::Log::Error(_store.Path().string() + ": " + why + "; kept aside as " +
                       Quoted(result.KeptAside.back()) + ", " + next);
    result.State = withoutBackup;
    // SaveSystem logs this text on Failed.
    if (withoutBackup != Outcome::NewPlayer)
        result.Error = _store.Path().string() + ": " + why + "; " + next;
    return result;
}

}  // namespace save
