#pragma once
// Stacks the active children of its object in a column or a row, in sibling order, and
// (by default) sizes the object to fit them, so a scroll list's items get positions.
// Layout is not automatic: call Rebuild() after adding, removing or resizing items.
#include "engine/scene/GameObject.h"

namespace engine {

enum class LayoutAxis { Vertical, Horizontal };

struct LayoutPadding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup final : public ClonableComponent<LayoutGroup> {
  public:
    LayoutGroup() { SetReceivesFrameCallbacks(false); }

    LayoutAxis Axis() const { return _axis; }
    void SetAxis(LayoutAxis axis) { _axis = axis; }
    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { _spacing = spacing; }
    LayoutPadding Padding() const { return _padding; }
    void SetPadding(LayoutPadding padding) { _padding = padding; }
    // Resize the object along the axis to the stacked extent.
    bool IsFitContent() const { return _fitContent; }
    void SetFitContent(bool fit) { _fitContent = fit; }

    // Pins each active child with a RectTransform to the upper-left corner (keeping its
    // current size) and places it after the previous one: downwards for a column,
    // rightwards for a row.
    void Rebuild();

  private:
    LayoutAxis _axis = LayoutAxis::Vertical;
    float _spacing = 0.0f;
    LayoutPadding _padding;
    bool _fitContent = true;
};

}  // namespace engine
