#pragma once
// The cloud-save switch of the scene (`useCloudSave`), one per process: the first that wakes
// up. Also two developer operations for debug controls.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace save {

class SaveSystem;

class DeletePref final : public engine::Component {
  public:
    DeletePref() { SetReceivesFrameCallbacks(false); }

    // nullptr when none is awake.
    static DeletePref* Instance() { return _instance.Get(); }

    // Scene data, read by the save system at Initialize and at every save.
    bool useCloudSave = false;

    void Register(SaveSystem* saveSystem) { _saveSystem = saveSystem; }
    SaveSystem* RegisteredSaveSystem() const { return _saveSystem; }

    // Erases the whole device store.
    void DeletePreferences();
    // Removes the player's cloud record.
    void DeletePreferences2();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline engine::Handle<DeletePref> _instance;
    SaveSystem* _saveSystem = nullptr;
};

}  // namespace save
