#pragma once
// The rating (endless) dungeon: the player's rank and best wave, the ticket count, the start
// button (usable only with a ticket) and the button that opens the rating table.
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
class Localization;
class Text;
}  // namespace engine

namespace meta_screens {

class RatingDungeonsWindow final : public battle::CanvasGroupWindow {
  public:
    // Shown for a player without a rank.
    static constexpr const char* NoRank = "----";
    static constexpr const char* MaxWaveTerm = "Dungeons/MaxWaveFull";

    struct Widgets {
        engine::Button* ratingStartButton = nullptr;
        engine::Button* ratingInfoButton = nullptr;
        engine::Text* textRaiting = nullptr;
        engine::Text* textMaxWave = nullptr;
        engine::Text* ticketsCount = nullptr;
    };

    void SetWidgets(const Widgets& widgets);
    // Translates the best-wave label; without it the term itself is shown.
    void SetLocalization(const engine::Localization* localization) { _localization = localization; }

    engine::Event<> OnRatingStartClicked;
    engine::Event<> OnRatingInfoClicked;

    // White and a usable start with a ticket; red and a disabled start without.
    void SetTicketsInfo(int ticketsCount);

    engine::Button* RatingStartButton() const { return _ratingStartButton.Get(); }
    engine::Button* RatingInfoButton() const { return _ratingInfoButton.Get(); }
    engine::Text* TextRaiting() const { return _textRaiting.Get(); }
    engine::Text* TextMaxWave() const { return _textMaxWave.Get(); }
    engine::Text* TicketsCount() const { return _ticketsCount.Get(); }

    void SubscribeTutorial() override;
    void UnsubscribeTutorial() override;

  protected:
    // Rank and best wave, read through the currency validator.
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    void StartClicked() { OnRatingStartClicked.Invoke(); }
    void InfoClicked() { OnRatingInfoClicked.Invoke(); }
    void StartTutorialStep() { Tutorial(); }

    engine::Handle<engine::Button> _ratingStartButton;
    engine::Handle<engine::Button> _ratingInfoButton;
    engine::Handle<engine::Text> _textRaiting;
    engine::Handle<engine::Text> _textMaxWave;
    engine::Handle<engine::Text> _ticketsCount;
    const engine::Localization* _localization = nullptr;
};

}  // namespace meta_screens
