#pragma once
// Which look draws which scene object, found from what the engine holds: the object's name
// (exact, then name fragments), its layer, and for monsters the kind's type and speed type.
// A new view appears without code changes through the fragment and layer rules.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Look.h"
#include "battle/monsters/MonsterTypes.h"

namespace battle {
class MonsterKindSet;
}

namespace frontend {

class LookTable {
  public:
    // The looks of every view the game builds, with fallbacks for the layers of the battle.
    static LookTable Default();

    // The body mesh tells the monster type apart; build, gait and colour the speed type; a
    // ring and a crown the mini-boss (silver) and the boss (gold); size comes from the body
    // volume, a boss's a size up.
    static Look MonsterLook(battle::MonsterType type, battle::MonsterSpeedType speed, bool miniBoss,
                            bool boss);
    // One exact rule per monster kind; kinds whose key ends in "Boss" are bosses, named
    // over their heads after the key.
    void AddMonsterKinds(const battle::MonsterKindSet& kinds);
    // "ElderTreantBoss" is "Elder Treant".
    static std::string TitleOf(std::string_view key);

    void SetExact(std::string name, const Look& look);
    // Fragment rules are tried in the order they were added, after the exact names.
    void AddFragment(std::string fragment, const Look& look);
    void SetLayerFallback(int layer, const Look& look);
    // Objects of this layer and their children are never drawn.
    void HideLayer(int layer) { SetLayerFallback(layer, Hidden()); }
    // Used for any other object carrying a sphere volume, so unknown views still show.
    void SetVolumeFallback(const Look& look) { _volumeFallback = look; }
    const Look& VolumeFallback() const { return _volumeFallback; }

    // The rule for an object; nullptr when none applies (its children are looked at).
    const Look* Find(std::string_view name, int layer) const;

    // A look that draws nothing and hides its subtree.
    static Look Hidden() { return Look{}; }
    static bool IsHidden(const Look& look) { return look.partCount == 0 && !look.drawChildren; }

  private:
    struct Fragment {
        std::string text;
        Look look;
    };
    std::map<std::string, Look, std::less<>> _exact;
    std::vector<Fragment> _fragments;
    std::map<int, Look> _layers;
    Look _volumeFallback;
    // The looks' titles point here; a deque keeps them in place as it grows, and copies of
    // the table share it.
    std::shared_ptr<std::deque<std::string>> _titles = std::make_shared<std::deque<std::string>>();
};

}  // namespace frontend
