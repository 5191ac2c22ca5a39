/*
 * Keeps the first component that wakes as the process-wide instance, clears that slot only when
 * the same component is destroyed, and passes both erase requests to the registered save system,
 * with just a warning logged when there is none.
 */
#include "save/DeletePref.h"

#include "engine/log/Log.h"
#include "save/SaveSystem.h"

namespace save {

void DeletePref::Awake() {
    if (!_instance.Get()) _instance = this;
}

void DeletePref::OnDestroy() {
    if (_instance.Get() == this) _instance = {};
}

void DeletePref::DeletePreferences() {
    if (!_saveSystem) {
        engine::Log::Warning("DeletePref: no save system registered");
        return;
    }
    _saveSystem->DeleteDevicePreferences();
}

void DeletePref::DeletePreferences2() {
    if (!_saveSystem) {
        engine::Log::Warning("DeletePref: no save system registered");
        return;
    }
    _saveSystem->DeleteSave();
}

}  // namespace save
