/*
 * Builds a fixed set of chapter buttons once and reuses them for whatever list it is given. Build
 * makes them hidden, SetChapters numbers and shows as many as are needed, and a click goes from
 * the button component through Choose to OnChapterChosen. Starting the chapter is left to that
 * event's listeners.
 */
#include "play/devtools/ChapterChoiceWindow.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/UiBuild.h"

namespace battle {

void ChapterChoiceButton::Clicked() {
    if (_window) _window->Choose(ChapterNumber);
}

void ChapterChoiceWindow::SetChapters(const std::vector<std::pair<int, std::string>>& chapters) {
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        ChapterChoiceButton& button = *_buttons[i];
        // With three chapters, buttons 0 to 2 are shown and 3 to 7 hidden. A hidden button keeps
        // its old number, which is why ButtonFor also checks that a button is active.
        const bool used = i < chapters.size();
        button.GetGameObject().SetActive(used);
        if (!used) continue;
        button.ChapterNumber = chapters[i].first;
        button.GetLabel()->SetTerm(chapters[i].second);
        button.GetLabel()->SetText(chapters[i].second);
    }
}

engine::Button* ChapterChoiceWindow::ButtonFor(int chapterNumber) const {
    for (ChapterChoiceButton* button : _buttons)
        if (button->GetGameObject().ActiveSelf() && button->ChapterNumber == chapterNumber)
            return button->GetButton();
    return nullptr;
}

// Uses each entry's button unchecked, so a component must be bound before it joins the list, as
// Build does. Unsubscribe has to mirror this loop.
void ChapterChoiceWindow::Subscribe() {
    for (ChapterChoiceButton* button : _buttons)
        button->GetButton()->OnClick.Add<&ChapterChoiceButton::Clicked>(button);
}

void ChapterChoiceWindow::Unsubscribe() {
    for (ChapterChoiceButton* button : _buttons)
        button->GetButton()->OnClick.Remove<&ChapterChoiceButton::Clicked>(button);
}

ChapterChoiceWindow& ChapterChoiceWindow::Build(engine::Scene& scene, engine::Transform& canvas) {
    auto& window = UiBuild::Window<ChapterChoiceWindow>(scene, "ChapterChoiceWindow", canvas);
    engine::Transform& root = window.GetTransform();
    UiBuild::AddImage(UiBuild::Stretch(scene, "Background", root), "PanelBackground",
                      {0.06f, 0.10f, 0.07f, 0.92f});
    UiBuild::AddText(UiBuild::Element(scene, "Title", root, UiBuild::Top, {0, -240}, {900, 140}),
                     72, engine::TextAnchor::MiddleCenter, "Pause/DevChooseChapter");
    for (int i = 0; i < MaxChapters; ++i) {
        // Rows go down from the centre in steps of 170, which leaves a gap of 30 between buttons
        // 140 high: the first sits at 520, the eighth at -670.
        const float y = 520.0f - 170.0f * static_cast<float>(i);
        engine::GameObject& object =
            UiBuild::Element(scene, "ChapterButton", root, UiBuild::Center, {0, y}, {720, 140});
        // The button gets an empty caption; the text that SetChapters changes is the separate
        // label made below.
        engine::Button& button =
            UiBuild::AddButton(scene, object, "ButtonGreen", {0.30f, 0.62f, 0.28f, 1.0f}, "", 56);
        engine::GameObject& labelObject = UiBuild::Stretch(scene, "Label", object.GetTransform());
        engine::Text& label = UiBuild::AddText(labelObject, 56, engine::TextAnchor::MiddleCenter);
        auto& chapter = object.AddComponent<ChapterChoiceButton>();
        chapter.Bind(window, button, label);
        window._buttons.push_back(&chapter);
        // Stays hidden until SetChapters gives it a number and a title.
        object.SetActive(false);
    }
    return window;
}

}  // namespace battle
