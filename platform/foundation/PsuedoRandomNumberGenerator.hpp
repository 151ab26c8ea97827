#pragma once

#include <cstdint>

namespace platform {

// Unrepeatable draws from the operating system's secure source: fresh match seeds and choices
// nobody needs to replay. Safe from any thread.
struct PsuedoRandomNumberGenerator {
    std::uint64_t next();
};

// A fresh seed for a new match, never the refused most negative value.
std::int64_t makeFreshSeed();

} // namespace platform
