#pragma once

namespace hearts {

struct Hearts;

// Hearts' buttons in the in-game bar: the options button and the statistics button. It has no
// buttons of its own kind that could be enabled or disabled.
struct HeartsButtonLayout {
    using Game = Hearts;
    enum class CustomButtonType {};
};

} // namespace hearts
