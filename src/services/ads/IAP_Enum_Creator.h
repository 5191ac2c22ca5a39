#pragma once
// The product ids the store is started with; they must be exactly the ListProduct names, in
// order. Read from content/ads/IAP_Enum_Creator.json.
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace content {
class ConfigReader;
}

namespace services {

class IAP_Enum_Creator : public engine::Object {
  public:
    IAP_Enum_Creator() : engine::Object("IAP_Enum_Creator") {}

    std::vector<std::string> ListAllProduct;

    // True when ListAllProduct holds exactly the ListProduct names in their order.
    bool IsValid() const;

    // Fails unless the list is exactly the ListProduct names, in order.
    static bool Load(content::ConfigReader& reader, IAP_Enum_Creator& out);
};

}  // namespace services
