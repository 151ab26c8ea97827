#pragma once

// Which place of a table the pointer is over, kept from the hover starts and ends it is told of.

#include <optional>

namespace runner {

// Notes that the pointer came onto (`hovered`) or left `place`. Leaving a place other than the
// one noted changes nothing: the pointer may come onto the next place before it is told it left
// the last one.
template <typename Place>
void noteHover(std::optional<Place>& hoveredPlace, const Place& place, bool hovered) {
    if (hovered)
        hoveredPlace = place;
    else if (hoveredPlace == place)
        hoveredPlace.reset();
}

} // namespace runner
