#pragma once
// What opening a store gives back: the store, or a message naming the file and the fault (and
// whether the fault is damage to a file that held data, rather than a file that is not ours).
#include <memory>
#include <string>
#include <utility>

namespace engine {

template <class T>
struct OpenResult {
    std::unique_ptr<T> Value;
    std::string Error;
    bool Damaged = false;

    static OpenResult Failure(std::string message) { return {nullptr, std::move(message), false}; }
    static OpenResult Damage(std::string message) { return {nullptr, std::move(message), true}; }
    bool Ok() const { return Value != nullptr; }
    explicit operator bool() const { return Ok(); }
};

}  // namespace engine
