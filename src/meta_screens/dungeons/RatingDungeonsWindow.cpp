/*
 * Fills the rating dungeon window and forwards its button clicks as the window's own events. Rank
 * and best wave are read when the window initializes, while the ticket count is pushed in from
 * outside and also decides whether start can be pressed. Widgets are held through handles and
 * checked at each use, so a missing one only skips its own part.
 */
#include "meta_screens/dungeons/RatingDungeonsWindow.h"

#include <string>
#include <utility>

#include "economy/bank/CurrencyValidator.h"
#include "engine/localization/Localization.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace meta_screens {
namespace {
constexpr engine::Color NoTickets{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

void RatingDungeonsWindow::SetWidgets(const Widgets& widgets) {
    _ratingStartButton = widgets.ratingStartButton;
    _ratingInfoButton = widgets.ratingInfoButton;
    _textRaiting = widgets.textRaiting;
    _textMaxWave = widgets.textMaxWave;
    _ticketsCount = widgets.ticketsCount;
}

void RatingDungeonsWindow::Initialize() {
    // The validator may be absent; rank then falls back to the placeholder and the wave number
    // stays blank.
    const economy::CurrencyValidator* validator = economy::CurrencyValidator::Instance();
    if (engine::Text* rank = _textRaiting.Get()) {
        std::string text = validator ? validator->CurrentRaitingEndless() : std::string();
        // An empty rank string counts as no rank and shows "----".
        rank->SetText(text.empty() ? std::string(NoRank) : std::move(text));
    }
    if (engine::Text* maxWave = _textMaxWave.Get()) {
        const std::string label =
            _localization ? _localization->Translate(MaxWaveTerm) : std::string(MaxWaveTerm);
        // With a label "Best wave" and a value "12" the text becomes "Best wave 12".
        maxWave->SetText(label + " " +
                         (validator ? validator->CurrentMaxWaveRaitingEndless() : std::string()));
    }
}

void RatingDungeonsWindow::SetTicketsInfo(int ticketsCount) {
    // Zero or a negative count means no ticket: 0 gives a red "0" and a disabled start, 1 a white
    // "1" and an enabled one.
    const bool hasTicket = ticketsCount > 0;
    if (engine::Text* count = _ticketsCount.Get()) {
        count->SetText(std::to_string(ticketsCount));
        count->SetColor(hasTicket ? engine::Color::White() : NoTickets);
    }
    if (engine::Button* start = _ratingStartButton.Get()) start->SetInteractable(hasTicket);
}

void RatingDungeonsWindow::Subscribe() {
    if (engine::Button* start = _ratingStartButton.Get()) {
        // Remove first, so subscribing twice still gives one call per click.
        start->OnClick.Remove<&RatingDungeonsWindow::StartClicked>(this);
        start->OnClick.Add<&RatingDungeonsWindow::StartClicked>(this);
    }
    if (engine::Button* info = _ratingInfoButton.Get()) {
        info->OnClick.Remove<&RatingDungeonsWindow::InfoClicked>(this);
        info->OnClick.Add<&RatingDungeonsWindow::InfoClicked>(this);
    }
}

void RatingDungeonsWindow::Unsubscribe() {
    if (engine::Button* start = _ratingStartButton.Get())
        start->OnClick.Remove<&RatingDungeonsWindow::StartClicked>(this);
    if (engine::Button* info = _ratingInfoButton.Get())
        info->OnClick.Remove<&RatingDungeonsWindow::InfoClicked>(this);
}

// The tutorial handler is separate from StartClicked, so it can be added and removed without
// touching the normal start click.
void RatingDungeonsWindow::SubscribeTutorial() {
    if (engine::Button* start = _ratingStartButton.Get()) {
        start->OnClick.Remove<&RatingDungeonsWindow::StartTutorialStep>(this);
        start->OnClick.Add<&RatingDungeonsWindow::StartTutorialStep>(this);
    }
}

void RatingDungeonsWindow::UnsubscribeTutorial() {
    if (engine::Button* start = _ratingStartButton.Get())
        start->OnClick.Remove<&RatingDungeonsWindow::StartTutorialStep>(this);
}

}  // namespace meta_screens
