#pragma once

// The three ways a relayed drag ends, as a game's two-device test walks them (see
// TwoDeviceTables): the held thing is let go where it may go (it is put down there on both
// tables), let go where it may not go (it goes home on both), or its player leaves holding it (it
// goes home on the table that stays).

#include <array>
#include <utility>

namespace platform::testing {

enum class DragEnding { letGoWhereItMayGo, letGoWhereItMayNotGo, moverLeaves };

// Every ending, with the name a failure is traced by.
inline constexpr std::array<std::pair<DragEnding, const char*>, 3> dragEndings{{
    {DragEnding::letGoWhereItMayGo, "let go where it may go"},
    {DragEnding::letGoWhereItMayNotGo, "let go where it may not go"},
    {DragEnding::moverLeaves, "the player leaves holding it"},
}};

} // namespace platform::testing
