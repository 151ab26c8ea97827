#pragma once

// The positions another device may relay for a piece it carries, and whether a following piece
// takes each: only finite places over the table, and only while the piece follows drags. A
// piece that refuses one stays where it was, and reads give its own place.

#include "host/scene/Entity.hpp"
#include "host/scene/SceneMath.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace platform::testing {

template <typename RelayedPiece> void expectOnlyFinitePositionsOverTheTableAreTaken(host::Vec3 start) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        bool relays;
        host::Vec3 position;
        bool taken;
    } cases[] = {
        {"over the board while following", true, {0.2f, 0.05f, -0.1f}, true},
        {"over the board while not following", false, {0.2f, 0.05f, -0.1f}, false},
        {"not a number", true, {nan, 0.05f, 0.0f}, false},
        {"infinitely high", true, {0.0f, inf, 0.0f}, false},
        {"beside the table", true, {3.0f, 0.05f, 0.0f}, false},
        {"under the table", true, {0.0f, -1.0f, 0.0f}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto entity = host::Entity::make("Piece");
        entity->setPosition(start);
        RelayedPiece piece(entity);
        piece.setRelays(c.relays);
        piece.setPosition(c.position);
        EXPECT_EQ(entity->position() == c.position, c.taken);
        if (!c.taken) {
            EXPECT_EQ(entity->position(), start);
        }
        EXPECT_EQ(piece.position(), entity->position()) << "reads give the piece's own place";
    }
}

} // namespace platform::testing
