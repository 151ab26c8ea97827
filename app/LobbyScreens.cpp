/*
 * Turns plain lobby data into views and hands every tap back through callbacks, without calling
 * the lobby's model or the network itself. lobbyStatus decides from seat counts whether a start is
 * offered or a text explains what is missing, and lobbySeatingScreen stacks its sections according
 * to what its LobbyScreenParts holds. The one value written here is the showingOptions binding,
 * shared by the options button, the sheet and the sheet's close control. The seating and version
 * mismatch screens both stand on onBackground, while the refusal panel is returned without it.
 */
#include "app/LobbyScreens.hpp"

#include "app/MenuStyle.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "localizations/QFStringKeys.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/Controls.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/PlayerBadge.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/RoundButton.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/UIAssets.hpp"

namespace app {
namespace {

using namespace host::ui;

// The room behind the lobby's card.
View lobbyBackground() {
    return LinearGradientView({{{host::Rgba::hex(0x3B2414), 0}, {host::Rgba::hex(0x140C06), 1}},
                               UnitPoint::top(),
                               UnitPoint::bottom()});
}

// The card in the middle of the window; a card taller than the window scrolls (the wheel, a drag)
// from its top, so that its title and its last button can both be reached.
View onBackground(View card) {
    return GeometryReader([card](const GeometryProxy& proxy) {
               // Minimum and maximum width are both the window's, which pins the card's frame to
               // that width. Height has only a minimum: a short card gets the whole window to be
               // centred in, and a tall one may grow past it, which is what gives the scroll view
               // something to scroll.
               FrameBounds fill;
               fill.minWidth = proxy.size.width;
               fill.maxWidth = proxy.size.width;
               fill.minHeight = proxy.size.height;
               return ScrollView(card.frame(fill), Axis::vertical, true, true);
           })
        .background(lobbyBackground());
}

// The lobby's panel: at most 700 wide, on a rounded plate shading down from the card colour.
View lobbyPanel(View content) {
    const host::Rgba card{0.443f, 0.353f, 0.302f, 1.0f};
    // Scales red, green and blue by one factor and leaves the plate opaque: shade(0.64) turns the
    // red of 0.443 into about 0.284. The hue stays the same along the gradient because all three
    // channels shrink together.
    auto shade = [&](float grey) {
        return host::Rgba{card.r * grey, card.g * grey, card.b * grey, 1.0f};
    };
    // The width limit sits inside the padding and the plate is drawn behind both, so 700 bounds
    // the content and the plate reaches past it by the padding. Moving the background before the
    // padding would put the content right against the plate's edge.
    return content.frame(maximumWidthFrame(700))
        .padding()
        .background(RoundedRectangle(20, true).fill(
            LinearGradientStyle{host::evenStops({shade(1.0f), shade(0.64f), shade(0.58f), shade(0.33f)}),
                                UnitPoint::top(), UnitPoint::bottom()}));
}

// The emblem (the lines under the menu's hamburger, at most 300 wide) over the lobby's title.
View lobbyHeader() {
    // Later children of the stack are drawn over earlier ones, so the lines must come first to
    // stay behind the hamburger.
    View emblem = ZStack({ui::UIAssets::Icons::lines.image().resizable().scaledToFit(),
                          ui::UIAssets::Icons::hamburger.image().resizable().scaledToFit().padding(5)})
                      .shadow(host::Rgba::black(0.5f), 3, 0, 3);
    FrameBounds header;
    header.maxHeight = 100;
    return VStack(HorizontalAlignment::center, 0,
                  {HStack({emblem})
                       .padding(0)
                       .frame(maximumWidthFrame(300))
                       .accessibilityIdentifier("lobby.emblem"),
                   ui::textStyle(Text(loc::QFString::Menu::Multiplayer::Title().description()),
                                 ui::TextStyle::title)
                       .lineLimit(1)
                       .minimumScaleFactor(0.5)
                       .accessibilityIdentifier("lobby.title")})
        .frame(header)
        .padding(Edge::bottom);
}

// Reads parts.invitation without testing it, so the caller must have checked that it holds a
// value, as lobbySeatingScreen does.
View invitationBox(const LobbyScreenParts& parts) {
    std::vector<View> rows{
        Text(loc::QFString::Multiplayer::SessionCode::Share().description())
            .font(host::Font::system(14, host::FontWeight::medium, host::FontDesign::rounded))
            .foregroundColor(menuTextColor)
            .multilineTextAlignment(host::TextAlignment::center),
        Text(*parts.invitation)
            .font(host::Font::system(15, host::FontWeight::bold, host::FontDesign::monospaced))
            .foregroundColor(host::Rgba::hex(0xE8DB9F))
            .multilineTextAlignment(host::TextAlignment::center)
            .accessibilityIdentifier("lobby.code")};
    // An empty callback means there is nothing to invite with, so the button is left out rather
    // than shown dead.
    if (parts.shareInvitation)
        rows.push_back(menuButton(loc::QFString::Multiplayer::SharePlay::InviteFriends().description(),
                                  MenuButtonRole::secondary, parts.shareInvitation, "lobby.invite"));
    if (parts.invitationNote)
        rows.push_back(menuBody(*parts.invitationNote).accessibilityIdentifier("lobby.inviteNote"));
    return VStack(HorizontalAlignment::center, 6, rows)
        .padding(12)
        .background(RoundedRectangle(12, true).fill(host::Rgba::black(0.25f)));
}

// Start and quit: disabled from the press until their work ends; work that runs past the short
// grace shows a progress indicator in the title's place, on the same slab.
View lobbyActionButton(const platform::QFString& title, MenuButtonRole role, std::function<void()> action,
                       const std::string& identifier, bool busy, bool waiting) {
    // Busy and waiting are separate: while one action waits with its progress indicator, the other
    // keeps its title and is merely disabled through busy. Both branches carry the same
    // identifier, so the button can be found in either state.
    if (!waiting)
        return menuButton(title.description(), role, std::move(action), identifier).disabled(busy);
    // Any role other than destructive or secondary falls through to the primary style.
    const auto style = role == MenuButtonRole::destructive ? ui::EmberwickButtonStyle::Style::destructive
                       : role == MenuButtonRole::secondary ? ui::EmberwickButtonStyle::Style::secondary
                                                           : ui::EmberwickButtonStyle::Style::primary;
    FrameBounds wide;
    wide.maxWidth = 420;
    return buttonStyle(Button(View(ProgressView()), std::move(action)), ui::EmberwickButtonStyle(style))
        .frame(wide)
        .disabled(true)
        .accessibilityIdentifier(identifier);
}

} // namespace

// A start needs at least two occupied seats, and the bots the game allows must be able to fill the
// gap to the smallest seat count. With seats 4 to 6 and two bots allowed, 2 occupied seats can
// start (2 + 2 reaches 4), 7 ask for one player to stand up, and 1 is refused with a text naming 3
// more.
LobbyStatus lobbyStatus(std::int64_t occupied, std::int64_t maxNumberOfAis, platform::ClosedRange seats) {
    if (occupied >= 2 && occupied + maxNumberOfAis >= seats.lowerBound) {
        if (seats.upperBound < occupied) {
            return {false, loc::QFString::Multiplayer::Lobby::WaitingForPlayersToUnSeated(
                               std::to_string(occupied - seats.upperBound))
                               .description()};
        }
        // The text stays empty because the screen shows the start button in its place.
        return {true, {}};
    }
    return {false, loc::QFString::Multiplayer::Lobby::WaitingForMorePlayersSeated(seats.lowerBound - occupied)
                       .description()};
}

namespace {

// The seat's action as the badge and its seat button run it: the model's call is started by the
// caller, so the task only hands the tap on.
host::Task<void> tapSeat(std::function<void()> tap) {
    // Calling an empty std::function throws, so a seat without an action has to be caught here.
    if (tap)
        tap();
    // This also makes the function a coroutine, which the Task return type needs although nothing
    // is awaited.
    co_return;
}

} // namespace

View seatRowView(const SeatRow& row, std::function<void()> tap, const std::string& identifier) {
    // A player's own photo where the seat has one, else the figure tinted in the seat's colour.
    Image picture = row.photo ? *row.photo : Image::symbol("person.fill").renderingTemplate();
    // The inner lambda keeps its own copy of the tap and makes a new task for each press, since a
    // badge can be pressed many times.
    return ui::PlayerBadgeSeat(platform::QFString::verbatim(row.name), row.color, picture,
                               [tap] { return tapSeat(tap); })
        .accessibilityIdentifier(identifier);
}

// Sections are appended from top to bottom, and an absent optional one adds no view, so it leaves
// no gap in the stack.
View lobbySeatingScreen(const LobbyScreenParts& parts) {
    std::vector<View> rows;
    for (std::size_t i = 0; i < parts.seats.size(); ++i) {
        // The callback and the index are captured by value because the row's closure can run after
        // this function has returned, when parts, held only by reference, may be gone. The index
        // is the position in parts.seats, counted from 0, so that order must match what selectSeat
        // expects.
        auto select = parts.selectSeat;
        rows.push_back(seatRowView(
            parts.seats[i],
            [select, i] {
                if (select)
                    select(i);
            },
            "lobby.seat." + std::to_string(i)));
    }
    std::vector<View> content{lobbyHeader()};
    if (parts.invitation)
        content.push_back(invitationBox(parts));
    content.push_back(
        VStack(HorizontalAlignment::center, rows).frame(maximumWidthFrame(400)).padding(Edge::bottom));
    // An empty list would otherwise still add an empty stack, with the spacing around it.
    if (!parts.arrivals.empty()) {
        std::vector<View> lines;
        for (const auto& arrival : parts.arrivals)
            lines.push_back(menuBody(arrival));
        content.push_back(
            VStack(HorizontalAlignment::center, 4, lines).accessibilityIdentifier("lobby.arrivals"));
    }
    if (parts.shortConfig)
        // The game's labels take the card's light text: the default dark one barely shows on it.
        content.push_back(
            parts.shortConfig->foregroundColor(menuTextColor).padding().frame(maximumWidthFrame(700)));
    std::vector<View> actions;
    using Waiting = LobbyScreenParts::Waiting;
    // Start button and status text exclude each other. If the status stops allowing a start while
    // one is waiting, the progress indicator disappears with the button and the text takes its
    // place.
    if (parts.status.showsStart) {
        actions.push_back(lobbyActionButton(loc::QFString::Menu::StartGame(), MenuButtonRole::primary,
                                            parts.start, "lobby.start", parts.busy,
                                            parts.waiting == Waiting::start));
    } else {
        actions.push_back(menuBody(parts.status.text).accessibilityIdentifier("lobby.status"));
    }
    actions.push_back(lobbyActionButton(loc::QFString::Menu::QuitGame::QuitButtonLabel(),
                                        MenuButtonRole::destructive, parts.quit, "lobby.quit", parts.busy,
                                        parts.waiting == Waiting::quit));
    if (parts.options) {
        // A copy of the binding, not of the shown state: the tap reads the current value when it
        // happens and flips it.
        auto shown = parts.showingOptions;
        actions.push_back(
            buttonStyle(Button(Text(loc::QFString::Menu::Pause::OptionsButtonLabel().description()),
                               [shown] {
                                   withAnimation(Animation::spring(0.5, 1.0, 0),
                                                 [&] { shown.set(!shown.get()); });
                               }),
                        ui::EmberwickRoundButtonStyle{ui::RoundButtonIcon::settings, true})
                .padding(Edge::bottom)
                .accessibilityIdentifier("lobby.options"));
    }
    content.push_back(VStack(HorizontalAlignment::center, 20, actions).frame(maximumWidthFrame(400)));
    View screen = onBackground(lobbyPanel(VStack(HorizontalAlignment::center, content)).padding());
    // Without options there is neither a button to open the sheet nor content for it, so the
    // screen is returned bare.
    if (!parts.options)
        return screen;
    auto shown = parts.showingOptions;
    auto options = parts.options;
    return ui::cardSheet(
        screen, shown,
        [shown, options] {
            // Closing sets false instead of flipping, so a second press during the closing
            // animation cannot open the sheet again.
            View close = buttonStyle(Button(Image::symbol("chevron.down")
                                                .font(host::Font::system(16, host::FontWeight::semibold,
                                                                         host::FontDesign::rounded))
                                                .foregroundColor(host::Rgba::white())
                                                .padding(20),
                                            [shown] { shown.set(false); }),
                                     [](const ButtonConfiguration& c) {
                                         return c.label.opacity(c.isPressed ? 0.6 : 1.0);
                                     })
                             .accessibilityIdentifier("lobby.options.close");
            // The spacer beside the close control pushes it to the leading edge, and the one below
            // the options keeps them at the top of the sheet.
            return VStack(HorizontalAlignment::center,
                          {HStack(VerticalAlignment::center, {close, Spacer()}),
                           options().frame(maximumWidthFrame(700)).padding(), Spacer()});
        },
        // The sheet glows as the kit's panels do.
        ui::panelGlow());
}

View IncompatibleLobbyView(std::function<void()> backToMainMenu) {
    View card =
        VStack(HorizontalAlignment::center, 20,
               {ui::textStyle(Text(loc::QFString::Menu::Multiplayer::VersionMismatch::Title().description()),
                              ui::TextStyle::title)
                    .minimumScaleFactor(0.5),
                ui::textStyle(Text(loc::QFString::Menu::Multiplayer::VersionMismatch::Body().description()),
                              ui::TextStyle::body),
                menuButton(loc::QFString::Menu::Pause::BackToHome().description(),
                           MenuButtonRole::destructive, backToMainMenu, "incompatible.back")})
            .foregroundColor(menuTextColor)
            .frame(maximumWidthFrame(700))
            .padding()
            .background(RoundedRectangle(30, true).fill(ui::panelGlow()))
            .padding();
    // The spacers share the height left over from the window's minimum and so centre the card;
    // when the card is taller than the window they give way and the screen scrolls.
    return onBackground(VStack(HorizontalAlignment::center, {Spacer(), card, Spacer()}))
        .accessibilityIdentifier("incompatibleLobby");
}

// The panel without a close control: why, and a plain button back to the main menu.
View lobbyRefusalPanel(const std::string& message, std::function<void()> backToMainMenu) {
    // The message is shown as it was passed in, so the caller must supply text that is ready for
    // the player.
    return ui::Panel(
        VStack(HorizontalAlignment::center,
               {Text(message)
                    .multilineTextAlignment(host::TextAlignment::center)
                    .accessibilityIdentifier("lobby.refusal"),
                Button(Text(loc::QFString::Menu::BackButtonLabel().description()), backToMainMenu)
                    .accessibilityIdentifier("lobby.refusal.back")}));
}

} // namespace app
