#pragma once

namespace klondike {

struct Klondike;

// Klondike's own button in the in-game bar: undo, usable while the ledger holds an action to
// take back.
struct KlondikeButtonLayout {
    using Game = Klondike;
    enum class CustomButtonType { undo };
};

} // namespace klondike
