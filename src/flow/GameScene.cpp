/*
 * Turns a content folder into a playable scene. The configuration is read into one GameAssets
 * object, view templates are built from it, and then the UI, the scene parents and the services
 * are created and handed to the entry point. Each stage needs the one before it, and the first
 * fault ends the run with its text in the error string. While the UI is built, the addresses of
 * its parts gather in one References value, which the entry point receives together with ownership
 * of the assets. The order in which children are added under the UI root is also their drawing
 * order, so moving a build call changes what covers what.
 */
#include "flow/GameScene.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "battle/drops/DropParentView.h"
#include "battle/level/LobbyScene.h"
#include "battle/level/MainNavigationMesh.h"
#include "battle/monsters/BattleLayers.h"
#include "battle/monsters/MonsterViewBuilder.h"
#include "battle/player/PlayerViewBuilder.h"
#include "battle/spawning/MonsterParentView.h"
#include "core/ConfigReader.h"
#include "core/LoadingScreen.h"
#include "core/LoadingScreenToStart.h"
#include "economy/bank/CurrencyValidator.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Joystick.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/EntryPoint.h"
#include "flow/GameAssets.h"
#include "meta_screens/character/CharacterItemInfoWindow.h"
#include "meta_screens/character/CharacterItemsWindow.h"
#include "meta_screens/character/CharacterMainWindow.h"
#include "meta_screens/character/CharacterStatsWindow.h"
#include "meta_screens/character/CharacterWindowsBuilder.h"
#include "meta_screens/dungeons/BackgroundDungeonsWindow.h"
#include "meta_screens/dungeons/DungeonsWindowsBuilder.h"
#include "meta_screens/dungeons/MainDungeonsWindow.h"
#include "meta_screens/dungeons/RatingDungeonsWindow.h"
#include "meta_screens/main/AbovePanel.h"
#include "meta_screens/main/BackMenuAbovePanel.h"
#include "meta_screens/main/MainButtonsAbovePanel.h"
#include "meta_screens/main/MainScreenBuilder.h"
#include "meta_screens/main/MainScreenUI.h"
#include "meta_screens/patrol/MainPatrolWindow.h"
#include "meta_screens/patrol/PatrolTakeWindow.h"
#include "meta_screens/patrol/PatrolWindowsBuilder.h"
#include "meta_screens/shop/GoodInfoWindow.h"
#include "meta_screens/shop/ShopWindow.h"
#include "meta_screens/shop/ShopWindowsBuilder.h"
#include "outlets/audio/AudioController.h"
#include "play/chests/BossChestRewardWindow.h"
#include "play/chests/BossChestRewardWindowBuilder.h"
#include "play/devtools/ChapterChoiceWindow.h"
#include "play/hud/AttentionMessageWindow.h"
#include "play/hud/BattleHUD.h"
#include "play/hud/BattleHudBuilder.h"
#include "play/hud/DamageTextView.h"
#include "play/hud/SaveBannerView.h"
#include "play/pause/BattleTutorialWindow.h"
#include "play/pause/LevelUpWindow.h"
#include "play/pause/PauseWindow.h"
#include "play/pause/PauseWindowsBuilder.h"
#include "play/rewards/CompleteWindow.h"
#include "play/rewards/ResourcesInformationWindow.h"
#include "play/rewards/RewardWindowsBuilder.h"
#include "save/DeletePref.h"
#include "services/ads/IAPManager.h"
#include "services/profile/PlayerInformationWindow.h"
#include "services/profile/PlayerInformationWindowBuilder.h"
#include "services/rating/DataBaseConfigReader.h"
#include "services/rating/RaitingWindow.h"
#include "services/rating/RatingWindowsBuilder.h"
#include "services/sessions/DailyRewardWindow.h"
#include "services/sessions/DailyRewardWindowBuilder.h"
#include "services/settings/ControlsWindow.h"
#include "services/settings/LanguageWindow.h"
#include "services/settings/SettingsWindow.h"
#include "services/settings/SettingsWindowsBuilder.h"
#include "services/tutorial/TutorialBuilder.h"
#include "services/tutorial/TutorialManager.h"
#include "skills/bow/SkillParentView.h"

