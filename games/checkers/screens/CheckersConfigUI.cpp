#include "games/checkers/screens/CheckersConfigUI.hpp"

#include "games/checkers/session/Checkers.hpp"

#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/Pickers.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/menus/BotSeatsDifficultySelector.hpp"
#include "uicomponents/menus/GameMenu.hpp"
#include "uicomponents/menus/MenuLook.hpp"

namespace checkers {

using namespace host::ui;
using platform::QFString;

namespace {

// "Capturing": optional first, then required.
View forcedCaptureRow(const CheckersGameConfiguration& config,
                      const std::function<void(const CheckersGameConfigurationUpdate&)>& update) {
    auto selection = Binding<CheckersForcedCapture>::custom(
        [config] { return config.forcedCaptures; },
        [update](const CheckersForcedCapture& rule) {
            update(CheckersGameConfigurationUpdate::forcedCaptures(rule));
        });
    View picker = ui::SegmentedPicker<CheckersForcedCapture>(
        selection,
        {CheckersForcedCapture::mayCaptureIfPossible, CheckersForcedCapture::mustCaptureIfPossible},
        [](const CheckersForcedCapture& rule) {
            // At least 84 points wide, and never wrapped: a longer word widens its segment.
            FrameBounds bounds;
            bounds.minWidth = 84;
            return View(ui::QFText(rule == CheckersForcedCapture::mustCaptureIfPossible
                                       ? loc::QFString::Checkers::Config::MustCaptureRule::Enabled()
                                       : loc::QFString::Checkers::Config::MustCaptureRule::Disabled()))
                .lineLimit(1)
                .fixedSize(true, false)
                .frame(bounds);
        });
    // Lettered like the menu's difficulty row above or below it.
    return HStack(
        VerticalAlignment::center,
        {ui::menulook::BodyText(loc::QFString::Checkers::Config::MustCaptureRule::Title().description())
             .textCaseUppercase(),
         Spacer(0), picker.accessibilityIdentifier("checkers.config.forcedCaptures")});
}

struct ThemeLook {
    platform::QFString name;
    host::Rgba light, dark, white, red;
};

ThemeLook lookOf(CheckersTheme theme) {
    switch (theme) {
    case CheckersTheme::classic:
        return {loc::QFString::Checkers::Theme::Classic(), host::Rgba::hex(0xECE6D6),
                host::Rgba::hex(0x2B2B2B), host::Rgba::hex(0xF7F3EA), host::Rgba::hex(0xC0302A)};
    case CheckersTheme::traditional:
        return {loc::QFString::Checkers::Theme::Traditional(), host::Rgba::hex(0xE9D2A8),
                host::Rgba::hex(0x3D6B3A), host::Rgba::hex(0xF2EBDD), host::Rgba::hex(0x9E2A22)};
    case CheckersTheme::wood:
        break;
    }
    return {loc::QFString::Checkers::Theme::Wood(), host::Rgba::hex(0xD9B27C), host::Rgba::hex(0x6B4226),
            host::Rgba::hex(0xEAD9BC), host::Rgba::hex(0x8E2B1F)};
}

// A corner of the theme's board with a man of each colour, over the theme's name.
View themeTile(CheckersTheme theme) {
    const ThemeLook look = lookOf(theme);
    auto square = [](host::Rgba color) {
        return Rectangle().fill(color).frame(32, 32);
    };
    auto man = [](host::Rgba color) {
        return Circle().fill(color).frame(24, 24);
    };
    View board = VStack(
        HorizontalAlignment::center, 0,
        {HStack(VerticalAlignment::center, 0,
                {square(look.light), ZStack(Alignment::center(), {square(look.dark), man(look.red)})}),
         HStack(VerticalAlignment::center, 0,
                {ZStack(Alignment::center(), {square(look.dark), man(look.white)}), square(look.light)})});
    return VStack(HorizontalAlignment::center, 4,
                  {board.cornerRadius(6), ui::textStyle(ui::QFText(look.name), ui::TextStyle::caption)
                                              .lineLimit(1)
                                              .minimumScaleFactor(0.5)})
        .padding(6);
}

} // namespace

View CheckersShortConfigUI::body(const CheckersGameConfiguration& config,
                                 std::function<void(const CheckersGameConfigurationUpdate&)> update,
                                 const CheckersSeats&, std::function<void(CheckersSeats)>) {
    return forcedCaptureRow(config, update);
}

View CheckersConfigUI::body(const CheckersGameConfiguration& config,
                            std::function<void(const CheckersGameConfigurationUpdate&)> update,
                            const CheckersSeats& seats, std::function<void(CheckersSeats)> setSeats) {
    std::vector<View> items{ui::textStyle(ui::QFText(loc::QFString::Menu::Settings::GameSettingsLabel()),
                                          ui::TextStyle::subtitle)};
    if (auto difficulty = ui::botSeatsDifficultySelector(seats, setSeats))
        items.push_back(difficulty->accessibilityIdentifier("checkers.config.difficulty"));
    items.push_back(forcedCaptureRow(config, update));
    items.push_back(
        ui::textStyle(ui::QFText(loc::QFString::Menu::Customize::Theme()), ui::TextStyle::subtitle)
            .padding(Edges(Edge::bottom)));
    auto theme = Binding<CheckersTheme>::custom(
        [config] { return config.theme; },
        [update](const CheckersTheme& chosen) { update(CheckersGameConfigurationUpdate::theme(chosen)); });
    items.push_back(
        ui::ThemePicker<CheckersTheme>(
            theme, {CheckersTheme::classic, CheckersTheme::wood, CheckersTheme::traditional}, themeTile)
            .accessibilityIdentifier("checkers.config.theme"));
    return VStack(HorizontalAlignment::center, std::move(items));
}

} // namespace checkers
