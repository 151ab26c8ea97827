/*
 * Writes the misuse reports of checked continuations through one logger, created on first use: a
 * second resume is logged as a fault, a leak as an error.
 */
#include "host/async/CheckedContinuation.hpp"

#include "host/log/Log.hpp"

namespace host::detail {

namespace {
const Logger& asyncLog() {
    static const Logger log("host", "async");
    return log;
}
} // namespace

void reportContinuationResumedTwice(const std::string& function) {
    asyncLog().fault(function +
                     " tried to resume its continuation more than once; the second resume is ignored");
}

void reportContinuationLeaked(const std::string& function) {
    asyncLog().error(function + " leaked its continuation without resuming it");
}

} // namespace host::detail
