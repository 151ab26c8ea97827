#pragma once

#include "host/graphics/Rgba.hpp"
#include "host/ui/Binding.hpp"
#include "host/ui/Image.hpp"
#include "host/ui/View.hpp"
#include "platform/contract/EmberwickGame.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace app {

// The parts of the lobby's screens that do not depend on the game.

// What one seat row shows.
struct SeatRow {
    std::string name;
    host::Rgba color;
    std::optional<host::ui::Image> photo; // the player's own picture, where it has one
};

// What stands above the lobby's quit button: a start button, or a line saying why not yet.
struct LobbyStatus {
    bool showsStart = false;
    std::string text; // the status line when there is no start button
};

// From the occupied seats (players and bots), the game's bot limit and its seat range: a start
// needs two occupied seats, enough bots allowed to reach the smallest seat count, and no more
// occupied seats than the largest.
LobbyStatus lobbyStatus(std::int64_t occupiedSeats, std::int64_t maxNumberOfAis, platform::ClosedRange seats);

// One seat: the kit's badge seat, the same for every seat (this device's own is not marked).
host::ui::View seatRowView(const SeatRow& row, std::function<void()> tap, const std::string& identifier);

// The seating screen: the title, the session code when this device hosts, the seat rows, the
// start button or status line, and the quit button.
struct LobbyScreenParts {
    std::vector<SeatRow> seats;
    // Who is in the lobby without a seat yet, one line each ("Anna joined"), so that the host
    // sees arrivals before they sit.
    std::vector<std::string> arrivals;
    LobbyStatus status;
    std::optional<std::string> invitation;
    // Offers the invitation to the others (on the desktop: copies the code), and what became
    // of the last offer (none before the first).
    std::function<void()> shareInvitation;
    std::optional<std::string> invitationNote;
    bool busy = false; // a start or a quit is under way
    // The button whose work has run past the short grace: its title gives way to a progress
    // indicator until the work ends.
    enum class Waiting { none, start, quit };
    Waiting waiting = Waiting::none;
    std::function<void(std::size_t)> selectSeat;
    std::function<void()> start;
    std::function<void()> quit;
    // The game's short configuration under the seats, and its full one in the options sheet
    // (none when the game offers no such view).
    std::optional<host::ui::View> shortConfig;
    std::function<host::ui::View()> options;
    host::ui::Binding<bool> showingOptions = host::ui::Binding<bool>::constant(false);
};
host::ui::View lobbySeatingScreen(const LobbyScreenParts& parts);

// The two devices cannot play together; the button goes back to the main menu.
host::ui::View IncompatibleLobbyView(std::function<void()> backToMainMenu);

// Why this player cannot enter a lobby (not signed in, multiplayer restricted), with a way back.
host::ui::View lobbyRefusalPanel(const std::string& message, std::function<void()> backToMainMenu);

} // namespace app
