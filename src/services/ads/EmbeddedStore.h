#pragma once
// The offline store as the container builds it, selling the offline catalogue of ListProduct.
#include "container/Inject.h"
#include "engine/store/OfflineStore.h"
#include "services/ads/ListProduct.h"

namespace services {

class EmbeddedStore final : public engine::OfflineStore {
  public:
    QUILLON_INJECT(EmbeddedStore) : engine::OfflineStore(OfflineCatalogue()) {}
};

}  // namespace services
