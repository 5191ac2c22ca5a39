#include "engine/promise/PromiseCycleCollector.h"

#include <memory>
#include <vector>

#include "engine/promise/PromiseContinuation.h"
#include "engine/promise/PromiseState.h"

namespace engine::detail {
namespace {

enum Mark : std::uint8_t { Unseen = 0, Seen = 1, Alive = 2 };

template <class Visit>
void ForEachEdge(PromiseContinuation* first, Visit visit) {
    for (PromiseContinuation* c = first; c != nullptr; c = c->Next()) {
        const PromiseEdges& edges = c->Edges();
        for (std::size_t i = 0; i < edges.Size(); ++i) visit(edges[i]);
    }
}

// Reused between walks; a walk never runs while another uses them (nested collections start
// only once the dead continuations are destroyed, after the walk is over). Never destroyed, as
// a handle may be released during static destruction.
std::vector<PromiseStateBase*>& Subgraph() {
    static auto* nodes = new std::vector<PromiseStateBase*>();
    return *nodes;
}
std::vector<PromiseStateBase*>& Worklist() {
    static auto* work = new std::vector<PromiseStateBase*>();
    return *work;
}

}  // namespace

// Trial deletion: within the states reachable from the candidate, take away the references that
// those states' own continuations hold. A state left with a reference is held from outside (a
// handle in a variable, a tween, an event) and is alive with everything it reaches; if the
// candidate is not among them, no one outside can settle it or anything that leads to it.
void PromiseCycleCollector::Collect(PromiseStateBase& candidate) {
    std::vector<PromiseStateBase*>& nodes = Subgraph();
    nodes.clear();
    candidate._mark = Seen;
    nodes.push_back(&candidate);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i]->_trialRefs = nodes[i]->_refs;
        ForEachEdge(nodes[i]->_first, [&](PromiseStateBase* target) {
            if (target->_mark != Unseen) return;
            target->_mark = Seen;
            nodes.push_back(target);
        });
    }
    for (PromiseStateBase* node : nodes)
        ForEachEdge(node->_first, [](PromiseStateBase* target) { --target->_trialRefs; });

    std::vector<PromiseStateBase*>& work = Worklist();
    work.clear();
    for (PromiseStateBase* node : nodes) {
        if (node->_trialRefs == 0 || node->_mark == Alive) continue;
        node->_mark = Alive;
        work.push_back(node);
        while (!work.empty()) {
            PromiseStateBase* live = work.back();
            work.pop_back();
            ForEachEdge(live->_first, [&](PromiseStateBase* target) {
                if (target->_mark == Alive) return;
                target->_mark = Alive;
                work.push_back(target);
            });
        }
    }

    const bool unreachable = candidate._mark != Alive;
    PromiseContinuation* dead = nullptr;
    for (PromiseStateBase* node : nodes) {
        if (unreachable && node->_mark != Alive) {
            PromiseContinuation* list = node->DetachContinuations();
            while (list != nullptr) {
                PromiseContinuation* next = list->Next();
                list->Next() = dead;
                dead = list;
                list = next;
            }
        }
        node->_mark = Unseen;
    }
    nodes.clear();

    // Destroying the callbacks drops the handles they captured, which frees the states.
    while (dead != nullptr) {
        std::unique_ptr<PromiseContinuation> current(dead);
        dead = current->Next();
    }
}

}  // namespace engine::detail
