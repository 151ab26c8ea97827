#pragma once

#include "host/ui/Environment.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/View.hpp"
#include "uicomponents/UIAssets.hpp"

#include <functional>

namespace ui {

// The faces of the round buttons.
enum class RoundButtonIcon {
    back,
    daily,
    home,
    leaderboard,
    menu,
    more,
    rules,
    settings,
    share,
    stats,
    undo,
    mail,
    facebook,
    seat,
    seatWhite,
    seatBlack,
    hint,
    bearOff,
};
const ImageAsset& assetOf(RoundButtonIcon icon);

// The size of the titles under the in-game bar's buttons, at which their capitals stand 11
// points tall; the side bar is wide enough for the longest word of a title at it ("STATISTICS",
// "RÜCKGÄNGIG"), so every title of the bar reads at this one size.
inline constexpr double inGameBarLabelSize = 17;

// A round picture button, 50 x 50, pressable inside its circle; with `showLabel` the button's
// title stands under it in light gradient capitals (two lines at most, `labelSize` points,
// shrinking to fit), in a row 25 points high that grows to hold a second line. Pressed, icon and
// title darken; disabled, only the icon greys.
struct EmberwickRoundButtonStyle {
    RoundButtonIcon icon;
    bool showLabel = true;
    double labelSize = 20;
    host::ui::View operator()(const host::ui::ButtonConfiguration& configuration) const;
};

// An icon-only round button.
host::ui::View RoundButton(RoundButtonIcon icon, std::function<void()> action);

// The back-to-home pill over a running game: chevron, house and title on frosted glass, 120 x 40.
host::ui::View emberwickReturnHomeButtonStyle(const host::ui::ButtonConfiguration& configuration);

// Rounded upper corners, square lower ones; the shape runs half its height below its frame.
host::ui::Shape RoundedTopRectangle(double cornerSize);

} // namespace ui
