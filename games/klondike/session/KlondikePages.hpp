#pragma once

#include "games/klondike/rules/KlondikeStatistics.hpp"

#include <cstdint>
#include <optional>

namespace klondike {

// The in-game pages the controller opens over the table.
class KlondikePages {
public:
    virtual ~KlondikePages() = default;
    // The table is won: its counters and, with scoring, its points.
    virtual void showWin(const KlondikeStatistics& statistics, std::optional<std::int64_t> points) = 0;
    virtual void showStatistics() = 0;
    // Closes whatever page is showing.
    virtual void close() = 0;
};

} // namespace klondike
