#pragma once
// The process-wide ordered list of sorting layer names; canvases on a later layer draw over
// those on an earlier one. "Default" is always present.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SortingLayers {
  public:
    static constexpr std::string_view DefaultLayer = "Default";

    // Replaces the list, back to front. "Default" is put first when missing. An empty or
    // duplicated name is refused with an error and the previous list is kept.
    static bool SetLayers(const std::vector<std::string>& names);
    // Draw position of the layer, or -1 when no layer has that name.
    static int IndexOf(std::string_view name);
    static const std::vector<std::string>& Names();

  private:
    static std::vector<std::string>& Storage();
};

}  // namespace engine
