#pragma once

#include "games/chess/rules/ChessGameEvents.hpp"

#include "host/json/UUID.hpp"
#include "host/ui/View.hpp"
#include "platform/assets/types/QFFileAssets.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/contract/QFString.hpp"
#include "uicomponents/LabelData.hpp"

#include <functional>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace chess {

// How a match ended, with the two seated players in seat order (white, then black).
struct ChessWinScreenResult {
    struct winCheckmate {
        platform::PlayerSlotOccupant winner;
        std::vector<platform::PlayerSlotOccupant> players;
    };
    struct winForfeit {
        platform::PlayerSlotOccupant winner;
        std::vector<platform::PlayerSlotOccupant> players;
    };
    struct winTime {
        platform::PlayerSlotOccupant winner;
        std::vector<platform::PlayerSlotOccupant> players;
    };
    struct drawStalemate {
        std::vector<platform::PlayerSlotOccupant> players;
    };
    std::variant<winCheckmate, winForfeit, winTime, drawStalemate> value;

    // From the end of the match; `players` in seat order, missing seats count as empty.
    static ChessWinScreenResult make(const ChessEndType& end,
                                     const std::vector<platform::PlayerSlotOccupant>& players);
};

// One row of the win screen's table: its label and its value per player (the chess rows carry
// one value for the whole match, under the empty occupant).
struct ChessWinScreenStatistic {
    host::UUID id = host::UUID::random();
    platform::QFString name = platform::QFString::empty();
    std::vector<std::pair<platform::PlayerSlotOccupant, platform::QFString>> values;
};

// The five rows of a finished match: moves, time, captured pieces, promotions and the average
// time per move (a match without moves counts as one move).
std::vector<ChessWinScreenStatistic> chessWinScreenStatistics(const ChessGameSummary& summary);

// What the win screen shows, computed once from the result and the rows.
struct ChessWinScreenContent {
    std::vector<ui::LabelDataInstance> playerResults;
    // The winner alone, or both players after a stalemate.
    std::vector<platform::PlayerSlotOccupant> winnerPlayers;
    std::vector<platform::PlayerSlotOccupant> players;
    // The headline: "Result.WinSoloTitleText" for a local winner, "Result.WinOtherTitleText"
    // with the winner's name for any other, "Result.DrawTitleText" for a draw.
    platform::QFString headline = platform::QFString::empty();
    // How the match ended ("Chess.EndResult.WonByCheckmate", ...).
    platform::QFString subtitle = platform::QFString::empty();
    // The single winner; nothing for a draw.
    std::optional<platform::PlayerSlotOccupant> winner() const;

    static ChessWinScreenContent make(const ChessWinScreenResult& result,
                                      const std::vector<ChessWinScreenStatistic>& statistics);
};

// The end of a match over the table: the badge and headline, how the match ended, the table of
// the match's figures, and restart and back to home over the turning win badge. The shared win
// jingle plays each time it appears; one that cannot be played is logged and the page shows
// silently. `jingle` is the shared win jingle unless a test names another file.
host::ui::View ChessWinScreen(const ChessWinScreenResult& result,
                              const std::vector<ChessWinScreenStatistic>& statistics,
                              std::function<void()> didPressRestart, std::function<void()> didPressQuit,
                              std::optional<platform::QFAudioAsset> jingle = std::nullopt);

} // namespace chess
