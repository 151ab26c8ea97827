#pragma once

#include "platform/entities/NarrowWindowPose.hpp"
#include "platform/widgets3d/QFRoundScoreCard.hpp"

#include <cstdint>

namespace hearts {

// Where the round score wheel stands, in the game root's space, for the seat this device views
// the table from. In a wide window: beside the viewer's pass pile, turned towards the table's
// centre, on the viewer's right (on the left where the language reads right to left). In a
// narrow one the table is framed by its width and the wheel would show too small to read there:
// it lies larger in the free corner at the viewer's lower right, right of the viewer's own hand
// and nearer than the right-hand player's hand and taken cards.
platform::NarrowWindowPose scoreWheelPoses(std::int64_t viewingSeat);

// Puts the wheel at those poses, the viewer's own wedge in front.
void placeScoreWheel(platform::AnyScoreCard& wheel, std::int64_t viewingSeat);

} // namespace hearts
