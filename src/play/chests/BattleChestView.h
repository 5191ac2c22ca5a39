#pragma once
// The view of a battle chest: opening shows the prop of the rolled result (gold, food, magnet or
// bomb) until the view goes back to the pool.
#include <memory>
#include <vector>

#include "play/chests/ChestView.h"

namespace engine {
class CloneMap;
class GameObject;
}  // namespace engine

namespace battle {

class BattleChestView final : public ChestView {
  public:
    static constexpr int PropCount = 4;  // by result index: gold, food, magnet, bomb

    BattleChestView() = default;
    BattleChestView(const BattleChestView& other) : ChestView(other), Props(other.Props) {}

    std::vector<engine::GameObject*> Props;  // children, inactive until their result comes

    // "Open", prop `index` on; 3 s later the prop goes off and the view back to the pool. An
    // index without a prop plays the opening alone.
    void Open(int index);

  protected:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<BattleChestView>(*this);
    }
    void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace battle
