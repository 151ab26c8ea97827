#pragma once

#include "app/AppOptions.hpp"

namespace app {

// Runs the application as the options ask: a window until it is closed, or one picture of the
// first settled frame after the intro (off-screen when there is no display). Returns the exit
// code.
int runApplication(const AppOptions& options);

} // namespace app
