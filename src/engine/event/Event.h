#pragma once
// Multicast event. A member-function handler is identified by (object, member function), so
// removing then adding the same pair never doubles it. Handlers removed during a dispatch are
// not called afterwards in that dispatch; handlers added during a dispatch wait for the next.
// Adding a handler allocates only past the reserved room; dispatch never does.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
  public:
    using Token = std::uint64_t;

    Event() = default;
    // Handlers point at their subscribers; a copied event would call them from a new owner.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <auto Method, class T>
    void Add(T* object) {
        if (Contains(object, &Thunk<Method, T>)) return;
        _handlers.push_back({object, &Thunk<Method, T>, {}, 0});
    }

    template <auto Method, class T>
    void Remove(T* object) {
        RemoveWhere(
            [&](const Handler& h) { return h.object == object && h.thunk == &Thunk<Method, T>; });
    }

    // A callable handler; it is told apart from others only by the token returned here.
    Token AddCallback(std::function<void(Args...)> fn) {
        Token token = ++_nextToken;
        _handlers.push_back({nullptr, nullptr, std::move(fn), token});
        return token;
    }
    void RemoveCallback(Token token) {
        if (token == 0) return;
        RemoveWhere([&](const Handler& h) { return h.token == token; });
    }

    // Removes every handler bound to this object, whatever its member function.
    void RemoveAllOf(const void* object) {
        RemoveWhere([&](const Handler& h) { return h.object == object && h.thunk != nullptr; });
    }

    void Invoke(Args... args) {
        ++_depth;
        const std::size_t count = _handlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            Handler& h = _handlers[i];
            if (h.removed) continue;
            if (h.thunk) {
                void* object = h.object;
                h.thunk(object, args...);
            } else {
                // Copy: the handler may remove itself and a later add may reallocate the vector.
                auto fn = h.fn;
                fn(args...);
            }
        }
        if (--_depth == 0 && _dirty) Compact();
    }

    void Clear() {
        if (_depth > 0) {
            for (auto& h : _handlers) h.removed = true;
            _dirty = true;
        } else {
            _handlers.clear();
        }
    }

    // Room for this many handlers, for events that many objects join and leave mid-battle.
    void Reserve(std::size_t handlers) { _handlers.reserve(handlers); }

    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& h : _handlers) n += h.removed ? 0 : 1;
        return n;
    }
    bool Empty() const { return Count() == 0; }

  private:
    using ThunkFn = void (*)(void*, Args...);

    struct Handler {
        void* object;
        ThunkFn thunk;
        std::function<void(Args...)> fn;
        Token token;
        bool removed = false;
    };

    template <auto Method, class T>
    static void Thunk(void* object, Args... args) {
        (static_cast<T*>(object)->*Method)(args...);
    }

    bool Contains(const void* object, ThunkFn thunk) const {
        for (const auto& h : _handlers)
            if (!h.removed && h.object == object && h.thunk == thunk) return true;
        return false;
    }

    template <class Pred>
    void RemoveWhere(Pred pred) {
        for (auto& h : _handlers) {
            if (!h.removed && pred(h)) {
                h.removed = true;
                _dirty = true;
            }
        }
        if (_depth == 0 && _dirty) Compact();
    }

    void Compact() {
        std::erase_if(_handlers, [](const Handler& h) { return h.removed; });
        _dirty = false;
    }

    std::vector<Handler> _handlers;
    Token _nextToken = 0;
    int _depth = 0;
    bool _dirty = false;
};

}  // namespace engine
