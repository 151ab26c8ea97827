#pragma once

#include "host/session/SessionLoss.hpp"
#include "host/ui/Views.hpp"
#include "platform/foundation/QFString.hpp"

#include <functional>
#include <optional>
#include <string>

namespace runner {

namespace GameButtonLayoutConstants {
// The bar's height along the bottom, and the room it claims there; along the side, its width.
inline constexpr double barThickness = 90;
// The side bar's margin beside its buttons: a title's long word ("STATISTICS", "RÜCKGÄNGIG")
// breaks at its hyphenation point into a second line between them, at the bar's one title size.
inline constexpr double sideBarMargin = 2;
} // namespace GameButtonLayoutConstants

// The home button at the top leading corner and the bar holding `barButtons` (the game's own
// buttons and the options button). A landscape window of regular width puts the bar along the
// trailing side; every other window along the bottom, where it keeps the game's sheet above it.
// Home asks for confirmation through `showExitPanel`.
host::ui::View InGameView(host::ui::Binding<bool> showExitPanel, std::vector<host::ui::View> barButtons);

// The question whether to go home, in place of the bar; it hides the game's sheet while it is
// up. Cancel (or the chevron) puts the bar back; Home calls `goToHomeScreen`. It says the game
// is saved only when `kept`: the match can be taken up again after leaving. A save that failed
// says so instead, in the line `notSaved` (none: none failed).
host::ui::View ConfirmToHomeView(host::ui::Binding<bool> showExitPanel, std::function<void()> goToHomeScreen,
                                 bool kept = true, const std::optional<platform::QFString>& notSaved = {});

// Home and the bar, or the question whether to go home in their place (it starts with the bar):
// what the runner lays over every match. `isKept` is asked as the question comes up (none:
// the match is kept), and so is `notSaved` (why the match's saves failed; none: they did not).
host::ui::View HomeAndBar(std::vector<host::ui::View> barButtons, std::function<void()> goToHomeScreen,
                          std::function<bool()> isKept = nullptr,
                          std::function<std::optional<platform::QFString>()> notSaved = nullptr);

// The notice of a lost connection or of an opponent who left: its text and the one way out,
// back to home. It has no close button.
host::ui::View MatchEndedNotice(const platform::QFString& text, std::function<void()> backToHome);

// What a match whose session was lost says: "Connection lost", or that the match cannot go on
// because its shared record on the game server was lost, damaged or is full.
platform::QFString lostSessionText(host::SessionLoss cause);

// Home and Cancel come and go with this spring.
host::ui::Animation exitPanelAnimation();

} // namespace runner
