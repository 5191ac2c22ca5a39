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

  protected:
    void Clicked(Vector2 /*canvasPoint*/) override { OnClick.Invoke(); }
};

}  // namespace engine
