#include "play/devtools/SimBot.h"

#include <algorithm>
#include <cmath>

#include "battle/bosses/BossController.h"
#include "battle/bosses/IBoss.h"
#include "battle/drops/DropController.h"
#include "battle/drops/DropViews.h"
#include "battle/drops/ExpDropItem.h"
#include "battle/monsters/IMonster.h"
#include "battle/monsters/MonsterView.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/PlayerController.h"
#include "container/Container.h"
#include "core/GlobalTimer.h"
#include "engine/input/Joystick.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "play/chests/BossChestRewardWindow.h"
#include "play/chests/ChestController.h"
#include "play/chests/ChestRewardMediator.h"
#include "play/chests/IChest.h"
#include "play/pause/BattleTutorialWindow.h"
#include "play/pause/LevelUpWindow.h"
#include "play/pause/PauseMediator.h"
#include "play/pause/PauseWindow.h"
#include "play/rewards/CompleteWindow.h"
#include "skills/registry/IPlayerSkill.h"

namespace battle {
namespace {

// Higher is better: evolutions, then attacks (owned before new), then passives, then the
// one-off infinity skills.
int Priority(const skills::IPlayerSkill& skill) {
    if (skill.IsEvolutionSkill()) return 5;
    if (skill.CanEvolve()) return skill.SkillLevel() > 0 ? 4 : 3;
    if (!skill.IsInfinity()) return skill.SkillLevel() > 0 ? 2 : 1;
    return 0;
}

bool Clickable(const engine::Button* button) {
    return button && button->CanBeClicked();
}

float FlatSqrDistance(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

}  // namespace

SimBot::SimBot(olm::quillon::Container& container, engine::Joystick& joystick)
    : _objects(container.GetEngineObjectContainer()),
      _joystick(joystick),
      _player(container.Resolve<PlayerController>()),
      _monsters(container.Resolve<MonstersController>()),
      _drops(container.Resolve<DropController>()),
      _chests(container.Resolve<ChestController>()),
      _pauseMediator(container.Resolve<skills::PauseMediator>()),
      _chestRewards(container.Resolve<ChestRewardMediator>()),
      _bosses(container.Resolve<BossController>()),
      _timer(container.Resolve<core::GlobalTimer>()),
      _hazards(_bosses, &joystick.GetScene()) {
    if (_pauseMediator) _pauseMediator->OnSkillChoosed.Add<&SimBot::SkillChoosed>(this);
    if (_chestRewards) _chestRewards->OnSkillsGranted.Add<&SimBot::ChestOpened>(this);
}

SimBot::~SimBot() {
    if (_pauseMediator) _pauseMediator->OnSkillChoosed.Remove<&SimBot::SkillChoosed>(this);
    if (_chestRewards) _chestRewards->OnSkillsGranted.Remove<&SimBot::ChestOpened>(this);
}

void SimBot::SkillChoosed(skills::IPlayerSkill* skill) {
    if (skill) _skillsTaken.emplace_back(skills::ToString(skill->PlayerSkillKey()));
}

void SimBot::ChestOpened(const std::vector<skills::IPlayerSkill*>& granted) {
    for (skills::IPlayerSkill* skill : granted)
        if (skill) _skillsTaken.emplace_back(skills::ToString(skill->PlayerSkillKey()));
}

int SimBot::ChooseSlot(skills::IPlayerSkill* const offer[3]) {
    int best = -1;
    for (int i = 0; i < 3; ++i) {
        if (!offer[i]) continue;
        if (best < 0 || Priority(*offer[i]) > Priority(*offer[best])) best = i;
    }
    return best;
}

void SimBot::Frame() {
    if (AnswerWindows()) {
        _joystick.SetInput(0.0f, 0.0f);
        _sinceDecision = DecisionInterval;
        return;
    }
    // Like a player, it holds the stick between decisions.
    if (++_sinceDecision < DecisionInterval) return;
    _sinceDecision = 0;
    Steer();
}

bool SimBot::AnswerWindows() {
    // A chest first: its state may have replaced a level-up whose window still shows.
    BossChestRewardWindow* chest = nullptr;
    if (_objects.TryGetObject(chest) && chest->IsShown()) {
        if (Clickable(chest->OpenButton)) {
            chest->OpenButton->Click();
        } else if (Clickable(chest->CloseButton)) {
            chest->CloseButton->Click();
        }
        return true;
    }
    skills::LevelUpWindow* levelUp = nullptr;
    // Only while the level-up holds the clock: a window left over by a state that was replaced
    // (a chest opened in the level-up's frame) takes no choice.
    if (_objects.TryGetObject(levelUp) && levelUp->IsShown() && _timer && _timer->IsPaused()) {
        skills::IPlayerSkill* offer[3] = {levelUp->OfferedSkill(0), levelUp->OfferedSkill(1),
                                          levelUp->OfferedSkill(2)};
        const int slot = ChooseSlot(offer);
        engine::Button* button = slot >= 0 ? levelUp->Slot(slot).SkillButton : nullptr;
        if (Clickable(button)) button->Click();
        return true;
    }
    skills::BattleTutorialWindow* tutorial = nullptr;
    if (_objects.TryGetObject(tutorial) && tutorial->IsShown()) {
        if (Clickable(tutorial->GetButton())) tutorial->GetButton()->Click();
        return true;
    }
    skills::PauseWindow* pause = nullptr;
    if (_objects.TryGetObject(pause) && pause->IsShown()) {
        if (Clickable(pause->ContinueButton())) pause->ContinueButton()->Click();
        return true;
    }
    CompleteWindow* result = nullptr;
    if (_objects.TryGetObject(result) && result->IsShown()) {
        if (_acceptResults && Clickable(result->OkButton())) result->OkButton()->Click();
        return true;
    }
    return false;
}

bool SimBot::BossPoint(engine::Vector3& point) const {
    IBoss* boss = _bosses ? _bosses->GetBoss() : nullptr;
    MonsterView* view = boss && !boss->IsDead() ? boss->GetMonsterView() : nullptr;
    if (!view) return false;
    point = view->GetTransform().Position();
    return true;
}

bool SimBot::PickTarget(engine::Vector3 hero, engine::Vector3& target) {
    // Nearest first; only as many are checked for danger as it takes, so a map full of gems
    // costs a sort of the gems rather than a walk over the monsters for each.
    _candidates.clear();
    auto consider = [&](engine::Vector3 point) {
        const float d = FlatSqrDistance(point, hero);
        if (d < PickupRadius * PickupRadius)
            _candidates.push_back({d, static_cast<int>(_candidates.size()), point});
    };
    if (_chests)
        for (IChest* chest : _chests->GetSpawnedChests()) consider(chest->GetPosition());
    if (_drops)
        for (const DropController::GroundGem& gem : _drops->GetGroundGems())
            if (gem.view.Get()) consider(gem.point);
    // Taken off a heap, nearest first, only until one is safe: the same one a full sort gives
    // (the found order breaks ties), for the cost of the few taken. The monsters are put in
    // cells around the hero once, so each pickup asks its neighbourhood, not every monster.
    auto further = [](const Pickup& a, const Pickup& b) {
        return a.distance > b.distance || (a.distance == b.distance && a.order > b.order);
    };
    std::make_heap(_candidates.begin(), _candidates.end(), further);
    if (!_candidates.empty()) _danger.Build(hero, PickupRadius, DangerRadius, _monsterPoints);
    for (auto end = _candidates.end(); end != _candidates.begin(); --end) {
        std::pop_heap(_candidates.begin(), end, further);
        const Pickup& pickup = *(end - 1);
        if (_danger.AnyWithin(pickup.point)) continue;
        target = pickup.point;
        return true;
    }
    return false;
}

void SimBot::Steer() {
    engine::Transform* heroTransform = _player ? _player->GetPlayerPosition() : nullptr;
    if (!heroTransform || !_monsters) {
        _joystick.SetInput(0.0f, 0.0f);
        return;
    }
    const engine::Vector3 hero = heroTransform->Position();
    // The monsters that matter, as unit directions with their weight (nearer weighs more).
    _near.clear();
    _monsterPoints.clear();
    for (IMonster* monster : _monsters->GetSpawnedMonstersBase().Monsters())
        if (MonsterView* view = monster->GetMonsterView())
            _monsterPoints.push_back(view->GetTransform().Position());
    const float flee = FleeRadius * FleeRadius;
    for (const engine::Vector3& at : _monsterPoints) {
        const float d2 = FlatSqrDistance(at, hero);
        if (d2 >= flee) continue;
        const float d = std::sqrt(d2) + 0.25f;
        _near.push_back({(at.x - hero.x) / d, (at.z - hero.z) / d, 1.0f / (d * d)});
    }
    engine::Vector3 target;
    bool hasTarget = PickTarget(hero, target);
    // With nothing to pick up, a boss far off is walked to: it is only beaten within range.
    if (!hasTarget && BossPoint(target))
        hasTarget = FlatSqrDistance(target, hero) > EngageRadius * EngageRadius;
    const std::vector<SimBotHazards::Zone>& zones = _hazards.Gather();
    if (_near.empty() && !hasTarget && zones.empty()) {
        _joystick.SetInput(0.0f, 0.0f);
        return;
    }
    float targetX = 0.0f;
    float targetZ = 0.0f;
    if (hasTarget) {
        const float tx = target.x - hero.x;
        const float tz = target.z - hero.z;
        const float length = std::sqrt(tx * tx + tz * tz);
        if (length > 1e-4f) {
            targetX = tx / length;
            targetZ = tz / length;
        }
    }
    // The heading with the least danger ahead, the chosen pickup pulling a little.
    float bestScore = 0.0f;
    float bestX = 0.0f;
    float bestZ = 0.0f;
    for (int k = 0; k < Headings; ++k) {
        const float angle = 6.2831853f * static_cast<float>(k) / static_cast<float>(Headings);
        const float x = std::cos(angle);
        const float z = std::sin(angle);
        float score = 0.0f;
        for (const Threat& t : _near) {
            const float ahead = x * t.x + z * t.z;
            if (ahead > -0.2f) score += (ahead + 0.2f) * (ahead + 0.2f) * t.weight;
        }
        score -= PickupWeight * (x * targetX + z * targetZ);
        if (!zones.empty())
            score += HazardWeight * (SimBotHazards::Depth(zones, hero.x + x * HazardStep,
                                                          hero.z + z * HazardStep) +
                                     SimBotHazards::Depth(zones, hero.x + 2.0f * x * HazardStep,
                                                          hero.z + 2.0f * z * HazardStep));
        if (k == 0 || score < bestScore) {
            bestScore = score;
            bestX = x;
            bestZ = z;
        }
    }
    _joystick.SetInput(bestX, bestZ);
}

}  // namespace battle