namespace content {
namespace {

// The rectangle is added here so that callers can rely on it: FullScreenWindow fetches it back
// with GetComponent and uses it without a null check. The name is the one the scene object
// carries, and the caller gets a reference to the object, not ownership.
engine::GameObject& UiObject(engine::Scene& scene, const char* name, engine::Transform& parent) {
    engine::GameObject& go = scene.CreateGameObject(name, &parent);
    go.AddComponent<engine::RectTransform>();
    return go;
}

// A window covering the whole canvas, with its show and hide animation controller.
template <class TWindow>
TWindow& FullScreenWindow(engine::Scene& scene, const char* name, engine::Transform& parent) {
    engine::GameObject& go = UiObject(scene, name, parent);
    // The anchors are fractions of the parent's rectangle, so (0,0) to (1,1) ties the window to
    // all four edges. It covers the whole canvas only when the parent itself does, as the UI root
    // passed by Build is meant to.
    go.GetComponent<engine::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    go.AddComponent<engine::Animator>();
    go.AddComponent<engine::Image>().SetColor({0.08f, 0.12f, 0.09f, 1.0f});
    // The window component goes on last, when the rectangle, the animator and the opaque
    // background are already on the object.
    return go.AddComponent<TWindow>();
}

// Reads one asset through its loader; false with the reader's message on any fault.
template <class TConfig>
bool LoadAsset(const std::filesystem::path& file, TConfig& out, std::string& error) {
    // The && keeps a reader that failed to open its file away from TConfig::Load. Either way the
    // message comes from the same reader, which is why it must outlive the call. A new asset type
    // fits here if it has a static Load(reader, out) that returns false on a fault; `error` is
    // left alone on success.
    ConfigReader reader = ConfigReader::FromFile(file);
    if (reader.Ok() && TConfig::Load(reader, out)) return true;
    error = reader.Error();
    return false;
}

// Every term file in `dir`, in name order so a later file's texts win predictably.
bool LoadTerms(const std::filesystem::path& dir, engine::Localization& localization,
               std::string& error) {
    // With the error code passed in, a folder that cannot be opened yields an end iterator instead
    // of an exception. The loop then runs zero times, and the test after it reports the fault.
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    // Only this folder is listed, not its subfolders, and the extension must match exactly:
    // "menu.json" is taken, while "menu.json.bak" has the extension ".bak" and is passed over.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    if (ec) {
        error = dir.string() + ": cannot list the term files: " + ec.message();
        return false;
    }
    // The directory iterator gives no fixed order, so without the sort the winner among duplicate
    // terms could differ between machines. The order is by characters, not by number: "10.json"
    // comes before "2.json", so the texts of "2.json" win.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        auto loaded = localization.LoadFromFile(file);
        if (!loaded.Ok()) {
            error = loaded.Error;
            return false;
        }
    }
    return true;
}

}  // namespace

