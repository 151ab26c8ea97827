#pragma once

#include "host/async/Task.hpp"
#include "host/graphics/Rgba.hpp"
#include "host/ui/Image.hpp"
#include "platform/assets/types/QFFileAssets.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/foundation/QFString.hpp"
#include "platform/foundation/SessionType.hpp"
#include "uicomponents/PlayerIconFrame.hpp"
#include "uicomponents/WinScreen.hpp"

#include <memory>
#include <optional>

namespace platform {
class AudioEnginePlayer;
}

namespace ui {

// How the end-of-match screens draw a seat: the occupant's colour (a player's own colour, a
// bot's colour, the empty seat's grey) and its picture (a named picture or symbol; a photo and
// a player asking the game service show the stand-in symbol).
host::Rgba occupantColor(const platform::PlayerSlotOccupant& occupant);
host::ui::Image occupantImage(const platform::PlayerSlotOccupant& occupant);
// A player's own photo from its icon bytes (JPEG, checked as bytes from a peer), or nothing when
// there are none or they are not a photo.
std::optional<host::ui::Image> playerPhoto(const platform::GameCenterIconData& icon);
// A picture that is already there, in the asynchronous form headers and score tables take.
AsyncImageView readyImage(host::ui::Image image);

// The headline of a match one seat won: "Result.WinSoloTitleText" when this device's player won,
// else "Result.WinOtherTitleText" with the winner's name.
platform::QFString winTitle(const platform::PlayerSlotOccupant& winner);
// That headline with the winner's colour and picture, as a win page's header shows it.
MatchOutcome winOutcome(const platform::PlayerSlotOccupant& winner);

// How long a win page's jingle sounds: to its end whatever the page does, or only while the
// page that started it shows.
enum class WinJingleLifetime { playsToItsEnd, endsWithThePage };

// Plays the shared win jingle once, when there is a sound player, as the task of a win page
// (`View::task`). Most games let it play to its end after the page has gone; with
// `endsWithThePage` (solitaire's win page) a page that goes before the jingle has ended stops it
// at once. A sound that cannot be loaded or played is logged under the game's session type: a
// desktop without sound still shows the page. A game with a jingle of its own names it; the
// others play the shared one.
host::Task<void> winJingle(std::weak_ptr<platform::AudioEnginePlayer> audio, platform::SessionType game,
                           std::optional<platform::QFAudioAsset> jingle = std::nullopt,
                           WinJingleLifetime lifetime = WinJingleLifetime::playsToItsEnd);

} // namespace ui
