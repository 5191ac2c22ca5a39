#pragma once
// The error reports of promise misuse: settling twice, or using a moved-from handle.
#include <string>

namespace engine::detail {

class PromiseStateBase;

// Logs an error; `state` is null for a moved-from handle.
void ReportMisuse(const char* operation, const PromiseStateBase* state);
// The rejection given to the promise an operation on a moved-from handle returns.
std::string EmptyPromiseMessage(const char* operation);

}  // namespace engine::detail
