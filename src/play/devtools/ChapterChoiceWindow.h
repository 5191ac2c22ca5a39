#pragma once
// The developer panel's chapter choice, shown in the lobby until the main screen exists: one
// button per chapter, titled with the chapter's name.
#include <string>
#include <utility>
#include <vector>

#include "engine/event/Event.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
class Scene;
class Text;
class Transform;
}  // namespace engine

namespace battle {

class ChapterChoiceWindow;

// One chapter button's number and its click.
class ChapterChoiceButton final : public engine::Component {
  public:
    ChapterChoiceButton() { SetReceivesFrameCallbacks(false); }
    void Bind(ChapterChoiceWindow& window, engine::Button& button, engine::Text& label) {
        _window = &window;
        _button = &button;
        _label = &label;
    }
    void Clicked();

    int ChapterNumber = 0;
    engine::Button* GetButton() const { return _button; }
    engine::Text* GetLabel() const { return _label; }

  private:
    ChapterChoiceWindow* _window = nullptr;
    engine::Button* _button = nullptr;
    engine::Text* _label = nullptr;
};

class ChapterChoiceWindow final : public CanvasGroupWindow {
  public:
    static constexpr int MaxChapters = 8;

    engine::Event<int> OnChapterChosen;

    // Numbers with their title terms, in order; chapters past MaxChapters get no button.
    void SetChapters(const std::vector<std::pair<int, std::string>>& chapters);
    void Choose(int chapterNumber) { OnChapterChosen.Invoke(chapterNumber); }
    // The button that starts `chapterNumber`; null when there is none.
    engine::Button* ButtonFor(int chapterNumber) const;

    static ChapterChoiceWindow& Build(engine::Scene& scene, engine::Transform& canvas);

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    std::vector<ChapterChoiceButton*> _buttons;
};

}  // namespace battle
