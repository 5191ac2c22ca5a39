#pragma once
// Owns every GameObject, runs the component callbacks in frame order and destroys objects at
// the end of the frame. Per-frame passes walk one dense list of running components and
// allocate nothing once the lists have grown to their working size.
#include <memory>
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

namespace engine {

class CloneMap;
class Engine;

class Scene {
  public:
    explicit Scene(std::string name = "Main", Engine* engine = nullptr);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return _name; }
    // The engine that drives this scene; a scene built alone in a test has none.
    Engine& GetEngine() const { return *_engine; }
    bool HasEngine() const { return _engine != nullptr; }

    GameObject& CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
    // Deep copy of a hierarchy: every component clones itself, then references between
    // objects of the copied hierarchy are repointed at the copies.
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);

    // Deferred to the end of the frame; the object works normally until then.
    void Destroy(GameObject& object);
    void Destroy(Component& component);
    void DestroyImmediate(GameObject& object);

    void DontDestroyOnLoad(GameObject& object);
    // Inactive, persistent parent of the view templates that code builds from content.
    GameObject& AssetRoot();

    const std::vector<GameObject*>& GetRootGameObjects() const { return _roots; }
    int ObjectCount() const { return static_cast<int>(_objects.size()); }
    int RunningComponentCount() const { return _liveCount; }

    // Destroys every object not marked DontDestroyOnLoad, at once.
    void Unload();
    void NotifyLoaded() { OnSceneLoaded.Invoke(*this); }
    Event<Scene&> OnSceneLoaded;

    // Frame phases, in this order, called by the engine.
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void EndFrame();

  private:
    friend class Component;
    friend class Transform;

    GameObject& NewObject(std::string name, Transform* parent);
    GameObject& CloneTree(const GameObject& original, Transform* parent, CloneMap& map,
                          std::vector<Component*>& copies);
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void CallOnDestroy(GameObject& object);
    void Release(GameObject& object);
    void FlushDestroyQueues();

    void OnComponentStarted(Component& component);
    void OnComponentStopped(Component& component);
    void OnParentChanged(GameObject& object, bool wasRoot, bool isRoot);
    int RootIndexOf(const GameObject& object) const;
    void EraseRoot(const GameObject& object);

    enum Pass { FixedPass = 0, UpdatePass = 1, LatePass = 2 };
    template <class Fn>
    void RunPass(Pass pass, std::uint8_t bit, Fn&& fn);

    std::string _name;
    Engine* _engine;
    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _roots;
    // Per pass, the running components that take it, in enable order; holes are nullptr.
    std::vector<Component*> _live[3];
    int _liveCount = 0;
    int _liveHoles = 0;
    std::vector<Handle<Component>> _pendingStart;
    std::vector<Handle<Component>> _startBatch;
    std::vector<Handle<GameObject>> _destroyObjects;
    std::vector<Handle<Component>> _destroyComponents;
    GameObject* _assetRoot = nullptr;
};

}  // namespace engine
