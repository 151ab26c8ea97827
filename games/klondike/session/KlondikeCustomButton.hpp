#pragma once

namespace klondike {

// The buttons of the in-game bar the match switches on and off (a button without a flag is on).
enum class KlondikeCustomButton { undo, restart, newDeal };

} // namespace klondike
