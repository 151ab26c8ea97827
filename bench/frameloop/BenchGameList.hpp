#pragma once

#include "host/ui/Views.hpp"

namespace benchframes {

// The still screen both frame loop benchmarks draw: nine game tiles in a grid.
host::ui::View gameList();

// How long each run of a benchmark lasts, on the loop's clock.
inline constexpr double measuredSeconds = 10;

} // namespace benchframes