// Every configuration asset, read and validated before anything is built, so broken content
// stops start-up with one clear message and leaves the scene empty.
bool GameScene::LoadAssets(const std::filesystem::path& dir, flow::GameAssets& assets,
                           std::string& error) {
    // The save fields come back in a result object of their own, with Ok, Error and Data, so they
    // do not go through LoadAsset.
    auto saveFields = save::SaveFieldData::Load(dir / "SaveFieldData.json");
    if (!saveFields.Ok()) {
        error = saveFields.Error;
        return false;
    }
    assets.saveFieldData = std::move(saveFields.Data);
    // The loading function belongs to a separate reader class and not to the config type, so
    // LoadAsset cannot call it. The reader has a name here because its message is still needed
    // after the load has failed.
    ConfigReader dataBase = ConfigReader::FromFile(dir / "rating" / "DataBaseConfig.json");
    if (!dataBase.Ok() || !services::DataBaseConfigReader::Load(dataBase, assets.dataBaseConfig)) {
        error = dataBase.Error();
        return false;
    }
    // The || chain stops at the first file that fails, so `error` keeps that file's message and
    // the later files are not read. The monster kinds loaded here are needed further down by the
    // chapters and the bosses.
    if (!LoadAsset(dir / "BasePlayerStatsConfig.json", assets.basePlayerStats, error) ||
        !LoadAsset(dir / "MonsterTypeMultiplyConfig.json", assets.monsterTypeMultipliers, error) ||
        !LoadAsset(dir / "PlayerSpawnConfig.json", assets.playerSpawn, error) ||
        !LoadAsset(dir / "PlayerView.json", assets.playerView, error) ||
        !LoadAsset(dir / "MonsterKinds.json", assets.monsterKinds, error) ||
        !LoadAsset(dir / "WaveAmountMonstersConfig.json", assets.waveAmounts, error) ||
        !LoadAsset(dir / "MonsterSpawnPresetsConfig.json", assets.spawnPresets, error) ||
        !LoadAsset(dir / "EnergyConfig.json", assets.energy, error) ||
        !LoadAsset(dir / "AllDropItemsConfig.json", assets.drops, error) ||
        !LoadAsset(dir / "chests" / "AllChestsConfigs.json", assets.chests, error) ||
        !LoadAsset(dir / "level" / "Levels.json", assets.levels, error) ||
        !LoadAsset(dir / "PlayerSkillListConfig.json", assets.playerSkills, error))
        return false;
    // The equipment parameters must be in place before the item list below, whose loader takes
    // them as an input.
    if (!LoadAsset(dir / "items" / "EquipmentParametersConfig.json", assets.equipmentParameters,
                   error) ||
        !LoadAsset(dir / "items" / "EquipmentUiConfig.json", assets.equipmentUi, error) ||
        !LoadAsset(dir / "TalentConfig.json", assets.talents, error))
        return false;
    // The items loader takes the equipment parameters as a third argument, so the open, load and
    // report steps of LoadAsset are written out here.
    ConfigReader items = ConfigReader::FromFile(dir / "items" / "AllItemsConfigs.json");
    if (!items.Ok() ||
        !economy::AllItemsConfigs::Load(items, assets.equipmentParameters, assets.items)) {
        error = items.Error();
        return false;
    }
    if (!LoadAsset(dir / "BattleRewardConfig.json", assets.battleRewards, error)) return false;
    if (!LoadAsset(dir / "Audio.json", assets.audio, error)) return false;
    if (!LoadAsset(dir / "tutorial" / "Tutorial.json", assets.tutorial, error)) return false;
    if (!LoadAsset(dir / "sessions" / "DailyRewardDatas.json", assets.dailyRewards, error))
        return false;
    if (!LoadAsset(dir / "shop" / "ShopConfig.json", assets.shop, error)) return false;
    if (!LoadAsset(dir / "ads" / "AdsConfig.json", assets.ads, error) ||
        !LoadAsset(dir / "ads" / "IAP_Enum_Creator.json", assets.iapProducts, error) ||
        !LoadAsset(dir / "profile" / "AvatarFrameConfig.json", assets.avatarFrames, error))
        return false;
    if (!LoadTerms(dir / "localization", assets.localization, error)) return false;
    // This loader writes to `error` itself, where the ones above leave their message in the
    // reader. It also takes the monster kinds, so it has to stay after their load.
    ConfigReader chapters = ConfigReader::FromFile(dir / "chapters" / "AllChaptersConfig.json");
    if (!battle::AllChaptersConfig::Load(chapters, assets.monsterKinds, assets.chapters, error))
        return false;
    if (!LoadAsset(dir / "bosses" / "BossesConfig.json", assets.bosses, error)) return false;
    // Binding comes last because it needs the monster kinds and the chapters as well as the
    // bosses. Its result is the result of the whole load: content whose files all read well is
    // still refused if the bosses do not bind.
    return assets.bosses.Bind(assets.monsterKinds, assets.chapters, error);
}

