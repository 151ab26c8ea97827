#pragma once

namespace hearts {

// What hearts' own 2D controls ask of the running match.
enum class HeartsInGameEvent {
    // The statistics button of the button bar: show the statistics page.
    stats,
};

} // namespace hearts
