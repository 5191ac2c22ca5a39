#include "ui_lint/WindowTour.h"

#include <algorithm>
#include <cstdlib>

#include "battle/bosses/BossController.h"
#include "battle/bosses/IBoss.h"
#include "battle/chapters/AllChaptersConfig.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/Player.h"
#include "battle/player/PlayerController.h"
#include "battle/spawning/WaveSpawnController.h"
#include "container/Container.h"
#include "core/UIWindow.h"
#include "economy/bank/BankController.h"
#include "economy/inventory/InventoryController.h"
#include "economy/items/IEquipment.h"
#include "economy/items/ItemConfig.h"
#include "economy/items/ItemData.h"
#include "engine/animation/Animator.h"
#include "engine/localization/Localization.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiScreen.h"
#include "flow/EntryPoint.h"
#include "flow/GameScene.h"
#include "flow/GameSimulation.h"
#include "save/SaveSystem.h"
#include "services/profile/PlayerInformationController.h"
#include "states/GameStateMachine.h"
#include "ui/ScreenFit.h"

namespace ui_lint {
namespace {

// Frames a press is given to open its window (its show animation included).
constexpr int FramesAfterPress = 45;
// A window is read once its show animation is over.
constexpr double ShownSeconds = 0.26;
constexpr double MaxBattleSeconds = 900.0;
// Chapter 1's first boss comes at wave 5.
constexpr int FirstBossWave = 5;

bool IsWindow(const engine::GameObject& object) {
    return object.GetComponent<core::UIWindow>() != nullptr;
}

void CollectDrawn(engine::GameObject& object, const engine::WindowVisibility& seen, double time,
                  std::vector<engine::GameObject*>& out) {
    if (!object.ActiveSelf() || !seen.LastLook(object).drawn) return;
    // A window with no show animation is on screen whenever it is active.
    if (IsWindow(object) && (!object.GetComponent<engine::Animator>() ||
                             seen.ShownSeconds(object, time) >= ShownSeconds))
        out.push_back(&object);
    for (engine::Transform* child : object.GetTransform().Children())
        CollectDrawn(child->GetGameObject(), seen, time, out);
}

engine::GameObject* FindActive(engine::GameObject& object, const std::string& name) {
    if (!object.ActiveSelf()) return nullptr;
    if (object.GetName() == name && object.GetComponent<engine::Button>()) return &object;
    for (engine::Transform* child : object.GetTransform().Children())
        if (engine::GameObject* found = FindActive(child->GetGameObject(), name)) return found;
    return nullptr;
}

engine::Button* FindButton(engine::Scene& scene, const std::string& name) {
    for (engine::GameObject* root : scene.GetRootGameObjects())
        if (root->GetComponent<engine::Canvas>())
            if (engine::GameObject* found = FindActive(*root, name))
                return found->GetComponent<engine::Button>();
    return nullptr;
}

// A player deep into the game: big balances, the longest name the rules allow, and one piece
// of each equipment the content has.
void FillProfile(battle::GameSimulation& game) {
    olm::quillon::Container& c = game.GetContainer();
    if (auto* bank = c.Resolve<economy::BankController>()) {
        bank->RecieveGold(987654321.0, false);
        bank->RecieveEmeralds(1234567.0);
    }
    if (auto* profile = c.Resolve<services::PlayerInformationController>())
        profile->SetPlayerName("WWWWWWWWWWWWWWWW");
    if (auto* inventory = c.Resolve<economy::InventoryController>())
        for (const economy::ItemConfig* config : inventory->AllEquipment()) {
            economy::BaseEquipmentData* data = config->EquipmentData();
            economy::IEquipment* piece = data ? data->Create(c) : nullptr;
            if (!piece) continue;
            piece->Initialize(*config);
            inventory->AddEquipment(*piece);
        }
}

}  // namespace

bool WindowTour::Boot(battle::GameSimulation& game, TourResult& out) {
    const std::string language = engine::ToString(_language);
    std::string error;
    {
        // A first run stores the language and the player's data, so that the game under test
        // starts with them as a returning player's does.
        battle::GameSimulation first(content::GameScene::DefaultContentDirectory());
        if (!first.Boot(error)) {
            out.errors.push_back(language + ": " + error);
            return false;
        }
        if (auto* save = first.GetContainer().Resolve<save::SaveSystem>())
            save->SetValue(save::NameField::LangCode, language);
        FillProfile(first);
        if (auto* save = first.GetContainer().Resolve<save::SaveSystem>()) save->Save();
    }
    if (!game.Boot(error)) {
        out.errors.push_back(language + ": " + error);
        return false;
    }
    Run(game, FramesAfterPress);
    return true;
}

void WindowTour::Sweep(battle::GameSimulation& game) {
    _screen.Collect(game.GetEngine().GetScene());
    _screen.Sweep(game.GetEngine().GetTime().UnscaledTime(), IsWindow);
}

void WindowTour::Run(battle::GameSimulation& game, int frames) {
    for (int i = 0; i < frames; ++i) {
        game.RunFrame();
        Sweep(game);
    }
}

void WindowTour::LintDrawn(battle::GameSimulation& game, TourResult& out,
                           const std::string& suffix) {
    const double now = game.GetEngine().GetTime().UnscaledTime();
    engine::UiScreen& screen = _screen;
    std::vector<engine::GameObject*> drawn;
    for (engine::Canvas* canvas : screen.Canvases())
        CollectDrawn(canvas->GetGameObject(), screen.Visibility(), now, drawn);
    auto* localization = game.GetContainer().Resolve<engine::Localization>();
    const std::string language = engine::ToString(_language);
    LayoutLint lint(_layout, *localization, _vocabulary, IsWindow);
    for (engine::GameObject* window : drawn) {
        // Only the result differs between a won and a lost battle.
        const std::string name =
            window->GetName() + (window->GetName() == "CompleteWindow" ? suffix : "");
        if (!out.windows.insert(name).second) continue;
        for (const ScreenCase& screenCase : ScreenCases) {
            // As the window fits its canvases each frame, from the windows drawn now.
            battle::ScreenFit::Need need;
            for (engine::Canvas* canvas : screen.Canvases()) {
                battle::ScreenFit::Arrange(*canvas, battle::ScreenFit::IsWide(screenCase.size));
                battle::ScreenFit::Measure(*canvas, screen.Visibility(), need);
            }
            const battle::ScreenFit::Fit fit =
                battle::ScreenFit::Compute(screenCase.size, screenCase.uiScale, need);
            for (engine::Canvas* canvas : screen.Canvases())
                battle::ScreenFit::Apply(*canvas, screenCase.size, fit);
            const LintCase at{name, language, screenCase.size,
                              _language == engine::Language::English, screenCase.uiScale};
            std::vector<std::string> found =
                lint.Check(screen.Canvases(), screen.Visibility(), *window, at);
            out.findings.insert(out.findings.end(), found.begin(), found.end());
            ++out.cases;
        }
        // Back to the headless game's own canvas.
        for (engine::Canvas* canvas : screen.Canvases()) {
            battle::ScreenFit::Arrange(*canvas, false);
            canvas->SetScreenSize({1080, 1920});
            canvas->SetReferenceResolution({1080, 1920});
        }
    }
}

void WindowTour::Lobby(const std::vector<std::vector<std::string>>& routes, TourResult& out) {
    for (const std::vector<std::string>& route : routes) {
        _screen = engine::UiScreen();
        battle::GameSimulation game(content::GameScene::DefaultContentDirectory());
        if (!Boot(game, out)) return;
        LintDrawn(game, out);
        for (const std::string& press : route) {
            engine::Button* button = FindButton(game.GetEngine().GetScene(), press);
            if (!button) {
                out.errors.push_back("no button " + press + " on screen");
                break;
            }
            button->Click();
            Run(game, FramesAfterPress);
            LintDrawn(game, out);
        }
    }
}

void WindowTour::Battle(bool die, TourResult& out) {
    _screen = engine::UiScreen();
    battle::GameSimulation game(content::GameScene::DefaultContentDirectory());
    if (!Boot(game, out)) return;
    const std::string suffix = die ? " (death)" : "";
    bool paused = false;
    battle::SimulationOptions options;
    options.chapter = 1;
    options.bossAtStart = true;
    // The win is the last boss's: the battle starts at the chapter's last wave.
    if (!die)
        if (auto* chapters = game.GetContainer().Resolve<battle::AllChaptersConfig>())
            if (const battle::Chapter* chapter = chapters->Find(1))
                options.startWave = static_cast<int>(chapter->MonsterConfigs.size());
    options.maxGameSeconds = MaxBattleSeconds;
    int frame = 0;
    options.stopWhen = [&](battle::GameSimulation& g) {
        Sweep(g);
        LintDrawn(g, out, suffix);
        ++frame;
        engine::Scene& scene = g.GetEngine().GetScene();
        if (!paused && out.windows.count("BattleHUD")) {
            if (engine::Button* pause = engine::UiScreen::PauseButton(scene)) {
                pause->Click();
                paused = true;
            }
        }
        if (paused && out.windows.count("PauseWindow"))
            if (engine::Button* resume = FindButton(scene, "ContinueButton")) resume->Click();
        // Once the pause is read, the battle is brought to its end: every monster, the boss
        // among them, falls each second; in the lost battle the hero falls once the first
        // boss's chest is read.
        if (out.windows.count("PauseWindow") && frame % 60 == 0) {
            battle::Player* hero =
                g.GetContainer().Resolve<battle::PlayerController>()->GetPlayer();
            // Past the first boss wave the chest has had its turn: a chest window that did
            // not come up must not turn the lost battle into a won one.
            const int wave =
                g.GetContainer().Resolve<battle::WaveSpawnController>()->GetCurrentWave();
            if (die && (out.windows.count("BossChestRewardWindow") || wave > FirstBossWave) &&
                hero && hero->Health > 0)
                hero->RecieveDamage(1e9f);
            g.GetContainer().Resolve<battle::MonstersController>()->ApplyBomb();
            if (battle::IBoss* boss = g.GetContainer().Resolve<battle::BossController>()->GetBoss())
                boss->ApplyDamage(0.0f, true);
        }
        return false;
    };
    // A seeded battle: the same windows come up in every run.
    engine::Random::InitState(die ? 2 : 1);
    const battle::BattleSummary summary = game.PlayBattle(options);
    if (summary.outcome != (die ? "defeat" : "victory"))
        out.errors.push_back("battle ended as " + summary.outcome + " " + summary.error);
    for (int i = 0; i < 2 * FramesAfterPress; ++i) {
        Run(game, 1);
        LintDrawn(game, out, suffix);
    }
}

}  // namespace ui_lint
