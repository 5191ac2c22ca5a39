/*
 * Holds the configured product ids to the compiled-in names, position by position, so a reordered
 * list is refused too.
 */
#include "services/ads/IAP_Enum_Creator.h"

#include "core/ConfigReader.h"
#include "services/ads/ListProduct.h"

namespace services {

bool IAP_Enum_Creator::IsValid() const {
    // Equal sizes keep the index below within both lists.
    if (ListAllProduct.size() != ListProductNames.size()) return false;
    for (std::size_t i = 0; i < ListAllProduct.size(); ++i)
        if (ListAllProduct[i] != ListProductNames[i]) return false;
    return true;
}

bool IAP_Enum_Creator::Load(content::ConfigReader& reader, IAP_Enum_Creator& out) {
    const content::ConfigNode list = reader.Root()["ListAllProduct"];
    const std::size_t size = list.Size();
    // Skipped after an earlier read error, which then ends in the final check instead. A list of
    // five ids fails here, as six are expected.
    if (reader.Ok() && size != ListProductNames.size()) {
        list.Fail("the " + std::to_string(ListProductNames.size()) + " store product ids");
        return false;
    }
    std::vector<std::string> ids;
    for (std::size_t i = 0; i < size && reader.Ok(); ++i) {
        const content::ConfigNode entry = list.At(i);
        std::string id = entry.AsString();
        // A mismatch fails the reader, which also ends the loop.
        if (reader.Ok() && id != ListProductNames[i])
            entry.Fail("\"" + std::string(ListProductNames[i]) + "\"");
        ids.push_back(std::move(id));
    }
    if (!reader.Ok()) return false;
    out.ListAllProduct = std::move(ids);
    return true;
}

}  // namespace services
