#pragma once
// The view of a boss or mini-boss chest, left at the boss's body; opening plays on its animator.
#include <memory>

#include "play/chests/ChestView.h"

namespace battle {

class BossChestView final : public ChestView {
  public:
    BossChestView() = default;
    BossChestView(const BossChestView& other) : ChestView(other) {}

    // "Open"; 3 s later the view goes back to the pool.
    void Open() {
        PlayOpen();
        ReturnLater({});
    }

  protected:
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<BossChestView>(*this);
    }
};

}  // namespace battle
