#pragma once
// The patrol screen: the patrol time, the hourly rates, what a regular claim would pay now,
// and the regular, five-hour energy and five-hour video claim buttons with the claims left.
#include <string>

#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace meta_screens {

class MainPatrolWindow final : public battle::CanvasGroupWindow {
  public:
    // The energy a five-hour energy claim costs.
    static constexpr int EnergyPrice = 15;
    // The face of a claim that cannot be taken now (white labels stay at 5:1); the button still
    // takes the press, which the patrol answers with the reason.
    static constexpr engine::Color UnavailableColor{0.36f, 0.38f, 0.37f, 1.0f};

    struct Widgets {
        engine::Button* closeButton = nullptr;
        engine::Button* takeButton = nullptr;
        engine::Button* takeButton5H = nullptr;
        engine::Text* energyPrice = nullptr;
        engine::Button* takeButtonADS = nullptr;
        engine::Text* patrolTime = nullptr;
        engine::Text* goldInHour = nullptr;
        engine::Text* expInHour = nullptr;
        engine::Text* gold = nullptr;
        engine::Text* exp = nullptr;
        engine::Text* scroll = nullptr;
        engine::Text* part = nullptr;
        engine::Text* energyPatrolCount = nullptr;
        engine::Text* patrolAdCount = nullptr;
        engine::GameObject* goldGroup = nullptr;
        engine::GameObject* expGroup = nullptr;
        engine::GameObject* scrollGroup = nullptr;
        engine::GameObject* partGroup = nullptr;
        engine::GameObject* littlePatrolTime = nullptr;
    };

    void SetWidgets(const Widgets& widgets);
    // The localised text after each hourly rate.
    // The rate lines' texts, "{0}" where the amount goes: "{0} gold per hour".
    void SetRateTexts(std::string goldPerHour, std::string expPerHour) {
        _goldPerHour = std::move(goldPerHour);
        _expPerHour = std::move(expPerHour);
    }

    void SetPatrolRewardView(int goldInHour, int expInHour, int gold, int exp, int scroll, int part,
                             int energyPatrolCount, int patrolAdCount);
    void SetTime(std::string text);
    void UpdateTakeButton(bool interactable);

    engine::Event<> OnCloseClicked;
    engine::Event<> OnTakeClicked;
    engine::Event<> OnTakeClicked_5H;
    engine::Event<> OnShowAdClicked;

    const Widgets& GetWidgets() const { return _widgets; }

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    void CloseClicked() { OnCloseClicked.Invoke(); }
    void TakeClicked();
    void Take5HClicked() { OnTakeClicked_5H.Invoke(); }
    void ShowAdClicked() { OnShowAdClicked.Invoke(); }

    Widgets _widgets;
    std::string _goldPerHour;
    std::string _expPerHour;
    engine::Color _take5HColor{0, 0, 0, 0};  // the faces as built
    engine::Color _takeAdColor{0, 0, 0, 0};
};

}  // namespace meta_screens
