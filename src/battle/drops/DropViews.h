#pragma once
// The three pickup views: the experience gem (one template per size tier), food and magnet.
// They differ only in the event a pick raises.
#include <memory>

#include "battle/drops/DropView.h"
#include "engine/event/Event.h"

namespace battle {

class DropExpView final : public DropView {
  public:
    DropExpView() = default;
    DropExpView(const DropExpView& other) : DropView(other) {}

    engine::Event<> OnExpViewPicked;

  protected:
    void RaisePicked() override { OnExpViewPicked.Invoke(); }
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DropExpView>(*this);
    }
};

class DropFoodView final : public DropView {
  public:
    DropFoodView() = default;
    DropFoodView(const DropFoodView& other) : DropView(other) {}

    engine::Event<> OnDropPicked;

  protected:
    void RaisePicked() override { OnDropPicked.Invoke(); }
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DropFoodView>(*this);
    }
};

class DropMagnetView final : public DropView {
  public:
    DropMagnetView() = default;
    DropMagnetView(const DropMagnetView& other) : DropView(other) {}

    engine::Event<> OnDropPicked;

  protected:
    void RaisePicked() override { OnDropPicked.Invoke(); }
    std::unique_ptr<engine::Component> Clone() const override {
        return std::make_unique<DropMagnetView>(*this);
    }
};

}  // namespace battle
