#include "flow/EntryPoint.h"

#include "battle/drops/DropController.h"
#include "battle/drops/DropParentView.h"
#include "battle/level/LobbyScene.h"
#include "battle/level/MainNavigationMesh.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/PlayerController.h"
#include "battle/progress/ChapterProgressController.h"
#include "battle/spawning/MonsterParentView.h"
#include "battle/spawning/SpawnWaveProvider.h"
#include "container/Container.h"
#include "core/LoadingScreen.h"
#include "core/LoadingScreenToStart.h"
#include "core/SingletonBehaviour.h"
#include "economy/energy/SystemClock.h"
#include "economy/inventory/InventoryController.h"
#include "economy/patrol/PatrolController.h"
#include "economy/shop/ShopController.h"
#include "economy/upgrades/EnchantController.h"
#include "economy/upgrades/UpgradeController.h"
#include "engine/core/Engine.h"
#include "engine/input/Joystick.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/LocalCloudDatabase.h"
#include "engine/storage/OfflineCloudDatabase.h"
#include "engine/storage/StoragePaths.h"
#include "flow/ContractBindings.h"
#include "flow/GameFlow.h"
#include "flow/InitializeGameState.h"
#include "flow/SaveBanner.h"
#include "flow/SaveTriggers.h"
#include "meta_screens/character/CharacterItemInfoWindow.h"
#include "meta_screens/character/CharacterItemsWindow.h"
#include "meta_screens/character/CharacterMainWindow.h"
#include "meta_screens/character/CharacterStatsWindow.h"
#include "meta_screens/dungeons/BackgroundDungeonsWindow.h"
#include "meta_screens/dungeons/MainDungeonsWindow.h"
#include "meta_screens/dungeons/RatingDungeonsWindow.h"
#include "meta_screens/main/AbovePanel.h"
#include "meta_screens/main/BackMenuAbovePanel.h"
#include "meta_screens/main/MainButtonsAbovePanel.h"
#include "meta_screens/main/MainScreenUI.h"
#include "meta_screens/patrol/MainPatrolWindow.h"
#include "meta_screens/patrol/PatrolMediator.h"
#include "meta_screens/patrol/PatrolTakeWindow.h"
#include "meta_screens/shop/GoodInfoWindow.h"
#include "meta_screens/shop/ShopWindow.h"
#include "outlets/analytics/Analytics.h"
#include "outlets/audio/AudioController.h"
#include "play/chests/BossChestRewardWindow.h"
#include "play/devtools/ChapterChoiceWindow.h"
#include "play/hud/AttentionMessageWindow.h"
#include "play/hud/BattleHUD.h"
#include "play/hud/BattleHudMediator.h"
#include "play/hud/DamageTextMediator.h"
#include "play/hud/DamageTextView.h"
#include "play/hud/SaveBannerView.h"
#include "play/pause/BattleTutorialWindow.h"
#include "play/pause/LevelUpWindow.h"
#include "play/pause/PauseWindow.h"
#include "play/pause/TutorialPauseState.h"
#include "play/rewards/CompleteWindow.h"
#include "play/rewards/ResourcesInformationWindow.h"
#include "play/rewards/RewardController.h"
#include "play/states/BattleState.h"
#include "save/DeviceSaveStore.h"
#include "save/SaveSystem.h"
#include "save/SignedOutAuthentication.h"
#include "services/ads/ADS_Manager.h"
#include "services/ads/EmbeddedRewardedVideoService.h"
#include "services/ads/EmbeddedStore.h"
#include "services/ads/IAPManager.h"
#include "services/cloud/CloudServerSetting.h"
#include "services/cloud/DeviceAccountAuthentication.h"
#include "services/cloud/HttpCloudDatabase.h"
#include "services/cloud/ServerAccount.h"
#include "services/cloud/ServerClock.h"
#include "services/profile/PlayerInformationWindow.h"
#include "services/rating/RaitingWindow.h"
#include "services/sessions/DailyRewardWindow.h"
#include "services/sessions/SessionManager.h"
#include "services/settings/ControlsWindow.h"
#include "services/settings/LanguageWindow.h"
#include "services/settings/SettingsWindow.h"
#include "services/tutorial/TutorialManager.h"
#include "skills/bow/BowSkillBase.h"
#include "skills/bow/SkillParentView.h"
#include "skills/registry/PlayerSkillRunner.h"
#include "skills/registry/PlayerSkillsController.h"
#include "states/GameStateMachine.h"
#include "states/StateFactory.h"

