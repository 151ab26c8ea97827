#pragma once

#include "app/ProcessServices.hpp"
#include "host/events/InputEvent.hpp"

#include <functional>

namespace app {

// What the window's minimise and restore do to the process's services. Minimised, the sound
// and asset loading pause, the analytics session stops counting time in the foreground and
// telemetry uploads what it has; restored, all of it resumes, and a stay away of more than
// five minutes begins a new analytics session. A mere change of focus changes nothing: desktop
// players expect the music to go on. The analytics session is reached only once it is made.
std::function<void(host::LifecycleEvent::Kind)> lifecycleHandler(const ProcessServices& services);

} // namespace app
