#pragma once

namespace chess {

struct Chess;

// Chess's buttons in the in-game bar: the options button and the statistics button. It has no
// buttons of its own kind that could be enabled or disabled.
struct ChessButtonLayout {
    using Game = Chess;
    enum class CustomButtonType {};
};

} // namespace chess
