/*
 * Builds the main menu's root screen from the tile table and the callbacks in GameListActions.
 * GameListView picks the bar's place from the window's size class and orientation, then lays the
 * bar over a scrolling column. The column puts the logo first, then the wide tiles, then the half
 * tiles in a grid, and a tap on a tile passes its GameId to openGameMenu. Callbacks are copied
 * into the closures and tested before each call, so an unset one makes its control do nothing. The
 * one state kept between builds here is the cache of drawn emblem glyphs.
 */
#include "app/GameListView.hpp"

#include "host/graphics/Canvas.hpp"
#include "host/graphics/TextLayout.hpp"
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
#include "uicomponents/UIAssets.hpp"

#include <cmath>
#include <map>

namespace app {
namespace {

using namespace host::ui;

constexpr double columnSpacing = 20;
constexpr double columnMaximumWidth = 400;
constexpr double logoMaximumWidth = 400;
// This gap is part of the scrolling column, so it moves away together with the logo.
constexpr double logoTopPadding = 110;
// The second column of half tiles begins 15 points before the first one ends.
constexpr double halfTileSpacing = -15;
// A grid column is flexible, at least 10 wide.
constexpr double gridColumnMinimumWidth = 10;

// The emblem of a game without a picture of its own: its glyph drawn once into a picture, so
// that it fits the emblem's row as a picture does.
View glyphEmblem(const std::string& glyph) {
    // Keyed by the glyph string and kept for the life of the process, so rebuilding the list does
    // not draw the text again. Nothing locks the map, so calls have to come from one thread.
    static std::map<std::string, host::ImageSurface> drawn;
    auto it = drawn.find(glyph);
    if (it == drawn.end()) {
        // Pixels per point. The surface size, the canvas and the bitmap made at the end must agree
        // on this value, or the glyph comes out at the wrong size.
        constexpr double scale = 2;
        host::TextAttributes attributes;
        attributes.font = host::Font::named("DejaVuSans-Bold", 48);
        const host::TextLayout layout(host::AttributedText::plain(glyph, attributes),
                                      host::TextLayoutOptions{});
        // Rounded up so that a fraction of a pixel at the right or bottom edge is not cut off: a
        // layout of 40.3 by 56.1 points needs 80.6 by 112.2 pixels and gets 81 by 113.
        host::ImageSurface image(static_cast<int>(std::ceil(layout.size().width * scale)),
                                 static_cast<int>(std::ceil(layout.size().height * scale)));
        host::Canvas canvas(image, scale);
        canvas.drawText(layout, {0, 0}, host::Rgba::white());
        // emplace returns the iterator of the new entry, so both the cached and the fresh path
        // reach the return with a valid one.
        it = drawn.emplace(glyph, image).first;
    }
    return Image::bitmap(it->second, 2).resizable();
}

View tile(const GameListEntry& entry, const GameListActions& actions) {
    View emblem = glyphEmblem(entry.emblem);
    View decoration = Text(entry.emblem)
                          .font(host::Font::named("DejaVuSans-Bold", 84))
                          .foregroundColor(host::Rgba::white());
    // A game's own box wins. Otherwise a box is drawn from the entry, with the glyph used twice:
    // as a resizable picture for the emblem and as large white text for the decoration.
    View box =
        entry.ownBox
            ? entry.ownBox()
            : ui::GameBox(entry.title, entry.subtitle, emblem,
                          ui::DrawnGameBoxArt(entry.light, entry.dark, entry.size, decoration), entry.size);
    // The action runs long after this call, when the references to entry and actions may be gone,
    // so the id and the callback are copied out first.
    const GameId game = entry.game;
    auto open = actions.openGameMenu;
    // The style draws the press feedback itself: 97% of full size while held down, half opacity
    // while disabled.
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

View logo() {
    return ui::UIAssets::Logos::playden.image()
        .resizable()
        .scaledToFit()
        .frame(maximumWidthFrame(logoMaximumWidth))
        .padding(Edge::top, logoTopPadding)
        .accessibilityIdentifier("gameList.logo");
}

// The six half tiles two by two, filled row by row, in flexible columns.
View halfTileGrid(const std::vector<View>& halves) {
    // Both cells get the same flexible bounds so that they share the row equally. With a spacing
    // of -15, two equal cells in a row of 400 are 207.5 wide each, and the second starts at 192.5.
    FrameBounds gridColumn;
    gridColumn.minWidth = gridColumnMinimumWidth;
    gridColumn.maxWidth = std::numeric_limits<double>::infinity();
    std::vector<View> rows;
    for (std::size_t i = 0; i < halves.size(); i += 2) {
        // With an odd number of tiles the last row gets an empty right cell, which keeps the left
        // tile at half width. Six tiles give rows starting at 0, 2 and 4; with five, the row at 4
        // finds no tile 5.
        const View right = i + 1 < halves.size() ? halves[i + 1] : View(Spacer(0));
        rows.push_back(HStack(VerticalAlignment::center, halfTileSpacing,
                              {halves[i].frame(gridColumn), right.frame(gridColumn)}));
    }
    return VStack(HorizontalAlignment::center, defaultSpacing, rows);
}

// Half tiles are collected while the wide ones go straight into the rows, so the grid lands below
// all wide tiles even if the table mixes the sizes. The present table gives five rows: logo, three
// wide tiles, grid.
View column(const GameListActions& actions) {
    std::vector<View> rows{logo()};
    std::vector<View> halves;
    for (const auto& entry : gameListEntries()) {
        if (entry.size == ui::GameBoxSize::wide) {
            rows.push_back(tile(entry, actions));
        } else {
            halves.push_back(tile(entry, actions));
        }
    }
    rows.push_back(halfTileGrid(halves));
    // The inner stack is capped at the column's width; the outer one centres it when the window is
    // wider.
    return VStack(HorizontalAlignment::center, {VStack(HorizontalAlignment::center, columnSpacing, rows)
                                                    .frame(maximumWidthFrame(columnMaximumWidth))
                                                    .maxWidth()})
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

// Both layouts use the same two buttons and identifiers; only the stacking direction and the fixed
// side differ. The side bar fixes its width and leaves the height open, the bottom bar the
// reverse.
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
        // The spacer takes up the remaining width and so pushes the bar to the trailing edge; the
        // bottom bar is pushed down the same way.
        return HStack({Spacer(), bar});
    }
    View bar = ui::glassBackground(HStack(VerticalAlignment::center, 15, buttons)
                                       .padding(Edges::horizontal(), 60)
                                       .frame(unboundedFrame())
                                       .ignoresSafeArea()
                                       .frame(std::nullopt, menuBarThickness));
    return VStack(HorizontalAlignment::center, {Spacer(), bar});
}

} // namespace

View GameListView(GameListActions actions) {
    return Component("GameListView", [actions](Context& context) {
        const auto& environment = context.environment();
        // Both conditions must hold: a regular width in portrait, or a landscape window of compact
        // width, still gets the bottom bar.
        const bool sideBar = environment.horizontalSizeClass == SizeClass::regular &&
                             environment.orientation == Orientation::landscape;
        const auto appeared = [actions] {
            if (actions.onAppear)
                actions.onAppear();
        };
        // The bar lies over the list; the list's foot keeps the bar's thickness free, so its last
        // tiles scroll out from under a bottom bar.
        return ScrollView(column(actions))
            .accessibilityIdentifier("gameList.list")
            .background(ui::RoomBackdrop())
            .overlay(menuBar(actions, sideBar), sideBar ? Alignment::trailing() : Alignment::bottom())
            .onAppear(appeared);
    });
}

} // namespace app
