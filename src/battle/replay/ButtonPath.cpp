/*
 * Converts between a button and a text path. Of climbs from the button to its root, then writes
 * the chain in reverse; Find steps down from a root, one object per segment. Both must number
 * objects alike: roots by their place in the scene's root list, others by sibling index.
 */
#include "battle/replay/ButtonPath.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace battle {

std::string ButtonPath::Of(const engine::Button& button) {
    std::vector<const engine::Transform*> chain;
    for (const engine::Transform* t = &button.GetTransform(); t; t = t->Parent())
        chain.push_back(t);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const engine::GameObject& object = (*it)->GetGameObject();
        int index = 0;
        if ((*it)->Parent()) {
            index = (*it)->GetSiblingIndex();
        } else {
            const auto& roots = object.GetScene().GetRootGameObjects();
            index =
                static_cast<int>(std::find(roots.begin(), roots.end(), &object) - roots.begin());
        }
        if (!path.empty()) path += '/';
        path += object.GetName() + '#' + std::to_string(index);
    }
    return path;
}

engine::Button* ButtonPath::Find(const engine::Scene& scene, std::string_view path) {
    const engine::Transform* at = nullptr;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // The last '#' splits name from index, so a name may hold one itself: "Item#2#0" is the
        // object "Item#2" at index 0.
        const std::size_t hash = segment.rfind('#');
        if (hash == std::string_view::npos) return nullptr;
        // Starting at -1 covers what the end check lets through: with no digits, or a number too
        // big for int, from_chars can stop at the end and leave index untouched.
        int index = -1;
        const char* end = segment.data() + segment.size();
        if (std::from_chars(segment.data() + hash + 1, end, index).ptr != end || index < 0)
            return nullptr;
        const engine::GameObject* object = nullptr;
        if (!at) {
            const auto& roots = scene.GetRootGameObjects();
            if (static_cast<std::size_t>(index) >= roots.size()) return nullptr;
            object = roots[static_cast<std::size_t>(index)];
        } else {
            if (index >= at->ChildCount()) return nullptr;
            object = &at->GetChild(index)->GetGameObject();
        }
        if (object->GetName() != segment.substr(0, hash)) return nullptr;
        at = &object->GetTransform();
    }
    // An empty path skips the loop and leaves `at` null.
    return at ? at->GetGameObject().GetComponent<engine::Button>() : nullptr;
}

}  // namespace battle
