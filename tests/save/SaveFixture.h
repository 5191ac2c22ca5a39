#pragma once
// A save system on a temporary device store, key folder and local cloud database, with a
// clock the test advances by counted seconds.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/GlobalTimer.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/LocalCloudDatabase.h"
#include "save/DeletePref.h"
#include "save/DeviceSaveStore.h"
#include "save/SaveSystem.h"
#include "save/SignedOutAuthentication.h"

namespace save::testing {

class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "grove-save-XXXXXX");
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

  private:
    std::filesystem::path _path;
};

// Each frame is one whole second, so every second Tick counts a second.
class OneSecondFrames final : public core::IDeltaTimeSource {
  public:
    float DeltaTime() const override { return 1.0f; }
};

inline SaveFieldData LoadDefaults() {
    SaveFieldData::LoadResult loaded = SaveFieldData::Load(SaveFieldData::DefaultFile());
    EXPECT_TRUE(loaded.Ok()) << loaded.Error;
    return loaded.Data;
}

class SaveFixture : public ::testing::Test {
  protected:
    SaveFixture() : _timer(_frames) {
        _config.DATABASENAME_MAIN = "Users";
        _config.RaitingDatabases.push_back({"EndlessAncientForest", "Name", "Wave"});
        auto cloud = engine::LocalCloudDatabase::Open(_folder.Path() / "cloud.sqlite");
        _cloud = std::move(cloud.Value);
        _pref = &_scene.CreateGameObject("Prefs").AddComponent<DeletePref>();
    }

    std::filesystem::path StoreFile() const { return _folder.Path() / "prefs.sqlite"; }
    std::filesystem::path KeyFolder() const { return _folder.Path() / "config" / "grovewarden"; }

    // A fresh process's view: the store opened again, a new save system initialised.
    SaveSystem& Start() {
        _system.reset();
        _device = std::make_unique<DeviceSaveStore>(StoreFile(), KeyFolder());
        _system = std::make_unique<SaveSystem>(_defaults, _config, _auth, _timer, _localization,
                                               *_device, _cloud.get());
        _initialized = _system->Initialize();
        return *_system;
    }

    // Ticks until `count` seconds have been counted.
    void CountSeconds(int count) {
        int counted = 0;
        const auto token = _timer.OnSecondTick.AddCallback([&counted] { ++counted; });
        for (int frame = 0; counted < count && frame < 10 * count + 10; ++frame) _timer.Tick();
        _timer.OnSecondTick.RemoveCallback(token);
    }

    // The main entry as the device holds it, deciphered with the same key.
    StoreRead ReadStored(std::string_view entry = SaveSlots::MainEntry) {
        return _device->Store()->Read(entry);
    }

    void SignIn(bool useCloudSave) {
        _auth.SetUserId("user-1");
        _pref->useCloudSave = useCloudSave;
    }

    TempFolder _folder;
    OneSecondFrames _frames;
    core::GlobalTimer _timer;
    engine::Localization _localization;
    SaveFieldData _defaults = LoadDefaults();
    DataBaseConfig _config;
    SignedOutAuthentication _auth;
    std::unique_ptr<engine::LocalCloudDatabase> _cloud;
    engine::Scene _scene;
    DeletePref* _pref = nullptr;
    std::unique_ptr<DeviceSaveStore> _device;
    std::unique_ptr<SaveSystem> _system;
    engine::Promise<> _initialized = engine::Promise<>::Resolved();
};

}  // namespace save::testing
