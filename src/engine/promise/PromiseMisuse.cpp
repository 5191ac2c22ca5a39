/*
 * Logs promise calls that could not take effect, telling an empty handle apart from a promise that
 * has already settled.
 */
#include "engine/promise/PromiseMisuse.h"

#include "engine/log/Log.h"
#include "engine/promise/PromiseState.h"

namespace engine::detail {

void ReportMisuse(const char* operation, const PromiseStateBase* state) {
    if (state == nullptr) {
        Log::Error(EmptyPromiseMessage(operation));
        return;
    }
    // Every status but Rejected reads as resolved here, so a non-null state has to be settled
    // before this call.
    const char* outcome = state->Status() == PromiseStatus::Rejected ? "rejected" : "resolved";
    Log::Error(std::string("Promise.") + operation + " ignored: the promise is already " + outcome);
}

std::string EmptyPromiseMessage(const char* operation) {
    return std::string("Promise.") + operation + " called on an empty (moved-from) promise";
}

}  // namespace engine::detail
