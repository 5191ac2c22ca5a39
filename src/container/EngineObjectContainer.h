#pragma once
// The registry of engine objects (windows, views, scene parents, configuration assets) that
// scene composition roots publish, looked up by exact runtime type.
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "container/Tickables.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace engine {
class Scene;
}

namespace olm::quillon {

class EngineObjectContainer final : public IDisposable {
  public:
    // Follows the scene's loads (publishing every SceneContext at its top level) and
    // processes it once now. Without a scene, objects are only bound by hand.
    explicit EngineObjectContainer(engine::Scene* scene);
    ~EngineObjectContainer() override;
    EngineObjectContainer(const EngineObjectContainer&) = delete;
    EngineObjectContainer& operator=(const EngineObjectContainer&) = delete;

    // Stored under the object's runtime type, replacing an earlier one; null is ignored.
    void Bind(engine::Object* data);

    // Exact type only: an object published as a DerivedWindow is not found as a Window.
    // False and null when absent or destroyed since.
    template <class TObject>
    bool TryGetObject(TObject*& data) const {
        static_assert(std::is_base_of_v<engine::Object, TObject>, "engine objects only");
        data = static_cast<TObject*>(Find(std::type_index(typeid(TObject))));
        return data != nullptr;
    }

    void ProcessScene(engine::Scene& scene);

    // Stops following scene loads and forgets every object.
    void Dispose() override;

  private:
    engine::Object* Find(std::type_index type) const;
    void OnSceneLoaded(engine::Scene& scene);
    void RemoveDestroyed();

    std::unordered_map<std::type_index, engine::Handle<engine::Object>> _data;
    std::vector<std::type_index> _buffer;
    engine::Scene* _scene = nullptr;
};

}  // namespace olm::quillon
