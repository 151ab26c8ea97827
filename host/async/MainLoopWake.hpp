#pragma once

#include "host/async/MainLoop.hpp"

#include <functional>

namespace host {

// Installs `handler` to be called on the posting thread after a job or timer is posted to
// `loop` from another thread than the loop's, so that a loop blocked somewhere else (in the
// window's event wait) wakes up. Null removes it; the loop's destructor does too.
void setWakeHandler(MainLoop& loop, std::function<void()> handler);

} // namespace host
