#pragma once
// Base of every behaviour attached to a GameObject. The scene calls the virtual callbacks in
// a fixed order: Awake once when the object is first active, OnEnable/OnDisable on every
// activation change, Start before the first Update, then FixedUpdate (per fixed step),
// Update and LateUpdate (per frame), and OnDestroy when the frame that destroyed it ends.
#include <cstdint>
#include <memory>

#include "engine/scene/Object.h"

namespace engine {

class CloneMap;
class Collider;
class GameObject;
class Scene;
class Transform;

class Component : public Object {
  public:
    ~Component() override = default;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    Scene& GetScene() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _running; }
    bool IsDestroying() const { return _pendingDestroy; }

    // Defined in GameObject.h, which every user of components includes.
    template <class T>
    T* GetComponent() const;

  protected:
    Component() = default;
    Component(const Component& other) : Object(other), _enabled(other._enabled) {}

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The base bodies tell the scene that the component does not use that callback, so it
    // leaves that pass after one call: only overriding components cost anything per frame.
    // Overrides never call these base versions.
    virtual void FixedUpdate() { _frameCallbacks &= ~FixedUpdateBit; }
    virtual void Update() { _frameCallbacks &= ~UpdateBit; }
    virtual void LateUpdate() { _frameCallbacks &= ~LateUpdateBit; }
    virtual void OnDestroy() {}
    // The object's layer changed; services that keep a copy of it refresh it here.
    virtual void OnLayerChanged() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // Instantiate asks every component for a copy; components that cannot be copied return
    // nullptr and are left out of the copy (with an error in the log).
    virtual std::unique_ptr<Component> Clone() const;
    // Called on the copy once the whole hierarchy exists: repoint inner references.
    virtual void RemapReferences(const CloneMap& /*map*/) {}

    // Components that never need per-frame callbacks (Transform, colliders, UI data) opt out of
    // the scene's update list; it keeps frames cheap with thousands of objects.
    void SetReceivesFrameCallbacks(bool receives) { _frameCallbacks = receives ? AllBits : 0; }

  private:
    friend class GameObject;
    friend class Scene;
    friend class TriggerDispatch;

    void Activate();    // object became active in hierarchy
    void Deactivate();  // object became inactive, or is being destroyed
    void StartRunning();
    void StopRunning();

    GameObject* _gameObject = nullptr;
    static constexpr std::uint8_t FixedUpdateBit = 1, UpdateBit = 2, LateUpdateBit = 4, AllBits = 7;

    int _liveIndex[3] = {-1, -1, -1};        // position in each of the scene's pass lists
    std::uint8_t _frameCallbacks = AllBits;  // the passes this component still takes part in
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _running = false;  // enabled and active in hierarchy: OnEnable has been called
    bool _pendingDestroy = false;
};

// Copy-based Clone for components whose fields are plain values or remappable references.
template <class Derived, class Base = Component>
class ClonableComponent : public Base {
  public:
    using Base::Base;

  protected:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace engine
