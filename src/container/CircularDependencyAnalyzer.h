#pragma once
// The construction path of the request being analysed, to detect a type that (indirectly)
// needs itself and to print the path in the error.
#include <string>
#include <unordered_set>
#include <vector>

#include "container/Tickables.h"
#include "container/Type.h"

namespace olm::quillon {

class CircularDependencyAnalyzer final : public IDisposable {
  public:
    void Clear();
    // False when the type is already on the path; otherwise pushes it.
    bool TryPush(Type type);
    void Pop();
    // Outermost request first, each by full name, " -> " and a line break between them.
    const std::string& FormatPath();

    void Dispose() override { Clear(); }

  private:
    std::unordered_set<Type, TypeHash> _hashSet;
    std::vector<Type> _stack;
    std::string _stringBuilder;
};

}  // namespace olm::quillon
