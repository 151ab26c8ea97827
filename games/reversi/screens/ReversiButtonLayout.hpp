#pragma once

namespace reversi {

struct Reversi;

// Reversi's buttons in the in-game bar: the options button and the statistics button. It has
// no buttons of its own kind that could be enabled or disabled.
struct ReversiButtonLayout {
    using Game = Reversi;
    enum class CustomButtonType {};
};

} // namespace reversi
