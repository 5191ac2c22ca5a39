#pragma once
// Configuration data that builds its runtime object through the container: it resolves the
// object's class with the Transient policy and then hands itself over as the object's data.
namespace olm::quillon {

class Container;

template <class TInvoker>
class IData {
  public:
    virtual ~IData() = default;
    // The container owns the result.
    virtual TInvoker* Create(Container& diContainer) = 0;
};

}  // namespace olm::quillon
