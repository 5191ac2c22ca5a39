/*
 * Holds the shared layer list and replaces it only as a whole. SetLayers checks the names into a
 * separate list and moves it into Storage at the end, so a refused name leaves the current list
 * intact.
 */
#include "engine/ui/SortingLayers.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace engine {

std::vector<std::string>& SortingLayers::Storage() {
    // Built on first call, so lookups work before SetLayers has run.
    static std::vector<std::string> layers{std::string(DefaultLayer)};
    return layers;
}

bool SortingLayers::SetLayers(const std::vector<std::string>& names) {
    std::vector<std::string> next;
    next.reserve(names.size() + 1);
    for (const std::string& name : names) {
        if (name.empty()) {
            Log::Error("ui: a sorting layer needs a name; the layer list is unchanged");
            return false;
        }
        if (std::find(next.begin(), next.end(), name) != next.end()) {
            Log::Error("ui: sorting layer '" + name +
                       "' is listed twice; the layer list is unchanged");
            return false;
        }
        next.push_back(name);
    }
    // {"Back", "Front"} becomes {"Default", "Back", "Front"}, which moves "Back" to index 1.
    if (std::find(next.begin(), next.end(), DefaultLayer) == next.end())
        next.insert(next.begin(), std::string(DefaultLayer));
    Storage() = std::move(next);
    return true;
}

int SortingLayers::IndexOf(std::string_view name) {
    const auto& layers = Storage();
    auto it = std::find(layers.begin(), layers.end(), name);
    return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
}

const std::vector<std::string>& SortingLayers::Names() {
    return Storage();
}

}  // namespace engine
