/*
 * Shows a battle's result and deals out its reward cards over time. SetWidgets comes first, then
 * SetWindowInfo stores the rewards, and StartReveal schedules one ShowCard call per card from what
 * is stored, so the values must be set before the reveal starts. Cards come from a pool;
 * _shownCards holds those on screen, gives the next card its place in the grid, and tells
 * ClearCards what to return.
 */
#include "play/rewards/CompleteWindow.h"

#include "core/FormatNumsHelper.h"
#include "core/ObjectPoolExtensions.h"
#include "economy/items/IResource.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/rewards/DamageTableView.h"
#include "play/rewards/RewardItemInfo.h"
#include "ui/HudFormat.h"

namespace battle {

void CompleteWindow::SetWidgets(const Widgets& widgets) {
    _winPlate = widgets.winPlate;
    _defeatPlate = widgets.defeatPlate;
    _chapterText = widgets.chapterText;
    _timeText = widgets.timeText;
    _damageTable = widgets.damageTable;
    _waveText = widgets.waveText;
    _bestWaveText = widgets.bestWaveText;
    _killsText = widgets.killsText;
    _cardParent = widgets.cardParent;
    _cardTemplate = widgets.cardTemplate;
    _okButton = widgets.okButton;
    _expIcon = widgets.expIcon;
    _goldIcon = widgets.goldIcon;
}

void CompleteWindow::SetWindowInfo(bool isWin, int wave, int bestWave, int kills, int exp, int gold,
                                   const std::vector<RewardResource>& rewardResources) {
    // Cards of an earlier result would stay on screen among the new ones.
    ClearCards();
    if (engine::GameObject* plate = _winPlate.Get()) plate->SetActive(isWin);
    if (engine::GameObject* plate = _defeatPlate.Get()) plate->SetActive(!isWin);
    if (engine::Text* text = _waveText.Get()) text->SetText(HudFormat::Thousands(wave));
    if (engine::Text* text = _bestWaveText.Get()) text->SetText(HudFormat::Thousands(bestWave));
    if (engine::Text* text = _killsText.Get()) text->SetText(HudFormat::Thousands(kills));
    // Only stored here; the amounts become text when ShowCard lays the matching card.
    _expValue = exp;
    _goldValue = gold;
    _incomingResources = rewardResources;
}

void CompleteWindow::SetStory(const std::string& chapterTitle, int secondsSurvived,
                              const std::vector<DamageShareRow>& damage) {
    if (engine::Text* text = _chapterText.Get()) text->SetText(chapterTitle);
    if (engine::Text* text = _timeText.Get()) text->SetText(SurvivedTime(secondsSurvived));
    if (DamageTableView* table = _damageTable.Get()) table->SetRows(damage);
}

std::string CompleteWindow::SurvivedTime(int seconds) {
    // 3599 seconds still take the short form; 3725 give 1 hour and a remainder of 125 seconds, so
    // "1:02:05".
    if (seconds < 3600) return HudFormat::PlayTime(seconds);
    return std::to_string(seconds / 3600) + ":" + HudFormat::PlayTime(seconds % 3600);
}

void CompleteWindow::StartReveal() {
    KillReveal();
    const int count = CardCount();
    engine::Scene& scene = GetScene();
    // Without an engine there are no tweens to wait on, so all cards are laid at once.
    if (!scene.HasEngine()) {
        for (int i = 0; i < count; ++i) ShowCard(i);
        return;
    }
    engine::Sequence& reveal = scene.GetEngine().GetTweens().CreateSequence();
    for (int i = 0; i < count; ++i) {
        // The wait comes before each card, the first included: with two resources there are four
        // cards, at 0.3, 0.6, 0.9 and 1.2 seconds.
        reveal.AppendInterval(CardInterval);
        reveal.AppendCallback([this, i] { ShowCard(i); });
    }
    // Real time: the result shows whatever the time scale was left at.
    reveal.SetUpdate(true).SetTarget(*this);
    _reveal = reveal;
}

// The index must be below CardCount(): 0 is experience, 1 is gold, and from 2 on it points into
// the stored resources, so 2 is the first of them. Only resource cards carry a resource and report
// clicks.
void CompleteWindow::ShowCard(int index) {
    RewardItemInfo* prefab = _cardTemplate.Get();
    engine::Transform* parent = _cardParent.Get();
    if (!prefab || !parent) return;
    core::ObjectPoolExtensions::CreatePool(*prefab, InitialCardPool);
    RewardItemInfo* card = core::ObjectPoolExtensions::Spawn(*prefab, parent);
    if (!card) return;
    if (index == 0) {
        card->SetInfo(_expIcon, core::FormatNumsHelper::FormatNums(_expValue), nullptr);
    } else if (index == 1) {
        card->SetInfo(_goldIcon, core::FormatNumsHelper::FormatNums(_goldValue), nullptr);
    } else {
        const RewardResource& reward = _incomingResources[static_cast<std::size_t>(index - 2)];
        card->SetInfo(reward.Resource->ItemIcon(),
                      core::FormatNumsHelper::FormatNums(reward.Amount), reward.Resource);
        card->OnResourceClicked.Add<&CompleteWindow::ResourceClicked>(this);
    }
    // A grid of rows from the top of the card area, centred.
    if (auto* rect = card->GetGameObject().GetComponent<engine::RectTransform>()) {
        // The place comes from the cards already laid, not from the index, so a card that could
        // not be spawned leaves no hole.
        const int slot = static_cast<int>(_shownCards.size());
        const int column = slot % CardsPerRow;
        const int row = slot / CardsPerRow;
        // Column 0 lies at -2.5 steps, or -412.5, and column 5 at 412.5. The seventh card has slot
        // 6, so it starts row 1 at x -412.5 and y -247.5; the half step in y keeps the top row's
        // centres 82.5 below the upper edge.
        const float x = (static_cast<float>(column) - (CardsPerRow - 1) * 0.5f) * CardStep;
        rect->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        rect->SetAnchoredPosition({x, -CardStep * 0.5f - static_cast<float>(row) * CardStep});
    }
    _shownCards.push_back(card);
}

void CompleteWindow::ClearCards() {
    // Stopped first, or a pending callback could lay another card after the list was emptied.
    KillReveal();
    for (RewardItemInfo* card : _shownCards) {
        // Unsubscribed before going back to the pool, since the same card may be spawned next for
        // experience or gold, which must not report resource clicks.
        card->OnResourceClicked.Remove<&CompleteWindow::ResourceClicked>(this);
        card->Clear();
        core::ObjectPoolExtensions::Recycle(card);
    }
    _shownCards.clear();
}

void CompleteWindow::KillReveal() {
    _reveal.Kill();
}

void CompleteWindow::Subscribe() {
    if (engine::Button* button = _okButton.Get())
        button->OnClick.Add<&CompleteWindow::OkClicked>(this);
}

void CompleteWindow::Unsubscribe() {
    if (engine::Button* button = _okButton.Get())
        button->OnClick.Remove<&CompleteWindow::OkClicked>(this);
}

}  // namespace battle
