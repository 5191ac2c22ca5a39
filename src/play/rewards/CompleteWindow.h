#pragma once
// The battle's result window: a victory or defeat plate (colour, icon and title), the chapter,
// wave, best wave, time survived and kills, the reward cards revealed one by one (experience,
// gold, then one per resource), the table of damage per skill, and the OK button.
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "play/rewards/DamageShares.h"
#include "play/rewards/RewardController.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace battle {

class DamageTableView;
class RewardItemInfo;

class CompleteWindow final : public CanvasGroupWindow {
  public:
    static constexpr float CardInterval = 0.3f;  // real seconds between two cards
    static constexpr int CardsPerRow = 6;
    static constexpr float CardStep = 165.0f;  // canvas units between card centres
    static constexpr int InitialCardPool = 8;

    struct Widgets {
        engine::GameObject* winPlate = nullptr;
        engine::GameObject* defeatPlate = nullptr;
        engine::Text* chapterText = nullptr;
        engine::Text* timeText = nullptr;
        DamageTableView* damageTable = nullptr;
        engine::Text* waveText = nullptr;
        engine::Text* bestWaveText = nullptr;
        engine::Text* killsText = nullptr;
        engine::Transform* cardParent = nullptr;
        RewardItemInfo* cardTemplate = nullptr;
        engine::Button* okButton = nullptr;
        std::string expIcon;
        std::string goldIcon;
    };

    void SetWidgets(const Widgets& widgets);

    // Forgets the previous cards; the reveal shows these values.
    void SetWindowInfo(bool isWin, int wave, int bestWave, int kills, int exp, int gold,
                       const std::vector<RewardResource>& rewardResources);
    // What the battle came to besides the rewards: the chapter's title line, the seconds of
    // battle time survived and the damage table's rows.
    void SetStory(const std::string& chapterTitle, int secondsSurvived,
                  const std::vector<DamageShareRow>& damage);
    // "mm:ss", and "h:mm:ss" from an hour up.
    static std::string SurvivedTime(int seconds);
    // Kills any running reveal, then lays one card every CardInterval real seconds.
    void StartReveal();
    // Ends the reveal and returns every card to the pool.
    void ClearCards();

    engine::Event<> OnOkClicked;
    engine::Event<const economy::IResource&> OnResourceClicked;

    const std::vector<RewardItemInfo*>& ShownCards() const { return _shownCards; }
    // Cards still to come: experience, gold and the resources.
    int CardCount() const { return 2 + static_cast<int>(_incomingResources.size()); }
    bool IsRevealing() const { return _reveal.IsActive(); }
    engine::GameObject* WinPlate() const { return _winPlate.Get(); }
    engine::GameObject* DefeatPlate() const { return _defeatPlate.Get(); }
    engine::Text* ChapterText() const { return _chapterText.Get(); }
    engine::Text* TimeText() const { return _timeText.Get(); }
    DamageTableView* DamageTable() const { return _damageTable.Get(); }
    engine::Text* WaveText() const { return _waveText.Get(); }
    engine::Text* BestWaveText() const { return _bestWaveText.Get(); }
    engine::Text* KillsText() const { return _killsText.Get(); }
    engine::Button* OkButton() const { return _okButton.Get(); }

  protected:
    void Subscribe() override;
    void Unsubscribe() override;
    // A hidden window keeps no pointers to the battle's resources.
    void OnDispose() override { _incomingResources.clear(); }

  private:
    void OkClicked() { OnOkClicked.Invoke(); }
    void ResourceClicked(const economy::IResource& resource) { OnResourceClicked.Invoke(resource); }
    // Card `index` of the reveal order.
    void ShowCard(int index);
    void KillReveal();

    engine::Handle<engine::GameObject> _winPlate;
    engine::Handle<engine::GameObject> _defeatPlate;
    engine::Handle<engine::Text> _chapterText;
    engine::Handle<engine::Text> _timeText;
    engine::Handle<DamageTableView> _damageTable;
    engine::Handle<engine::Text> _waveText;
    engine::Handle<engine::Text> _bestWaveText;
    engine::Handle<engine::Text> _killsText;
    engine::Handle<engine::Transform> _cardParent;
    engine::Handle<RewardItemInfo> _cardTemplate;
    engine::Handle<engine::Button> _okButton;
    std::string _expIcon;
    std::string _goldIcon;

    std::vector<RewardItemInfo*> _shownCards;
    engine::SequenceHandle _reveal;
    std::vector<RewardResource> _incomingResources;
    int _expValue = 0;
    int _goldValue = 0;
};

}  // namespace battle
