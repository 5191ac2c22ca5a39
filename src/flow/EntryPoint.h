#pragma once
// The scene's composition root: configures the engine services, creates the container, binds
// the configuration assets and a few scene objects, and starts the game state machine.
#include <memory>
#include <vector>

#include "container/SceneContext.h"
#include "engine/scene/Handle.h"
#include "flow/EngineDeltaTime.h"
#include "flow/GameAssets.h"

namespace core {
class LoadingScreen;
class LoadingScreenToStart;
}  // namespace core
namespace engine {
class Joystick;
}
namespace battle {
class AttentionMessageWindow;
class BattleHUD;
class BossChestRewardWindow;
class CompleteWindow;
class DamageTextView;
class DropParentView;
class LobbyScene;
class MainNavigationMesh;
class MonsterParentView;
class ResourcesInformationWindow;
class SaveBannerView;
}  // namespace battle
namespace engine {
class ICloudDatabase;
}
namespace save {
class IAuthentication;
}
namespace olm::quillon {
class Container;
}
namespace olm::states {
class GameStateMachine;
}
namespace skills {
class BattleTutorialWindow;
class LevelUpWindow;
class PauseWindow;
class SkillParentView;
}  // namespace skills
namespace battle {
class ChapterChoiceWindow;
}
namespace services {
class AudioController;
class DailyRewardWindow;
}  // namespace services
namespace meta_screens {
class GoodInfoWindow;
class ShopWindow;
class MainPatrolWindow;
class PatrolTakeWindow;
}  // namespace meta_screens
namespace meta_screens {
class AbovePanel;
class BackMenuAbovePanel;
class MainButtonsAbovePanel;
class MainScreenUI;
}  // namespace meta_screens
namespace services {
class IAPManager;
class PlayerInformationWindow;
}  // namespace services
namespace meta_screens {
class CharacterItemInfoWindow;
class CharacterItemsWindow;
class CharacterMainWindow;
class CharacterStatsWindow;
}  // namespace meta_screens
namespace meta_screens {
class BackgroundDungeonsWindow;
class MainDungeonsWindow;
class RatingDungeonsWindow;
}  // namespace meta_screens
namespace economy {
class IClock;
}  // namespace economy
namespace services {
class ServerClock;
class RaitingWindow;
class ControlsWindow;
class LanguageWindow;
class SettingsWindow;
class TutorialManager;
}  // namespace services
namespace save {
class DeviceSaveStore;
class SignedOutAuthentication;
}  // namespace save

namespace economy {
class IClock;
}

