/*
 * Keeps the current path twice, as a set for quick duplicate checks and as a stack for its order,
 * so both must change together.
 */
#include "container/CircularDependencyAnalyzer.h"

namespace olm::quillon {

void CircularDependencyAnalyzer::Clear() {
    _hashSet.clear();
    _stack.clear();
}

bool CircularDependencyAnalyzer::TryPush(Type type) {
    if (!_hashSet.insert(type).second) return false;
    _stack.push_back(type);
    return true;
}

void CircularDependencyAnalyzer::Pop() {
    if (_stack.empty()) return;
    _hashSet.erase(_stack.back());
    _stack.pop_back();
}

// Returns a reference to a reused buffer, whose text the next call replaces.
const std::string& CircularDependencyAnalyzer::FormatPath() {
    _stringBuilder.clear();
    for (std::size_t i = 0; i < _stack.size(); ++i) {
        _stringBuilder += _stack[i].FullName();
        if (i + 1 < _stack.size()) _stringBuilder += " -> \n";
    }
    return _stringBuilder;
}

}  // namespace olm::quillon
