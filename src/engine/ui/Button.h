#pragma once
// A push button. Click() is what a pointer click does, so tests and bots press buttons by
// calling it. A copy made by Instantiate starts with no listeners.
#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button final : public ClonableComponent<Button, Selectable> {
  public:
    Button() = default;
    Button(const Button& other) : ClonableComponent(other) {}

    // Raises OnClick when CanBeClicked(); otherwise does nothing.
    void Click();

    Event<> OnClick;

    // Told of every click before its listeners run, pointer or code alike (a replay records
    // the ones made between frames). One at a time; null stops it. Main thread only.
    class ClickObserver {
      public:
        virtual ~ClickObserver() = default;
        virtual void ButtonClicked(Button& button) = 0;
    };
    static void SetClickObserver(ClickObserver* observer);
    static ClickObserver* CurrentClickObserver();

  protected:
    void Clicked(Vector2 /*canvasPoint*/) override { Fire(); }

  private:
    void Fire();
};

}  // namespace engine
