/*
 * Holds an object's components and spreads activity changes down the tree. An object is active in
 * hierarchy when its own flag is set and its parent, if it has one, is active too. SetActive
 * changes the flag; RefreshActiveInHierarchy then works out the result, tells the components and
 * descends to the children.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : Object(std::move(name)), _scene(&scene) {
    Attach(std::make_unique<Transform>(), false);
}

// Components go before the transform that their callbacks may still read.
GameObject::~GameObject() {
    while (_components.size() > 1) _components.pop_back();
}

void GameObject::Attach(std::unique_ptr<Component> component, bool runCallbacks) {
    Component& c = *component;
    c._gameObject = this;
    // The constructor attaches the Transform first, so it sits at index 0, which the destructor
    // and Scene::CloneTree count on.
    if (_components.empty()) _transform = static_cast<Transform*>(&c);
    _components.push_back(std::move(component));
    if (runCallbacks && _activeInHierarchy) c.Activate();
}

void GameObject::SetLayer(int layer) {
    // Only the low five bits count: 33 becomes layer 1.
    if (_layer == (layer & 31)) return;
    _layer = layer & 31;
    for (size_t i = 0; i < _components.size(); ++i) _components[i]->OnLayerChanged();
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    Transform* parent = _transform->Parent();
    bool now = _activeSelf && (!parent || parent->GetGameObject()._activeInHierarchy);
    // No change here means no change below, so the subtree is skipped.
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    // Indices, not iterators: callbacks may add components or children.
    for (size_t i = 0; i < _components.size(); ++i) {
        if (now) {
            _components[i]->Activate();
            if (!_activeInHierarchy) return;  // a callback switched us off again
        } else {
            _components[i]->Deactivate();
        }
    }
    auto& children = _transform->_children;
    for (size_t i = 0; i < children.size(); ++i)
        children[i]->GetGameObject().RefreshActiveInHierarchy();
}

void GameObject::RemoveComponent(Component& component) {
    auto it = std::find_if(_components.begin(), _components.end(),
                           [&](const auto& c) { return c.get() == &component; });
    // Erasing the owning pointer frees the component, so the reference is dead afterwards.
    if (it != _components.end()) _components.erase(it);
}

}  // namespace engine
