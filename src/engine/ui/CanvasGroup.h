#pragma once
// Fades and locks a whole UI subtree: its alpha multiplies down the hierarchy, and a group
// that is not interactable or does not block raycasts switches that off for everything below.
#include "engine/scene/GameObject.h"

namespace engine {

// What the groups above an element add up to.
struct CanvasGroupState {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};

class CanvasGroup final : public ClonableComponent<CanvasGroup> {
  public:
    CanvasGroup() { SetReceivesFrameCallbacks(false); }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool IsBlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }
    // When set, the groups above this one do not count for its subtree.
    bool IsIgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool ignore) { _ignoreParentGroups = ignore; }

    // This group on top of what its parents gave; for walks going down the tree.
    CanvasGroupState Apply(const CanvasGroupState& parent) const;
    // Every enabled group on the object and its ancestors; O(depth).
    static CanvasGroupState Resolve(const GameObject& object);

  private:
    float _alpha = 1.0f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

}  // namespace engine
