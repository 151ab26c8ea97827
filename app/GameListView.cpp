#include "app/GameListView.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/RoomBackdrop.hpp"
#include "uicomponents/RoundButton.hpp"
#include "uicomponents/Theme.hpp"

namespace app {
namespace {

using namespace host::ui;

constexpr double columnSpacing = 20;
constexpr double columnMaximumWidth = 400;
constexpr double titleTopPadding = 110;
// The game service's badge stands over the screen's top trailing corner: 16 points in, 36 high
// (see ui::GameServiceAccessPoint). A list along the bottom bar starts below it, and a gap.
constexpr double accessPointClearance = 16 + 36 + 8;
// Half tiles side by side keep the list's own spacing: the drawn boxes fill their whole frame, so
// drawing them closer would put one over its neighbour.
constexpr double halfTileSpacing = columnSpacing;

View tile(const GameListEntry& entry, const GameListActions& actions) {
    View emblem =
        Text(entry.emblem)
            .font(host::Font::named("DejaVuSans-Bold", entry.size == ui::GameBoxSize::wide ? 30 : 26))
            .foregroundColor(host::Rgba::white());
    View decoration = Text(entry.emblem)
                          .font(host::Font::named("DejaVuSans-Bold", 84))
                          .foregroundColor(host::Rgba::white());
    View box =
        entry.ownBox
            ? entry.ownBox()
            : ui::GameBox(entry.title, entry.subtitle, emblem,
                          ui::DrawnGameBoxArt(entry.light, entry.dark, entry.size, decoration), entry.size);
    const GameId game = entry.game;
    auto open = actions.openGameMenu;
    return buttonStyle(Button(box,
                              [open, game] {
                                  if (open)
                                      open(game);
                              }),
                       [](const ButtonConfiguration& configuration) {
                           return configuration.label.scaleEffect(configuration.isPressed ? 0.97 : 1.0)
                               .opacity(configuration.isEnabled ? 1.0 : 0.5);
                       })
        .accessibilityIdentifier("tile." + entry.title.key);
}

View title(double topPadding) {
    return VStack(HorizontalAlignment::center, 4,
                  {Text(loc::QFString::App::Title().description())
                       .font(host::Font::named("NotoSerif-Bold", 56))
                       .foregroundColor(host::Rgba::hex(0xF5ECDA))
                       .shadow(host::Rgba::black(0.45f), 6, 0, 3),
                   Text(loc::QFString::App::Subtitle().description())
                       .font(host::Font::system(17, host::FontWeight::medium, host::FontDesign::rounded))
                       .foregroundColor(host::Rgba::hex(0xE8DB9F))})
        .padding(Edge::top, topPadding);
}

View column(const GameListActions& actions, double titleTop) {
    std::vector<View> rows{title(titleTop)};
    std::vector<View> halves;
    for (const auto& entry : gameListEntries()) {
        if (entry.size == ui::GameBoxSize::wide) {
            rows.push_back(tile(entry, actions));
        } else {
            halves.push_back(tile(entry, actions));
        }
    }
    for (std::size_t i = 0; i < halves.size(); i += 2) {
        std::vector<View> pair{halves[i].maxWidth()};
        if (i + 1 < halves.size())
            pair.push_back(halves[i + 1].maxWidth());
        rows.push_back(HStack(VerticalAlignment::center, halfTileSpacing, pair));
    }
    return VStack(HorizontalAlignment::center, columnSpacing, rows)
        .frame(maximumWidthFrame(columnMaximumWidth))
        .maxWidth()
        .padding()
        .padding(Edge::bottom, menuBarThickness);
}

// One of the bar's two round buttons, its title under its icon.
View roundButton(const platform::QFString& title, ui::RoundButtonIcon icon, std::function<void()> action,
                 const std::string& identifier) {
    return buttonStyle(Button(ui::QFText(title),
                              [action] {
                                  if (action)
                                      action();
                              }),
                       ui::EmberwickRoundButtonStyle{icon, true})
        .accessibilityIdentifier(identifier)
        .frame(unboundedFrame());
}

View menuBar(const GameListActions& actions, bool sideBar) {
    std::vector<View> buttons{roundButton(loc::QFString::Menu::menu(), ui::RoundButtonIcon::menu,
                                          actions.openOptions, "menu.options"),
                              roundButton(loc::QFString::Menu::DailyText(), ui::RoundButtonIcon::daily,
                                          actions.openDaily, "menu.daily")};
    if (sideBar) {
        View bar = ui::glassBackground(VStack(HorizontalAlignment::center, 15, buttons)
                                           .padding(120)
                                           .frame(unboundedFrame())
                                           .ignoresSafeArea()
                                           .frame(menuBarThickness, std::nullopt));
        return HStack({Spacer(), bar});
    }
    return ui::glassBackground(HStack(VerticalAlignment::center, 15, buttons)
                                   .padding(Edges::horizontal(), 60)
                                   .frame(unboundedFrame())
                                   .ignoresSafeArea()
                                   .frame(std::nullopt, menuBarThickness));
}

} // namespace

View GameListView(GameListActions actions) {
    return Component("GameListView", [actions](Context& context) {
        const auto& environment = context.environment();
        const bool sideBar = environment.horizontalSizeClass == SizeClass::regular &&
                             environment.orientation == Orientation::landscape;
        const auto appeared = [actions] {
            if (actions.onAppear)
                actions.onAppear();
        };
        if (sideBar)
            return ScrollView(column(actions, titleTopPadding))
                .background(ui::RoomBackdrop())
                .overlay(menuBar(actions, true), Alignment::trailing())
                .onAppear(appeared);
        // Along the bottom the bar stands below the list rather than over it: laid over it, the
        // two buttons covered the titles of whichever tiles the window's foot cut through. The
        // list starts below the game service's badge, which would otherwise lie over the tiles
        // scrolled beneath it in a narrow window; the title keeps its place.
        return VStack(HorizontalAlignment::center, 0,
                      {Color(host::Rgba::clear()).frame(std::nullopt, accessPointClearance),
                       ScrollView(column(actions, titleTopPadding - accessPointClearance))
                           .accessibilityIdentifier("gameList.list"),
                       menuBar(actions, false)})
            .background(ui::RoomBackdrop())
            .onAppear(appeared);
    });
}

} // namespace app
