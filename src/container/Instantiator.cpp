#include "container/Instantiator.h"

#include "engine/log/Log.h"

namespace olm::quillon {

std::vector<void*>& Instantiator::ArgumentsFor(std::size_t count) {
    if (_cache.size() <= count) _cache.resize(count + 1);
    std::vector<void*>& arguments = _cache[count];
    arguments.resize(count);
    return arguments;
}

ObjectRef Instantiator::Instantiate(const ConstructionInfo& info, const InstanceBuffer& arguments) {
    const auto& parameters = info.Constructor->Parameters;
    std::vector<void*>& array = ArgumentsFor(parameters.size());
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        void* argument =
            i < arguments.Count() ? arguments.At(i).Cast(parameters[i].ParameterType) : nullptr;
        if (!argument && parameters[i].Required) {
            engine::Log::Error("[quillon] Can't create " + info.TargetType.FullName() +
                               ": dependency " + parameters[i].ParameterType.FullName() +
                               " resolved to nothing");
            return {};
        }
        array[i] = argument;
    }
    // The constructor takes its arguments out of the array before its body runs, so a
    // nested build inside it may reuse the same array.
    return ObjectRef{info.Constructor->Invoke(array.data()), info.TargetType};
}

}  // namespace olm::quillon
