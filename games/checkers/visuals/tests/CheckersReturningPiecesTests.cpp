#include "games/checkers/visuals/CheckersReturningPieces.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace checkers {
namespace {

// A piece let go 10 cm from its place glides back by 30 % of what is left each frame, turning as
// it goes, and is set down exactly once less than 5 mm remain.
TEST(CheckersReturningPieces, APieceGlidesHomeAFrameAtATimeAndIsSetDownExactly) {
    auto piece = host::Entity::make("piece");
    const CheckersReturningPieces::Transform rest{{0.0f, 0.02f, 0.0f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
    piece->setPosition(rest.position + glm::vec3(0.1f, 0.0f, 0.0f));
    piece->setOrientation(glm::angleAxis(1.0f, glm::vec3(0.0f, 1.0f, 0.0f)));
    CheckersReturningPieces returning;
    returning.send(piece, rest);
    returning.step();
    EXPECT_NEAR(piece->position().x, 0.07f, 1e-6f);
    EXPECT_NEAR(glm::angle(piece->orientation()), 0.7f, 1e-4f) << "30 % of the turn";
    int frames = 1;
    while (!returning.empty() && frames < 100) {
        returning.step();
        ++frames;
    }
    // 0.1 × 0.7^9 is the first distance below 5 mm: the tenth frame sets it down.
    EXPECT_EQ(frames, 10);
    EXPECT_EQ(piece->position(), rest.position);
    EXPECT_EQ(piece->orientation(), rest.orientation);
}

} // namespace
} // namespace checkers