// Needs assets that LoadAssets has filled from the same `dir`. It also writes into them: the
// player spawn config receives its view here, so the assets are ready for a battle only after this
// step.
bool GameScene::BuildTemplates(engine::Scene& scene, const std::filesystem::path& dir,
                               flow::GameAssets& assets, std::string& error) {
    // MonsterKinds.json is read a second time, now for the looks of the monsters. The reader used
    // for the kinds was local to LoadAsset and is gone by now.
    ConfigReader looks = ConfigReader::FromFile(dir / "MonsterKinds.json");
    if (!battle::MonsterViewBuilder::BuildAll(looks, assets.monsterKinds, scene)) {
        error = looks.Error();
        return false;
    }
    // The spawn config keeps only the address of the built view, so that view has to stay alive
    // for as long as the config is used.
    assets.playerSpawn.PlayerView = &battle::PlayerViewBuilder::Build(scene, assets.playerView);
    assets.spawnPresets.BuildTemplates(scene);
    assets.drops.BuildTemplates(scene);
    assets.playerSkills.BuildViews(scene);
    assets.bosses.BuildTemplates(scene, assets.monsterKinds);
    assets.chests.BuildTemplates(scene);
    // The level templates are built against the loaded chapters and can still fail at this point,
    // with the reason in `error`.
    if (!assets.levels.BuildTemplates(scene, assets.chapters, error)) return false;
    return true;
}

// The path is a macro fixed when the program is compiled. A copy that runs where this folder does
// not exist has to pass its own folder to Build.
std::filesystem::path GameScene::DefaultContentDirectory() {
    return GROVE_CONTENT_DIR;
}

