#pragma once
// Base of a scene component that has one instance: found in the current scene, or created there
// on first use. The instance is held weakly, so it reads as gone once its object is destroyed.
#include <string>
#include <typeinfo>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"

namespace core {

// What every singleton shares: the scene they are looked for and created in.
class SingletonBehaviourBase : public engine::Component {
  public:
    // The composition root (and each test) sets the scene for as long as that scene lives and
    // clears it before the scene goes; with none set, no singleton is created.
    static engine::Scene* CurrentScene() { return _currentScene; }
    static void SetCurrentScene(engine::Scene* scene) { _currentScene = scene; }

    // Sets the current scene for its own lifetime, then restores the previous one.
    class SceneScope {
      public:
        explicit SceneScope(engine::Scene& scene) : _previous(_currentScene) {
            _currentScene = &scene;
        }
        ~SceneScope() { _currentScene = _previous; }
        SceneScope(const SceneScope&) = delete;
        SceneScope& operator=(const SceneScope&) = delete;

      private:
        engine::Scene* _previous;
    };

  protected:
    SingletonBehaviourBase() = default;
    // The unqualified type name, as the singleton's object is named after it.
    static std::string TypeName(const std::type_info& type);

  private:
    static inline engine::Scene* _currentScene = nullptr;
};

template <class T>
class SingletonBehaviour : public SingletonBehaviourBase {
  public:
    // The live instance; otherwise the first active T in the current scene, otherwise a new
    // object "_T" holding a new T. nullptr (with an error) only when no scene is current.
    // No lock: scene objects may only be touched on the main thread, so a lock could not make
    // an off-thread call safe.
    static T* Instance();
    static bool HasInstance() { return _instance.Get() != nullptr; }

    bool IsPersistent() const { return _isPersistent; }
    // Scene data, read when the object wakes: set it while the object is still inactive.
    void SetPersistent(bool persistent) { _isPersistent = persistent; }

  protected:
    SingletonBehaviour() = default;

    // Derived classes that override these call the base first.
    void Awake() override;
    void OnDestroy() override;

    // Sent once to the object that became the instance by being created or by waking up as
    // the first persistent one.
    virtual void SingletonInstanceCreated() {}

  private:
    static T* FindInScene(const engine::Scene& scene);

    static inline engine::Handle<T> _instance;
    bool _isPersistent = false;
};

template <class T>
T* SingletonBehaviour<T>::Instance() {
    if (T* live = _instance.Get()) return live;
    engine::Scene* scene = CurrentScene();
    if (!scene) {
        engine::Log::Error("SingletonBehaviour: no current scene to find or create " +
                           TypeName(typeid(T)) + " in");
        return nullptr;
    }
    if (T* found = FindInScene(*scene)) {
        _instance = found;
        return found;
    }
    engine::GameObject& object = scene->CreateGameObject("_" + TypeName(typeid(T)));
    T& created = object.AddComponent<T>();
    if (_instance.Get() == &created) return &created;  // it woke up persistent: already told
    _instance = &created;
    static_cast<SingletonBehaviour&>(created).SingletonInstanceCreated();
    return &created;
}

template <class T>
T* SingletonBehaviour<T>::FindInScene(const engine::Scene& scene) {
    for (const engine::GameObject* root : scene.GetRootGameObjects())
        if (T* found = root->GetComponentInChildren<T>()) return found;
    return nullptr;
}

template <class T>
void SingletonBehaviour<T>::Awake() {
    if (!_isPersistent) return;
    engine::GameObject& object = GetGameObject();
    object.SetName("_Persistent." + TypeName(typeid(T)));
    T* live = _instance.Get();
    if (live == this) return;
    if (live) {
        GetScene().Destroy(object);
        return;
    }
    GetScene().DontDestroyOnLoad(object);
    _instance = static_cast<T*>(this);
    SingletonInstanceCreated();
}

template <class T>
void SingletonBehaviour<T>::OnDestroy() {
    if (_instance.Get() == this) _instance = {};
}

}  // namespace core
