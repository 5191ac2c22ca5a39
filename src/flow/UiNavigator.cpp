/*
 * Turns a UiCommand into a button click or a focus move. Apply handles Pause, Bomb, Magnet and
 * Back first, each by finding a button and clicking it; the remaining commands steer the focus and
 * are refused while the pause button is reachable. The helpers search active objects for buttons,
 * and Reaches asks the screen whether one can be pressed now. Apply's result tells whether the
 * command found something to act on.
 */
#include "flow/UiNavigator.h"

#include <array>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiScreen.h"
#include "meta_screens/main/MainButtonsAbovePanel.h"
#include "play/pause/BattleTutorialWindow.h"

namespace flow {
namespace {

// Buttons that leave the window they sit on without choosing anything in it.
constexpr std::array<std::string_view, 3> BackNames{"CloseButton", "BackButton", "ContinueButton"};

bool IsBackName(std::string_view name) {
    for (std::string_view back : BackNames)
        if (name == back) return true;
    return false;
}

// The battle tutorial's card has one button, which acknowledges it (the tutorial steps on and
// play resumes); going back from the card does the same, else Back would leave the game stopped
// behind it.
bool IsTutorialCardButton(const engine::Button& button) {
    // Climbs from the button's parent, and the nearest card decides: another button on that card
    // gives false without looking further up.
    for (const engine::Transform* t = button.GetTransform().Parent(); t; t = t->Parent())
        if (const auto* card = t->GetGameObject().GetComponent<skills::BattleTutorialWindow>())
            return card->GetButton() == &button;
    return false;
}

// Null counts as unreachable, so callers can pass a lookup's result straight in.
bool Reaches(engine::UiScreen& screen, const engine::Button* button) {
    if (!button) return false;
    for (const engine::UiScreen::Reach& reach : screen.Reachable())
        if (reach.button == button) return true;
    return false;
}

// Searches depth first. An inactive object ends its whole branch, so a menu under a hidden parent
// is not found.
meta_screens::MainButtonsAbovePanel* FindMenu(engine::GameObject& object) {
    if (!object.ActiveSelf()) return nullptr;
    if (auto* menu = object.GetComponent<meta_screens::MainButtonsAbovePanel>()) return menu;
    for (engine::Transform* child : object.GetTransform().Children())
        if (auto* found = FindMenu(child->GetGameObject())) return found;
    return nullptr;
}

engine::Button* FindButton(engine::GameObject& object, std::string_view name) {
    if (!object.ActiveSelf()) return nullptr;
    // A matching name without a Button component does not end the search; the children are still
    // tried.
    if (object.GetName() == name)
        if (auto* button = object.GetComponent<engine::Button>()) return button;
    for (engine::Transform* child : object.GetTransform().Children())
        if (auto* found = FindButton(child->GetGameObject(), name)) return found;
    return nullptr;
}

// The active button of that name on a canvas; null when none is.
engine::Button* HudButton(const engine::Scene& scene, std::string_view name) {
    for (engine::GameObject* root : scene.GetRootGameObjects())
        if (root->GetComponent<engine::Canvas>())
            if (auto* button = FindButton(*root, name)) return button;
    return nullptr;
}

// Apply sends only the four arrows here, so the default case stands for Down.
engine::UiFocus::Direction DirectionOf(UiCommand command) {
    using D = engine::UiFocus::Direction;
    switch (command) {
        case UiCommand::Left:
            return D::Left;
        case UiCommand::Right:
            return D::Right;
        case UiCommand::Up:
            return D::Up;
        default:
            return D::Down;
    }
}

}  // namespace

// A menu counts only while its Lobby button is reachable, so one covered by a window is passed
// over.
meta_screens::MainButtonsAbovePanel* UiNavigator::BottomMenu(engine::UiScreen& screen) {
    for (engine::Canvas* canvas : screen.Canvases())
        if (auto* menu = FindMenu(canvas->GetGameObject()))
            if (Reaches(screen, menu->ButtonFor(meta_screens::BottomMenu::Lobby))) return menu;
    return nullptr;
}

// Tries three things in order: a button that leaves a window or tutorial card, the battle's pause
// button, then the Lobby button when another screen is open. Null means there is nothing to go
// back from.
engine::Button* UiNavigator::BackButton(engine::UiScreen& screen, const engine::Scene& scene) {
    const auto& reachable = screen.Reachable();
    // Read from the end, so of several matching buttons the last reachable one wins.
    for (auto it = reachable.rbegin(); it != reachable.rend(); ++it)
        if (it->button && (IsBackName(it->button->GetGameObject().GetName()) ||
                           IsTutorialCardButton(*it->button)))
            return it->button;
    if (engine::Button* pause = engine::UiScreen::PauseButton(scene); Reaches(screen, pause))
        return pause;
    if (auto* menu = BottomMenu(screen);
        menu && menu->CurrentMenuBottom() != meta_screens::BottomMenu::Lobby)
        return menu->ButtonFor(meta_screens::BottomMenu::Lobby);
    return nullptr;
}

bool UiNavigator::StepTab(engine::UiScreen& screen, engine::UiFocus& focus, int step) {
    auto* menu = BottomMenu(screen);
    // Without a usable menu the tab commands cycle the focus instead, backwards for a negative
    // step.
    if (!menu) {
        focus.Cycle(screen, step < 0);
        return focus.Focused() != nullptr;
    }
    constexpr int count = meta_screens::MainButtonsAbovePanel::ButtonCount;
    // BottomMenu values run 1..count; Null counts as the camp.
    int index = static_cast<int>(menu->CurrentMenuBottom()) - 1;
    if (index < 0) index = static_cast<int>(meta_screens::BottomMenu::Lobby) - 1;
    // Tries every other tab once, skipping unreachable ones, and never clicks the current tab
    // again.
    for (int tried = 1; tried < count; ++tried) {
        // Adding count keeps the result from going negative, as % keeps the sign in C++. If count
        // were 5, index 0 and step -1 would give -1, then 4, the last tab.
        const int next = ((index + step * tried) % count + count) % count;
        engine::Button* button = menu->ButtonFor(static_cast<meta_screens::BottomMenu>(next + 1));
        if (!Reaches(screen, button)) continue;
        // Focus moves first, while the button is known to be reachable, because the click may
        // change the screen.
        focus.FocusOn(screen, button);
        button->Click();
        return true;
    }
    return false;
}

bool UiNavigator::Apply(engine::UiScreen& screen, engine::UiFocus& focus,
                        const engine::Scene& scene, UiCommand command) {
    if (command == UiCommand::Pause) {
        engine::Button* pause = engine::UiScreen::PauseButton(scene);
        if (!pause) return false;
        pause->Click();
        return true;
    }
    if (command == UiCommand::Bomb || command == UiCommand::Magnet) {
        engine::Button* button = HudButton(
            scene, command == UiCommand::Bomb ? "KillMonstersButton" : "PickMagnetButton");
        // In play with no window over it; the stick's area may lie over the buttons, so a
        // hit test at their centres would not tell.
        if (!button || !button->CanBeClicked() ||
            !Reaches(screen, engine::UiScreen::PauseButton(scene)))
            return false;
        button->Click();
        return true;
    }
    if (command == UiCommand::Back) {
        engine::Button* back = BackButton(screen, scene);
        if (!back) return false;
        back->Click();
        return true;
    }
    // A reachable pause button means a battle is in play, so arrows, Confirm and the tab commands
    // return false before the focus ring is shown.
    if (Reaches(screen, engine::UiScreen::PauseButton(scene))) return false;
    focus.SetRingShown(true);
    switch (command) {
        case UiCommand::Confirm:
            return focus.Press(screen);
        case UiCommand::Next:
        case UiCommand::Previous:
            focus.Cycle(screen, command == UiCommand::Previous);
            return focus.Focused() != nullptr;
        case UiCommand::NextTab:
        case UiCommand::PreviousTab:
            return StepTab(screen, focus, command == UiCommand::NextTab ? 1 : -1);
        default:
            focus.Move(screen, DirectionOf(command));
            return focus.Focused() != nullptr;
    }
}

}  // namespace flow