namespace flow {

class EntryPoint final : public olm::quillon::SceneContext {
  public:
    // What the scene wires in; everything here is published to the engine-object registry.
    struct References {
        // Handles: a scene object may be destroyed before the entry point looks at it.
        engine::Handle<engine::Joystick> joystick;
        engine::Handle<core::LoadingScreen> loadingScreen;
        engine::Handle<core::LoadingScreenToStart> loadingScreenToStart;
        engine::Handle<battle::MonsterParentView> monsterParent;
        engine::Handle<battle::DropParentView> dropParent;
        engine::Handle<skills::SkillParentView> skillParent;
        engine::Handle<battle::MainNavigationMesh> mainNavigationMesh;
        engine::Handle<battle::LobbyScene> lobbyScene;
        engine::Handle<battle::BossChestRewardWindow> bossChestRewardWindow;
        engine::Handle<battle::BattleHUD> battleHud;
        engine::Handle<battle::AttentionMessageWindow> attentionWindow;
        engine::Handle<battle::SaveBannerView> saveBanner;
        engine::Handle<battle::DamageTextView> damageTextTemplate;  // under the asset root
        engine::Handle<battle::CompleteWindow> completeWindow;
        engine::Handle<battle::ResourcesInformationWindow> resourcesInformationWindow;
        engine::Handle<skills::PauseWindow> pauseWindow;
        engine::Handle<skills::LevelUpWindow> levelUpWindow;
        engine::Handle<skills::BattleTutorialWindow> battleTutorialWindow;
        engine::Handle<battle::ChapterChoiceWindow> chapterChoiceWindow;
        engine::Handle<services::AudioController> audioController;
        engine::Handle<meta_screens::ShopWindow> shopWindow;
        engine::Handle<meta_screens::GoodInfoWindow> goodInfoWindow;
        engine::Handle<services::DailyRewardWindow> dailyRewardWindow;
        engine::Handle<meta_screens::MainPatrolWindow> mainPatrolWindow;
        engine::Handle<meta_screens::PatrolTakeWindow> patrolTakeWindow;
        engine::Handle<meta_screens::MainScreenUI> mainScreenUI;
        engine::Handle<meta_screens::AbovePanel> abovePanel;
        engine::Handle<meta_screens::MainButtonsAbovePanel> mainButtonsAbovePanel;
        engine::Handle<meta_screens::BackMenuAbovePanel> backMenuAbovePanel;
        engine::Handle<services::PlayerInformationWindow> playerInformationWindow;
        engine::Handle<services::IAPManager> iapManager;
        engine::Handle<meta_screens::CharacterMainWindow> characterMainWindow;
        engine::Handle<meta_screens::CharacterItemsWindow> characterItemsWindow;
        engine::Handle<meta_screens::CharacterStatsWindow> characterStatsWindow;
        engine::Handle<meta_screens::CharacterItemInfoWindow> characterItemInfoWindow;
        engine::Handle<services::RaitingWindow> raitingWindow;
        engine::Handle<meta_screens::BackgroundDungeonsWindow> backgroundDungeonsWindow;
        engine::Handle<meta_screens::MainDungeonsWindow> mainDungeonsWindow;
        engine::Handle<meta_screens::RatingDungeonsWindow> ratingDungeonsWindow;
        engine::Handle<services::SettingsWindow> settingsWindow;
        engine::Handle<services::LanguageWindow> languageWindow;
        engine::Handle<services::ControlsWindow> controlsWindow;
        engine::Handle<services::TutorialManager> tutorialManager;
    };

    EntryPoint(References references, std::unique_ptr<GameAssets> assets);
    ~EntryPoint() override;

    std::vector<engine::Object*> GetObjects() const override;
    const References& GetReferences() const { return _references; }
    // Null until the entry point has started.
    olm::states::GameStateMachine* GetGameStateMachine() const { return _gameStateMachine; }
    olm::quillon::Container* GetContainer() const { return _container; }
    // Writes the save at once, for a normal exit (before the container goes). Nothing before
    // start-up has loaded the save.
    void SaveNow();

    // The wall clock games built from now on read (refills, new days, patrols): the device's
    // when null. Not owned; the simulator's careers move theirs between sessions.
    static void UseClock(economy::IClock* clock) { ClockOverride() = clock; }

    // Frames, value animations and sequences the engine services are sized for.
    static constexpr int TargetFrameRate = 60;
    // A boss wave clears the field at once: two death calls per monster (plus a hit tint), and
    // the field reaches about 1100 monsters.
    static constexpr int TweenCapacity = 4000;
    static constexpr int SequenceCapacity = 1500;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    static economy::IClock*& ClockOverride() {
        static economy::IClock* clock = nullptr;
        return clock;
    }

    References _references;
    olm::states::GameStateMachine* _gameStateMachine = nullptr;
    olm::quillon::Container* _container = nullptr;
    std::unique_ptr<GameAssets> _assets;
    // Services that stand in for the device and the platform, made when the game starts.
    std::unique_ptr<EngineDeltaTime> _deltaTime;
    std::unique_ptr<save::DeviceSaveStore> _deviceStore;
    // The device's wall clock, and the server's time over it when a server is used; they
    // outlive the cloud store, whose answers feed the latter.
    std::unique_ptr<economy::IClock> _deviceClock;
    std::unique_ptr<services::ServerClock> _serverClock;
    // The cloud store (embedded, the server, or an offline stand-in when neither opens).
    std::unique_ptr<engine::ICloudDatabase> _cloudDatabase;
    std::unique_ptr<save::IAuthentication> _authentication;
};

}  // namespace flow
