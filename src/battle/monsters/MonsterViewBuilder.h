#pragma once
// Builds the monster view templates of the monster kinds under the scene's asset root and
// binds each kind's MonsterView. A kind's look is its optional "Look" object in
// content/MonsterKinds.json: "BodyRadius" (> 0, default 0.5), "ArrowHeight" (>= 0, default 1)
// and "MiniBoss" (a MiniBossView, default false).
#include <string>

#include "battle/chapters/MonsterKindSet.h"

namespace content {
class ConfigReader;
}
namespace engine {
class Scene;
}

namespace battle {

class MonsterView;

class MonsterViewBuilder {
  public:
    struct Look {
        float BodyRadius = 0.5f;
        float ArrowHeight = 1.0f;
        bool MiniBoss = false;
    };

    // Reads every kind's "Look" from the file MonsterKindSet::Load read, builds one template
    // per kind and binds it. False with the reader's error on a bad look (nothing is bound).
    static bool BuildAll(content::ConfigReader& reader, const MonsterKindSet& kinds,
                         engine::Scene& scene);
    // One template: root with body sphere trigger, animator child, "PositionForArrow" child.
    static MonsterView& Build(engine::Scene& scene, const std::string& name, const Look& look);
};

}  // namespace battle
