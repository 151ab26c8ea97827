#pragma once

#include "host/graphics/Rgba.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/View.hpp"
#include "platform/foundation/QFString.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/PlayerIconFrame.hpp"
#include "uicomponents/UIAssets.hpp"

#include <functional>
#include <string>
#include <variant>

namespace ui {

// How a match ended, as its end screen's header shows it.
struct MatchOutcome {
    struct win {
        std::string winMsg;
        host::Rgba winColor;
        AsyncImageView winIcon;
    };
    struct draw {
        std::string winMsg;
        host::ui::Image drawIcon;
    };
    std::variant<win, draw> value;

    // The framed one-line header: the winner's avatar (or the draw picture) and the message.
    host::ui::View header() const;
};

// The message as the header shows it, always followed by "!": the default table's entry for the
// format "%@!" filled with the message, or the message and "!" where the table has none.
std::string winScreenTitle(const std::string& winMsg);

// A rounded tan frame at most 62 high: `icon` in a 50-point column at the left, the message with
// "!" centred in the title style (shrinking to 0.45 before it is cut), a balancing column.
host::ui::View WinScreenHeader(const std::string& winMsg, std::function<host::ui::View()> icon);

// The decorative badge of win screens: rays, a slowly turning ring, a medallion, a crown and a
// bobbing diamond, centred 155 points below the top of the space offered. It takes no space
// and no clicks; put it behind the screen's content with .background(WinScreenAnimation()).
host::ui::View WinScreenAnimation();

// A win page's button: its title beside the round icon, in the thin weight, under the
// given accessibility identifier.
host::ui::View winScreenButton(const platform::QFString& title, EmberwickButtonStyle::Style style,
                               const ImageAsset& icon, std::function<void()> action,
                               const std::string& identifier);
// The two most win pages end with: restart (secondary, the reset icon) and back to home
// (destructive, the home icon), identified "<page>.restart" and "<page>.home".
host::ui::View winScreenRestartButton(std::function<void()> action, const std::string& page);
host::ui::View winScreenHomeButton(std::function<void()> action, const std::string& page);

} // namespace ui
