#pragma once
// What opening a store gives back: the store, or a message naming the file and the fault.
#include <memory>
#include <string>
#include <utility>

namespace engine {

template <class T>
struct OpenResult {
    std::unique_ptr<T> Value;
    std::string Error;

    static OpenResult Failure(std::string message) { return {nullptr, std::move(message)}; }
    bool Ok() const { return Value != nullptr; }
    explicit operator bool() const { return Ok(); }
};

}  // namespace engine
