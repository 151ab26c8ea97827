#pragma once

#include "host/json/UUID.hpp"
#include "platform/input/InputSessions.hpp"

namespace cards::testing {

// The input coordinator's drag of some card entities, as a table's input receives it.
struct HeldCards final : platform::CardPickupSession {
    host::UUID identity = host::UUID::random();
    platform::EntityList held;
    const host::UUID& id() const override { return identity; }
    const platform::EntityList& entities() const override { return held; }
    void drop() override {}
    void cancel() override {}
};

} // namespace cards::testing