// Callers should test entryPoint, which is set only near the end, after every step that can fail.
// On each earlier return it is still null and `error` holds the reason.
GameSceneResult GameScene::Build(engine::Scene& scene, const std::filesystem::path& contentDir) {
    GameSceneResult result;
    // The assets live on the heap so that their address stays the same when ownership moves to the
    // entry point at the end. Pointers into them taken on the way, such as the audio config's,
    // depend on that.
    auto assets = std::make_unique<flow::GameAssets>();
    if (!LoadAssets(contentDir, *assets, result.error)) return result;
    if (!BuildTemplates(scene, contentDir, *assets, result.error)) return result;
    // A scene can exist without an engine, and then there is no physics to set the battle layers
    // on; GetEngine is called only after the check.
    if (scene.HasEngine()) battle::BattleLayers::Apply(scene.GetEngine().GetPhysics());

    // The root is made by hand because UiObject needs a parent. Its transform is the parent given
    // to the windows below.
    engine::GameObject& ui = scene.CreateGameObject("UI");
    ui.AddComponent<engine::RectTransform>();
    ui.AddComponent<engine::Canvas>();

    // Collects the addresses of what is built below. A new window needs its field filled before
    // the entry point is created, since that is where the references are handed over.
    flow::EntryPoint::References refs;
    // As the first child of the UI root, the joystick lies under the windows added later.
    refs.joystick =
        &UiObject(scene, "Joystick", ui.GetTransform()).AddComponent<engine::Joystick>();
    // The lobby's main screen under every other window.
    refs.mainScreenUI = &meta_screens::MainScreenBuilder::BuildMainScreen(scene, ui.GetTransform());
    // Battle windows under the loading screens and the pause windows.
    const auto hud = battle::BattleHudBuilder::Build(scene, ui.GetTransform());
    refs.battleHud = hud.battleHud;
    refs.attentionWindow = hud.attentionWindow;
    refs.damageTextTemplate = hud.damageTextTemplate;
    const auto rewardWindows = battle::RewardWindowsBuilder::Build(scene, ui.GetTransform());
    refs.completeWindow = rewardWindows.completeWindow;
    refs.resourcesInformationWindow = rewardWindows.resourcesInformationWindow;
    // The window is built for as many rewards as the config lists, so a list of seven entries
    // passes 7. The list therefore has to be loaded first.
    refs.dailyRewardWindow = &services::DailyRewardWindowBuilder::Build(
        scene, ui.GetTransform(),
        static_cast<int>(assets->dailyRewards.DailyRewardDataList.size()));
    // The reward card is built by the battle's reward builder and handed to the patrol windows. As
    // an argument, it is complete before the patrol builder starts.
    const auto patrolWindows = meta_screens::PatrolWindowsBuilder::Build(
        scene, ui.GetTransform(), battle::RewardWindowsBuilder::BuildCard(scene));
    refs.mainPatrolWindow = patrolWindows.mainPatrolWindow;
    refs.patrolTakeWindow = patrolWindows.patrolTakeWindow;
    const auto shopWindows = meta_screens::ShopWindowsBuilder::Build(scene, ui.GetTransform());
    refs.shopWindow = shopWindows.shopWindow;
    refs.goodInfoWindow = shopWindows.goodInfoWindow;
    // The rating table opens over the dungeons screen.
    const auto dungeonsWindows =
        meta_screens::DungeonsWindowsBuilder::Build(scene, ui.GetTransform());
    refs.backgroundDungeonsWindow = dungeonsWindows.backgroundDungeonsWindow;
    refs.mainDungeonsWindow = dungeonsWindows.mainDungeonsWindow;
    refs.ratingDungeonsWindow = dungeonsWindows.ratingDungeonsWindow;
    refs.raitingWindow =
        &services::RatingWindowsBuilder::BuildRaitingWindow(scene, ui.GetTransform());
    const auto characterWindows =
        meta_screens::CharacterWindowsBuilder::Build(scene, ui.GetTransform());
    refs.characterMainWindow = characterWindows.characterMainWindow;
    refs.characterItemsWindow = characterWindows.characterItemsWindow;
    refs.characterStatsWindow = characterWindows.characterStatsWindow;
    refs.characterItemInfoWindow = characterWindows.characterItemInfoWindow;
    refs.playerInformationWindow = &services::PlayerInformationWindowBuilder::Build(
        scene, ui.GetTransform(), assets->avatarFrames);
    // The parents for monsters, drops and skills are created without a parent of their own, so
    // they stand outside the UI root and its canvas.
    refs.monsterParent =
        &scene.CreateGameObject("MonsterParentView").AddComponent<battle::MonsterParentView>();
    refs.dropParent =
        &scene.CreateGameObject("DropParentView").AddComponent<battle::DropParentView>();
    refs.skillParent =
        &scene.CreateGameObject("SkillParentView").AddComponent<skills::SkillParentView>();
    refs.mainNavigationMesh = &battle::MainNavigationMesh::Build(scene);
    refs.lobbyScene = &battle::LobbyScene::Build(scene);
    refs.bossChestRewardWindow =
        &battle::BossChestRewardWindowBuilder::Build(scene, ui.GetTransform());
    refs.chapterChoiceWindow = &battle::ChapterChoiceWindow::Build(scene, ui.GetTransform());
    // The lobby's panel over the lobby's screens, under the pause and loading windows.
    const auto lobbyPanels = meta_screens::MainScreenBuilder::BuildPanels(scene, ui.GetTransform());
    refs.abovePanel = lobbyPanels.abovePanel;
    refs.mainButtonsAbovePanel = lobbyPanels.mainButtons;
    refs.backMenuAbovePanel = lobbyPanels.backMenu;
    // Dialogs that dim the whole lobby draw over its panels: under the bottom menu, their close
    // buttons would be partly out of reach. Built earlier, they keep their creation order.
    refs.dailyRewardWindow->GetTransform().SetAsLastSibling();
    // The second move lands above the first: the order is now lobby panels, daily reward, player
    // information. The settings and the other windows built below are added after these and so lie
    // over all three.
    refs.playerInformationWindow->GetTransform().SetAsLastSibling();
    // Settings over the lobby's panel; the language and controls lists over the settings.
    refs.settingsWindow =
        &services::SettingsWindowsBuilder::BuildSettingsWindow(scene, ui.GetTransform());
    refs.languageWindow =
        &services::SettingsWindowsBuilder::BuildLanguageWindow(scene, ui.GetTransform());
    refs.controlsWindow =
        &services::SettingsWindowsBuilder::BuildControlsWindow(scene, ui.GetTransform());
    refs.pauseWindow = &skills::PauseWindowsBuilder::BuildPauseWindow(scene, ui.GetTransform());
    // The level-up window is built from the player's skills, whose views BuildTemplates has
    // already made.
    refs.levelUpWindow = &skills::PauseWindowsBuilder::BuildLevelUpWindow(scene, ui.GetTransform(),
                                                                          assets->playerSkills);
    refs.battleTutorialWindow =
        &skills::PauseWindowsBuilder::BuildBattleTutorialWindow(scene, ui.GetTransform());
    // The two loading screens come after the lobby, battle and pause windows so that their opaque
    // background hides them.
    refs.loadingScreen =
        &FullScreenWindow<core::LoadingScreen>(scene, "LoadingScreen", ui.GetTransform());
    refs.loadingScreenToStart = &FullScreenWindow<core::LoadingScreenToStart>(
        scene, "LoadingScreenToStart", ui.GetTransform());
    // Built after the loading screens, so the banner can show over them too.
    refs.saveBanner = &battle::BattleHudBuilder::BuildSaveBanner(scene, ui.GetTransform());
    // The entry point switches it on as its first step.
    refs.loadingScreenToStart.Get()->GetGameObject().SetActive(false);

    scene.CreateGameObject("CurrencyValidator").AddComponent<economy::CurrencyValidator>();
    refs.iapManager = &scene.CreateGameObject("IAPManager").AddComponent<services::IAPManager>();
    // Music below the effects; the music player loops its track. Sound and music start on.
    engine::GameObject& audioObject = scene.CreateGameObject("AudioController");
    auto& sourceForSound = scene.CreateGameObject("SourceForSound", &audioObject.GetTransform())
                               .AddComponent<engine::AudioSource>();
    auto& sourceForBg = scene.CreateGameObject("SourceForBg", &audioObject.GetTransform())
                            .AddComponent<engine::AudioSource>();
    sourceForBg.SetLoop(true);
    sourceForBg.SetVolume(0.6f);
    auto& audioController = audioObject.AddComponent<services::AudioController>();
    // The controller receives the address of the audio config inside the assets. Moving the
    // unique_ptr below does not move the config, so the address stays good for as long as the new
    // owner keeps the assets.
    audioController.Setup(&assets->audio, &sourceForSound, &sourceForBg, true, true);
    refs.audioController = &audioController;
    // Scene data: the cloud copy stays off until a platform sign-in exists.
    scene.CreateGameObject("DeletePref").AddComponent<save::DeletePref>().useCloudSave = false;
    // After every window: the missions point at their buttons by name.
    refs.tutorialManager =
        services::TutorialBuilder::Build(scene, ui.GetTransform(), assets->tutorial, result.error);
    // The tutorial builder reports a fault only through the error string. The test works because
    // the string is still empty when the builder is called: both earlier steps return at once when
    // they fail.
    if (!result.error.empty()) return result;

    // Ownership of the assets passes to the entry point here and the local pointer becomes null,
    // so nothing after this line may read `assets`.
    result.entryPoint = &scene.CreateGameObject("EntryPoint")
                             .AddComponent<flow::EntryPoint>(refs, std::move(assets));
    // Announced last, so that the entry point and everything it refers to are already in the scene
    // when the load is reported.
    scene.NotifyLoaded();
    return result;
}

}  // namespace content
