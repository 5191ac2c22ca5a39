#pragma once
// The device copies of the save table: the main entry "Save" and "SaveBackup", the last copy
// that loaded well. An entry that fails to load is copied aside byte for byte before anything
// may overwrite its slot.
#include <string>
#include <string_view>
#include <vector>

#include "save/EncipheredStore.h"
#include "save/SaveData.h"

namespace save {

class SaveSlots {
  public:
    static constexpr std::string_view MainEntry = "Save";
    static constexpr std::string_view BackupEntry = "SaveBackup";

    enum class Outcome {
        Loaded,      // the main entry
        FromBackup,  // the main entry failed; the backup loaded
        NewPlayer,   // no entry at all, or none that loads (those are kept aside)
        Failed,      // the store failed, a failed entry could not be kept aside, or the main
                     // entry is gone with no backup although others show a player: save nothing
    };
    struct LoadResult {
        Outcome State = Outcome::NewPlayer;
        SaveData Data;
        std::string Error;
        // Names of the entries that failed and were copied aside (their original bytes).
        std::vector<std::string> KeptAside;
    };

    explicit SaveSlots(EncipheredStore& store) : _store(store) {}

    LoadResult Load();
    bool Write(std::string_view text) { return _store.Write(MainEntry, text); }

  private:
    enum class Attempt { Loaded, Missing, Unreadable, StoreError };

    Attempt TryRead(std::string_view entry, LoadResult& result);
    bool KeepAside(std::string_view entry, LoadResult& result);
    LoadResult LoadBackup(LoadResult result, Outcome withoutBackup);
    LoadResult LoadWithoutMain(LoadResult result);

    EncipheredStore& _store;
};

}  // namespace save
