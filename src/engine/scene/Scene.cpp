/*
 * Carries objects from creation through the frame passes to teardown. Creating and cloning first
 * link the objects and then call RefreshActiveInHierarchy, which lets activation callbacks run on
 * a finished tree. Running components sit in one list per pass, and a stopped one leaves a null
 * hole so that the other indices stay valid during a pass. Deferred destruction queues weak
 * handles; EndFrame drains those queues and then closes the holes, which moves entries, so it has
 * to run outside the passes.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Transform.h"

namespace engine {

Scene::Scene(std::string name, Engine* engine) : _name(std::move(name)), _engine(engine) {
    // Emptied every frame with their capacity kept: reserved, so that no battle frame
    // allocates for the first object it destroys.
    _destroyObjects.reserve(256);
    _destroyComponents.reserve(256);
}

// DestroyNow takes each root out of _roots, which is what ends the loop; persistent roots go too.
Scene::~Scene() {
    // Newest first, so objects made later (which may point at earlier ones) go first.
    while (!_roots.empty()) DestroyNow(*_roots.back());
}

// Writes the parent links directly instead of through SetParent, so activation is not worked out
// here; callers finish with RefreshActiveInHierarchy.
GameObject& Scene::NewObject(std::string name, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& go = *owned;
    go._sceneIndex = static_cast<int>(_objects.size());
    _objects.push_back(std::move(owned));
    if (parent) {
        go._transform->_pose->parent = parent;
        parent->_children.push_back(go._transform);
    } else {
        _roots.push_back(&go);
    }
    return go;
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    GameObject& go = NewObject(std::move(name), parent);
    go.RefreshActiveInHierarchy();
    return go;
}

GameObject& Scene::CloneTree(const GameObject& original, Transform* parent, CloneMap& map,
                             std::vector<Component*>& copies) {
    GameObject& go = NewObject(original.GetName(), parent);
    go._tag = original._tag;
    go._layer = original._layer;
    go._activeSelf = original._activeSelf;
    const Transform& from = *original._transform;
    go._transform->_pose->position = from._pose->position;
    go._transform->_pose->rotation = from._pose->rotation;
    go._transform->_pose->scale = from._pose->scale;
    map.Add(&original, &go);
    map.Add(original._transform, go._transform);
    // Starts at 1 because the new object already has its own Transform, whose pose was copied by
    // hand above.
    for (size_t i = 1; i < original._components.size(); ++i) {
        const Component& c = *original._components[i];
        if (c._pendingDestroy) continue;
        std::unique_ptr<Component> copy = c.Clone();
        if (!copy) continue;
        map.Add(&c, copy.get());
        copies.push_back(copy.get());
        // Callbacks stay off here, since the rest of the tree and the references are not ready
        // yet.
        go.Attach(std::move(copy), false);
    }
    for (Transform* child : from._children)
        CloneTree(child->GetGameObject(), go._transform, map, copies);
    return go;
}

GameObject& Scene::Instantiate(const GameObject& original, Transform* parent) {
    CloneMap map;
    std::vector<Component*> copies;
    GameObject& root = CloneTree(original, parent, map, copies);
    // Must come before the activation below, or Awake and OnEnable would still see references into
    // the original tree.
    for (Component* c : copies) c->RemapReferences(map);
    root.RefreshActiveInHierarchy();
    return root;
}

GameObject& Scene::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                               Transform* parent) {
    CloneMap map;
    std::vector<Component*> copies;
    GameObject& root = CloneTree(original, parent, map, copies);
    // World pose goes in before activation, so the first callbacks already find the copy in its
    // final place.
    root._transform->SetPosition(position);
    root._transform->SetRotation(rotation);
    for (Component* c : copies) c->RemapReferences(map);
    root.RefreshActiveInHierarchy();
    return root;
}

void Scene::Destroy(GameObject& object) {
    if (object._pendingDestroy) return;
    // The flag makes repeated calls harmless: the object is queued once however often it is
    // destroyed in a frame.
    object._pendingDestroy = true;
    _destroyObjects.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (&component == component._gameObject->_transform) {
        Log::Error("engine: a Transform cannot be destroyed; destroy its GameObject instead");
        return;
    }
    if (component._pendingDestroy) return;
    // From here on GetComponent and cloning skip the component, although it keeps running until
    // the queue is flushed.
    component._pendingDestroy = true;
    _destroyComponents.emplace_back(&component);
}

void Scene::DestroyImmediate(GameObject& object) {
    // Nothing is deferred, so references to the object, its components and its descendants dangle
    // on return; handles read null instead.
    DestroyNow(object);
}

// Components go in reverse order of attachment and a parent comes before its children. One that
// never awoke gets no OnDestroy, matching the Awake it never had.
void Scene::CallOnDestroy(GameObject& object) {
    for (size_t i = object._components.size(); i-- > 0;) {
        Component& c = *object._components[i];
        if (c._awoken) c.OnDestroy();
    }
    for (Transform* child : object._transform->_children) CallOnDestroy(child->GetGameObject());
}

void Scene::DestroyNow(GameObject& object) {
    object._pendingDestroy = true;
    if (object._activeInHierarchy) {
        // The whole subtree leaves the running set first (OnDisable), as on deactivation.
        object._activeSelf = false;
        object.RefreshActiveInHierarchy();
    }
    CallOnDestroy(object);
    Transform& t = *object._transform;
    if (t._pose->parent) {
        t.DetachFromParent();
    } else {
        EraseRoot(object);
    }
    // Without this, AssetRoot would hand out a freed object; cleared, it builds a new one on the
    // next call.
    if (_assetRoot == &object) _assetRoot = nullptr;
    Release(object);
}

// Frees the object and its descendants; they have already had their callbacks.
void Scene::Release(GameObject& object) {
    for (Transform* child : object._transform->_children) {
        // The link is cut by hand because DetachFromParent would erase from the very list this
        // loop is walking.
        child->_pose->parent = nullptr;
        Release(child->GetGameObject());
    }
    object._transform->_children.clear();
    // Read only after the children are gone, since their removals may have moved this object. The
    // last entry then fills the gap: with five objects, freeing index 1 moves the one at 4 to 1
    // and leaves four.
    int index = object._sceneIndex;
    auto& last = _objects.back();
    last->_sceneIndex = index;
    std::swap(_objects[static_cast<size_t>(index)], last);
    _objects.pop_back();
}

void Scene::DestroyComponentNow(Component& component) {
    // Deactivation comes first so that OnDisable precedes OnDestroy, and the component leaves the
    // pass lists before its memory is freed.
    component.Deactivate();
    if (component._awoken) component.OnDestroy();
    component._gameObject->RemoveComponent(component);
}

void Scene::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->_transform->Parent()) root = &root->_transform->Parent()->GetGameObject();
    // The mark goes on the topmost ancestor because Unload looks at roots only.
    root->_persistent = true;
}

GameObject& Scene::AssetRoot() {
    if (!_assetRoot) {
        _assetRoot = &CreateGameObject("Assets");
        // Templates parented below stay inactive in the hierarchy, so they get no Awake or
        // per-frame callbacks.
        _assetRoot->SetActive(false);
        _assetRoot->_persistent = true;
    }
    return *_assetRoot;
}

void Scene::Unload() {
    for (size_t i = _roots.size(); i-- > 0;) {
        // Callbacks may remove other roots, so the bound is checked again: if three remain when i
        // is 3, that step is skipped and the loop goes on at 2.
        if (i < _roots.size() && !_roots[i]->_persistent) DestroyNow(*_roots[i]);
    }
}

void Scene::OnComponentStarted(Component& component) {
    // Toggling before the first Start can queue a component twice; RunUpdate checks _started, so
    // Start still runs once.
    if (!component._started) _pendingStart.emplace_back(&component);
    ++_liveCount;
    for (int pass = 0; pass < 3; ++pass) {
        // Pass 0, 1 and 2 match bits 1, 2 and 4. A bit cleared by a base callback stays cleared,
        // so enabling again does not rejoin that pass.
        if (!(component._frameCallbacks & (1u << pass))) continue;
        component._liveIndex[pass] = static_cast<int>(_live[pass].size());
        _live[pass].push_back(&component);
    }
}

void Scene::OnComponentStopped(Component& component) {
    --_liveCount;
    for (int pass = 0; pass < 3; ++pass) {
        int& index = component._liveIndex[pass];
        if (index < 0) continue;
        // Erasing would shift later entries under a running pass and spoil their stored indices,
        // so a hole is left for EndFrame.
        _live[pass][static_cast<size_t>(index)] = nullptr;
        index = -1;
        ++_liveHoles;
    }
}

void Scene::OnParentChanged(GameObject& object, bool wasRoot, bool isRoot) {
    if (wasRoot == isRoot) return;
    if (wasRoot) {
        EraseRoot(object);
    } else {
        _roots.push_back(&object);
    }
}

// Searched from the end: teardown and the newest objects go first, so that stays O(1) and
// unloading a scene of tens of thousands of roots is linear, not quadratic.
void Scene::EraseRoot(const GameObject& object) {
    auto it = std::find(_roots.rbegin(), _roots.rend(), &object);
    // A reverse iterator's base is one element further on, hence the step: for A, B, C and a match
    // on B, it.base() is C and std::next(it).base() is B.
    if (it != _roots.rend()) _roots.erase(std::next(it).base());
}

int Scene::RootIndexOf(const GameObject& object) const {
    auto it = std::find(_roots.begin(), _roots.end(), &object);
    return it == _roots.end() ? -1 : static_cast<int>(it - _roots.begin());
}

template <class Fn>
void Scene::RunPass(Pass pass, std::uint8_t bit, Fn&& fn) {
    // Components enabled during the pass are appended and run once started (next frame).
    std::vector<Component*>& list = _live[pass];
    // Indexed with the size read anew each time, because callbacks can append to the list and move
    // its storage.
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        if (!c || !c->_started) continue;
        fn(*c);
        // The base callback cleared the bit: the component does not use this pass.
        if (!(c->_frameCallbacks & bit) && c->_liveIndex[pass] >= 0) {
            // A negative index would mean the callback stopped the component, so its hole was
            // already made and counted.
            list[i] = nullptr;
            c->_liveIndex[pass] = -1;
            ++_liveHoles;
        }
    }
}

void Scene::RunFixedUpdate() {
    RunPass(FixedPass, Component::FixedUpdateBit, [](Component& c) { c.FixedUpdate(); });
}

void Scene::RunUpdate() {
    // Components enabled by a Start callback land in the other list and wait for the next frame,
    // so the batch does not grow while it is walked.
    _startBatch.swap(_pendingStart);
    for (auto& handle : _startBatch) {
        Component* c = handle.Get();
        if (c && c->_running && !c->_started) {
            // Set before the call, so a component that toggles itself inside Start is not queued
            // again.
            c->_started = true;
            c->Start();
        }
    }
    _startBatch.clear();
    RunPass(UpdatePass, Component::UpdateBit, [](Component& c) { c.Update(); });
}

void Scene::RunLateUpdate() {
    RunPass(LatePass, Component::LateUpdateBit, [](Component& c) { c.LateUpdate(); });
}

void Scene::FlushDestroyQueues() {
    // OnDestroy may destroy more; keep going until both queues are empty.
    while (!_destroyComponents.empty() || !_destroyObjects.empty()) {
        // Indexed because OnDestroy may append to this queue; a handle whose target has already
        // gone gives null and is passed over.
        for (size_t i = 0; i < _destroyComponents.size(); ++i)
            if (Component* c = _destroyComponents[i].Get()) DestroyComponentNow(*c);
        _destroyComponents.clear();
        for (size_t i = 0; i < _destroyObjects.size(); ++i)
            if (GameObject* go = _destroyObjects[i].Get()) DestroyNow(*go);
        _destroyObjects.clear();
    }
}

void Scene::EndFrame() {
    // Comes first, so holes left by destroyed components are closed in the same frame.
    FlushDestroyQueues();
    if (_liveHoles == 0) return;
    for (int pass = 0; pass < 3; ++pass) {
        auto& list = _live[pass];
        size_t w = 0;
        for (Component* c : list) {
            if (!c) continue;
            // Entries slide down in order and take their new index along: A, null, B becomes A, B
            // with B at 1.
            c->_liveIndex[pass] = static_cast<int>(w);
            list[w++] = c;
        }
        list.resize(w);
    }
    _liveHoles = 0;
}

}  // namespace engine
