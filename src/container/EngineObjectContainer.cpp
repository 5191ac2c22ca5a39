/*
 * Maintains a table from runtime type to object handle, filled from the SceneContext components on
 * root objects at construction and again on scene loads. Each scene pass ends by purging dead
 * handles; between passes a lookup can still meet one and yields null.
 */
#include "container/EngineObjectContainer.h"

#include "container/SceneContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace olm::quillon {

EngineObjectContainer::EngineObjectContainer(engine::Scene* scene) : _scene(scene) {
    _buffer.reserve(32);
    if (!_scene) return;
    _scene->OnSceneLoaded.Add<&EngineObjectContainer::OnSceneLoaded>(this);
    ProcessScene(*_scene);
}

EngineObjectContainer::~EngineObjectContainer() {
    Dispose();
}

void EngineObjectContainer::Bind(engine::Object* data) {
    if (!data) return;
    // Dereferencing inside typeid yields the dynamic type, so a DerivedWindow passed as
    // engine::Object* is keyed as DerivedWindow.
    _data[std::type_index(typeid(*data))] = engine::Handle<engine::Object>(data);
}

engine::Object* EngineObjectContainer::Find(std::type_index type) const {
    auto it = _data.find(type);
    return it == _data.end() ? nullptr : it->second.Get();
}

void EngineObjectContainer::OnSceneLoaded(engine::Scene& scene) {
    ProcessScene(scene);
}

void EngineObjectContainer::ProcessScene(engine::Scene& scene) {
    // Only top-level objects: a composition root must sit at the top of its scene.
    const auto& roots = scene.GetRootGameObjects();
    for (std::size_t i = 0; i < roots.size(); ++i) {
        const auto* context = roots[i]->GetComponent<SceneContext>();
        if (!context) continue;
        for (engine::Object* object : context->GetObjects()) Bind(object);
    }
    RemoveDestroyed();
}

void EngineObjectContainer::RemoveDestroyed() {
    // Keys are collected first because erasing the current entry would invalidate the iterator
    // this loop is using.
    for (const auto& [type, handle] : _data)
        if (!handle) _buffer.push_back(type);
    for (const auto& type : _buffer) _data.erase(type);
    _buffer.clear();
}

void EngineObjectContainer::Dispose() {
    if (_scene) _scene->OnSceneLoaded.Remove<&EngineObjectContainer::OnSceneLoaded>(this);
    // Nulling the scene lets the destructor call Dispose again without a second removal.
    _scene = nullptr;
    _data.clear();
}

}  // namespace olm::quillon