namespace flow {
namespace {
// The cloud named by the settings: grovewarden-server signed in as this device's account, or
// the embedded local copy with nobody signed in. The server's client, when one is used.
services::HttpCloudDatabase* OpenCloud(std::unique_ptr<engine::ICloudDatabase>& cloud,
                                       std::unique_ptr<save::IAuthentication>& authentication) {
    const auto folder = engine::StoragePaths::ConfigFolder();
    const auto setting =
        folder ? services::CloudServerSetting::Read(*folder) : services::CloudServerSetting{};
    if (!setting.Error.empty()) engine::Log::Error("cloud server setting: " + setting.Error);
    if (setting.Url && services::ServerAccount::DefaultPath()) {
        services::HttpCloudDatabase::Options options;
        options.ServerUrl = *setting.Url;
        options.AccountFile = *services::ServerAccount::DefaultPath();
        auto server = std::make_unique<services::HttpCloudDatabase>(options);
        auto account = std::make_unique<services::DeviceAccountAuthentication>();
        account->SignedIn(server->StoredPlayer());
        server->OnAccount(
            [signedIn = account.get()](const std::string& player) { signedIn->SignedIn(player); });
        services::HttpCloudDatabase* client = server.get();
        cloud = std::move(server);
        authentication = std::move(account);
        return client;
    }
    auto local = engine::LocalCloudDatabase::OpenDefault();
    if (local.Ok()) {
        cloud = std::move(local.Value);
    } else {
        // Said once, here: the save store does not need the cloud, so the game plays on.
        engine::Log::Warning("cloud store unavailable (" + local.Error +
                             "); the cloud copy and the rating are offline this run");
        cloud = std::make_unique<engine::OfflineCloudDatabase>(local.Error);
    }
    authentication = std::make_unique<save::SignedOutAuthentication>();
    return nullptr;
}
}  // namespace

// Takes ownership of the assets; the references are handles to scene objects that live elsewhere.
EntryPoint::EntryPoint(References references, std::unique_ptr<GameAssets> assets)
    : _references(references), _assets(std::move(assets)) {}

// Defined here, where the owned types are complete, as unique_ptr needs the full type to delete
// its object.
EntryPoint::~EntryPoint() = default;

std::vector<engine::Object*> EntryPoint::GetObjects() const {
    return {_references.joystick.Get(),
            _references.loadingScreen.Get(),
            _references.loadingScreenToStart.Get(),
            _references.monsterParent.Get(),
            _references.dropParent.Get(),
            _references.skillParent.Get(),
            _references.mainNavigationMesh.Get(),
            _references.lobbyScene.Get(),
            _references.bossChestRewardWindow.Get(),
            _assets ? &_assets->chests : nullptr,
            _references.battleHud.Get(),
            _references.attentionWindow.Get(),
            _references.saveBanner.Get(),
            _references.damageTextTemplate.Get(),
            _references.completeWindow.Get(),
            _references.resourcesInformationWindow.Get(),
            _references.pauseWindow.Get(),
            _references.levelUpWindow.Get(),
            _references.battleTutorialWindow.Get(),
            _references.chapterChoiceWindow.Get(),
            _references.audioController.Get(),
            _assets ? &_assets->audio : nullptr,
            _assets ? &_assets->playerSkills : nullptr,
            _references.shopWindow.Get(),
            _references.goodInfoWindow.Get(),
            _assets ? &_assets->shop : nullptr,
            _references.dailyRewardWindow.Get(),
            _assets ? &_assets->dailyRewards : nullptr,
            _references.mainPatrolWindow.Get(),
            _references.patrolTakeWindow.Get(),
            _references.mainScreenUI.Get(),
            _references.abovePanel.Get(),
            _references.mainButtonsAbovePanel.Get(),
            _references.backMenuAbovePanel.Get(),
            _references.playerInformationWindow.Get(),
            _assets ? &_assets->avatarFrames : nullptr,
            _references.iapManager.Get(),
            _references.characterMainWindow.Get(),
            _references.characterItemsWindow.Get(),
            _references.characterStatsWindow.Get(),
            _references.characterItemInfoWindow.Get(),
            _references.raitingWindow.Get(),
            _references.backgroundDungeonsWindow.Get(),
            _references.mainDungeonsWindow.Get(),
            _references.ratingDungeonsWindow.Get(),
            _references.settingsWindow.Get(),
            _references.languageWindow.Get(),
            _references.controlsWindow.Get(),
            _references.tutorialManager.Get()};
}

void EntryPoint::Start() {
    using olm::quillon::Container;
    using olm::quillon::InstantiationPolicy;

    if (auto* startScreen = _references.loadingScreenToStart.Get())
        startScreen->GetGameObject().SetActive(true);
    engine::Engine& engine = GetScene().GetEngine();
    engine.GetTime().SetTargetFrameRate(TargetFrameRate);
    engine.GetTweens().SetCapacity(TweenCapacity, SequenceCapacity);
    // The animation service's warnings mean a wiring fault in the game: raise them to errors.
    engine.GetTweens().SetWarningHandler(
        [](std::string_view message) { engine::Log::Error(message); });
    core::SingletonBehaviourBase::SetCurrentScene(&GetScene());

    Container& container = Container::Initialize(true, &GetScene());
    _container = &container;
    container.BindImplementation<olm::states::IStateFactory, olm::states::StateFactory>(
        InstantiationPolicy::Single);
    BindLayerContracts(container);
    container.BindImplementation<economy::IWaveProvider, economy::SpawnWaveProvider>(
        InstantiationPolicy::Single);
    // The platform's ad and store services: offline stand-ins on this machine.
    container
        .BindImplementation<engine::IRewardedVideoService, services::EmbeddedRewardedVideoService>(
            InstantiationPolicy::Single);
    container.BindImplementation<engine::IStore, services::EmbeddedStore>(
        InstantiationPolicy::Single);
    // Skills and pause states see the hero through his interface; one hero serves both.
    container.BindImplementation<battle::IHero, battle::PlayerController>(
        InstantiationPolicy::Single);
    _deltaTime = std::make_unique<EngineDeltaTime>(engine.GetTime());
    _deviceStore = save::DeviceSaveStore::OpenDefault();
    services::HttpCloudDatabase* server = OpenCloud(_cloudDatabase, _authentication);
    // The daily gift, energy and patrol count by the server's time while it answers. The
    // device clock is the system's unless a driver set its own (UseClock: simulated careers).
    economy::IClock* device = ClockOverride();
    if (!device) {
        _deviceClock = std::make_unique<economy::SystemClock>();
        device = _deviceClock.get();
    }
    if (server) {
        _serverClock = std::make_unique<services::ServerClock>(*device);
        server->AttachClock(_serverClock.get());
        server->SyncClock();
        container.BindInstance<economy::IClock>(_serverClock.get());
    } else {
        container.BindInstance<economy::IClock>(device);
    }

    container.BindInstance(&_assets->saveFieldData);
    container.BindInstance(&_assets->dataBaseConfig);
    container.BindInstance(&_assets->localization);
    container.BindInstance(&_assets->basePlayerStats);
    container.BindInstance(&_assets->monsterTypeMultipliers);
    container.BindInstance(&_assets->playerSpawn);
    container.BindInstance(&_assets->chapters);
    container.BindInstance(&_assets->waveAmounts);
    container.BindInstance(&_assets->spawnPresets);
    container.BindInstance(&_assets->energy);
    container.BindInstance(&_assets->drops);
    container.BindInstance(&_assets->chests);
    container.BindInstance(&_assets->playerSkills);
    container.BindInstance(&_assets->battleRewards);
    container.BindInstance(&_assets->equipmentParameters);
    container.BindInstance(&_assets->items);
    container.BindInstance(&_assets->equipmentUi);
    container.BindInstance(&_assets->talents);
    container.BindInstance(&_assets->shop);
    container.BindInstance(&_assets->audio);
    container.BindInstance(&_assets->dailyRewards);
    container.BindInstance(&_assets->ads);
    container.BindInstance(&_assets->iapProducts);
    container.BindInstance(&_assets->avatarFrames);
    container.BindInstance(_references.audioController.Get());
    container.BindInstance(_references.joystick.Get());
    container.BindInstance<core::IDeltaTimeSource>(_deltaTime.get());
    container.BindInstance(_deviceStore.get());
    container.BindInstance<engine::ICloudDatabase>(_cloudDatabase.get());
    container.BindInstance<save::IAuthentication>(_authentication.get());
    // The server's client answers on the main thread, once a frame.
    container.BindInstance(server);
    container.BindInstance<services::IRatingEntries>(server);
    container.BindInstance<Container>(&container);
    // States set the time scale and schedule real-time calls through the engine.
    container.BindInstance(&engine);
    // The social kit's own screens stop the game through the time scale.
    if (auto* analytics = container.Resolve<services::Analytics>())
        analytics->SetTime(&engine.GetTime());

    // Built before the screens that hold it by pointer, so teardown disposes it after them.
    container.Resolve<services::ADS_Manager>();
    // The hero starts, pauses and stops its skills through the runner.
    if (auto* hero = container.Resolve<battle::PlayerController>())
        hero->SetSkillRunner(container.Resolve<skills::PlayerSkillRunner>());
    // Drop data build their drop objects through the container.
    if (auto* drops = container.Resolve<battle::DropController>()) drops->SetContainer(&container);
    // Damage numbers: white over monsters, red over the hero.
    if (auto* damageTexts = container.Resolve<battle::DamageTextMediator>()) {
        if (auto* monsters = container.Resolve<battle::MonstersController>())
            monsters->SetDamageTexts(damageTexts);
        if (auto* hero = container.Resolve<battle::PlayerController>())
            hero->SetDamageTexts(&damageTexts->PlayerDamageTexts());
    }
    // The bow and its evolution show their reload on the HUD.
    if (auto* hud = container.Resolve<battle::BattleHudMediator>()) {
        for (const auto* skillMap : {&_assets->playerSkills.PlayerSkillsMap(),
                                     &_assets->playerSkills.EvolutionPlayerSkillsMap()})
            for (const auto& entry : *skillMap)
                if (auto* bow = dynamic_cast<skills::BowSkillBase*>(entry.second->Base()))
                    bow->SetAttackReloadSlider(hud);
    }
    // Battle set-up reads the equipment skills from the inventory.
    if (auto* playerSkills = container.Resolve<skills::PlayerSkillsController>())
        playerSkills->SetEquipmentSkillSource(container.Resolve<economy::InventoryController>());

    // The inventory links the upgrade and enchant rules to itself when it initialises.
    if (auto* inventory = container.Resolve<economy::InventoryController>())
        inventory->SetUpgradeControllers(container.Resolve<economy::UpgradeController>(),
                                         container.Resolve<economy::EnchantController>());
    // The session manager settles the new day for the daily ticket and the patrol's claims.
    if (auto* sessions = container.Resolve<services::SessionManager>()) {
        if (auto* inventory = container.Resolve<economy::InventoryController>())
            inventory->SetNewDaySource(sessions);
        if (auto* patrol = container.Resolve<economy::PatrolController>())
            patrol->SetNewDaySource(sessions);
    }
    // The patrol's income follows the furthest chapter and the patrol time.
    if (auto* rewards = container.Resolve<battle::RewardController>())
        rewards->SetPatrolSources(container.Resolve<battle::ChapterProgressController>(),
                                  container.Resolve<economy::PatrolController>());
    // The patrol screen's video claim plays through the ads manager.
    if (auto* patrolMediator = container.Resolve<meta_screens::PatrolMediator>())
        patrolMediator->SetAdsManager(container.Resolve<services::ADS_Manager>());
    // The shop renews its daily goods and videos on the session manager's new day.
    if (auto* shop = container.Resolve<economy::ShopController>())
        shop->SetNewDaySource(container.Resolve<services::SessionManager>());

    // The battle opens with the tutorial's window and reports its step to the tutorial.
    if (auto* tutorial = _references.tutorialManager.Get()) {
        if (auto* battle = container.Resolve<battle::BattleState>()) battle->SetTutorial(tutorial);
        if (auto* pause = container.Resolve<skills::TutorialPauseState>())
            pause->SetTutorial(tutorial);
    }

    // Changes outside a running battle are written at the end of their frame.
    container.Resolve<SaveTriggers>();
    container.Resolve<SaveBanner>();

    _gameStateMachine = container.Resolve<olm::states::GameStateMachine>();
    auto* flow = container.Resolve<GameFlow>();
    if (!flow) return;
    // Start-up settles the new day, the energy away and the patrol time: with a server, once
    // its clock is known or it cannot be reached (within the client's timeout).
    if (_serverClock)
        _serverClock->Settled().Then([flow] { flow->Started(); });
    else
        flow->Started();
}

void EntryPoint::SaveNow() {
    if (!_container) return;
    if (auto* saveSystem = _container->Resolve<save::SaveSystem>()) saveSystem->Save();
}

void EntryPoint::OnDestroy() {
    // Clears the current scene only while it is still this one. If another scene has already
    // registered itself, clearing here would take the singletons' scene away from it.
    if (core::SingletonBehaviourBase::CurrentScene() == &GetScene())
        core::SingletonBehaviourBase::SetCurrentScene(nullptr);
}

}  // namespace flow
