/*
 * Turns the end of a chess match into the page shown over the table. Data passes through three
 * plain steps before anything is drawn: the end type and the seats become a ChessWinScreenResult,
 * the match summary becomes labelled rows, and both are folded into one ChessWinScreenContent.
 * ChessWinScreen runs that last step itself, so callers supply only the result and the rows.
 * Whether the page shows a win or a draw rests on the number of winning players, not on the end
 * type.
 */
#include "games/chess/screens/ChessWinScreen.hpp"

#include "localizations/QFStringKeys.hpp"
#include "uicomponents/menus/MatchEndLook.hpp"
#include "games/chess/screens/ChessPawnPromotionUI.hpp"

#include "core3dassets/Audio3DAssetsSmall/Audio3DAssetsSmall.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/OptionalEnvironmentObject.hpp"
#include "host/ui/Views.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "platform/foundation/Overloaded.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/Theme.hpp"
#include "uicomponents/UIAssets.hpp"
#include "uicomponents/WinScreen.hpp"

#include <algorithm>

namespace chess {

using namespace host::ui;

namespace {

// An index past the end gives the empty occupant, so callers may pass a list shorter than two.
platform::PlayerSlotOccupant seat(const std::vector<platform::PlayerSlotOccupant>& players,
                                  std::size_t index) {
    return index < players.size() ? players[index] : platform::PlayerSlotOccupant::none();
}

// The winner's badge and headline; a draw shows chess's icon beside the headline.
View headerOf(const ChessWinScreenContent& content) {
    // Branches on the same winner() test that chose the headline in ChessWinScreenContent::make,
    // so badge and headline agree.
    if (const auto winner = content.winner())
        return ui::MatchOutcome{ui::MatchOutcome::win{content.headline.description(),
                                                      ui::occupantColor(*winner),
                                                      ui::readyImage(ui::occupantImage(*winner))}}
            .header();
    return ui::WinScreenHeader(content.headline.description(), [] { return ChessIcon(44); });
}

} // namespace

ChessWinScreenResult ChessWinScreenResult::make(const ChessEndType& end,
                                                const std::vector<platform::PlayerSlotOccupant>& players) {
    // Always exactly two entries: missing seats are filled with the empty occupant and players
    // past the second are dropped. A stalemate relies on this, because two entries are what make
    // winner() report a draw.
    const std::vector<platform::PlayerSlotOccupant> both{seat(players, 0), seat(players, 1)};
    // White reads seat 0 and any other colour seat 1. With players {A, B}, a win by black yields
    // B; with {A} alone it yields the empty occupant, still counted as a single winner.
    auto winnerOf = [&](ChessPieceColor color) {
        return both[color == ChessPieceColor::white ? 0 : 1];
    };
    using Result = ChessWinScreenResult;
    // There is no catch-all arm, so a new alternative in ChessEndType stops the build here until
    // it is given a result.
    return std::visit(platform::overloaded{
                          [&](const ChessEndType::checkMate& e) -> Result {
                              return {winCheckmate{winnerOf(e.winner), both}};
                          },
                          [&](const ChessEndType::forfeit& e) -> Result {
                              return {winForfeit{winnerOf(e.winner), both}};
                          },
                          [&](const ChessEndType::outOfTime& e) -> Result {
                              return {winTime{winnerOf(e.winner), both}};
                          },
                          [&](const ChessEndType::staleMate&) -> Result { return {drawStalemate{both}}; },
                      },
                      end.value);
}

std::vector<ChessWinScreenStatistic> chessWinScreenStatistics(const ChessGameSummary& summary) {
    // Builds a row with a single value that belongs to no player, since these figures describe the
    // whole match.
    auto row = [](platform::QFString name, platform::QFString value) {
        ChessWinScreenStatistic statistic;
        statistic.name = std::move(name);
        statistic.values = {{platform::PlayerSlotOccupant::none(), std::move(value)}};
        return statistic;
    };
    auto number = [](std::int64_t value) {
        return platform::QFString::initNumber(value, platform::QFNumberStyle::none, 2);
    };
    const double perMove = averageTimePerMove(summary.duration, summary.moveCount);
    namespace EndResult = loc::QFString::Chess::EndResult;
    // The order here is the order on screen, because the content keeps the rows in sequence.
    return {row(EndResult::Moves(), number(summary.moveCount)),
            row(EndResult::Time(), platform::QFString::initDuration(summary.duration)),
            row(EndResult::CapturedPieces(), number(summary.capturedPieceCount)),
            row(EndResult::Promotions(), number(summary.promotionCount)),
            row(EndResult::AvgTimePerMove(), platform::QFString::initDuration(perMove))};
}

std::optional<platform::PlayerSlotOccupant> ChessWinScreenContent::winner() const {
    if (winnerPlayers.size() != 1)
        return std::nullopt;
    return winnerPlayers.front();
}

ChessWinScreenContent ChessWinScreenContent::make(const ChessWinScreenResult& result,
                                                  const std::vector<ChessWinScreenStatistic>& statistics) {
    ChessWinScreenContent content;
    // Flattens to one table line per value and drops the occupant. Five rows with one value each
    // give five lines; a row with two values would repeat its name on two lines, and one without
    // values would vanish.
    for (const auto& statistic : statistics) {
        for (const auto& [occupant, value] : statistic.values)
            content.playerResults.emplace_back(statistic.name, value);
    }
    namespace EndResult = loc::QFString::Chess::EndResult;
    // Shared by the three kinds of win, which all carry `players` and `winner`. It fills the
    // content as a side effect and hands the subtitle back, so each arm below stays a single
    // expression.
    const auto won = [&](const auto& r, platform::QFString subtitle) {
        content.players = r.players;
        content.winnerPlayers = {r.winner};
        return subtitle;
    };
    using Result = ChessWinScreenResult;
    content.subtitle =
        std::visit(platform::overloaded{
                       [&](const Result::drawStalemate& r) {
                           content.players = r.players;
                           content.winnerPlayers = r.players;
                           return EndResult::DrawByStalemate();
                       },
                       [&](const Result::winCheckmate& r) { return won(r, EndResult::WonByCheckmate()); },
                       [&](const Result::winForfeit& r) { return won(r, EndResult::WonByForfeit()); },
                       [&](const Result::winTime& r) { return won(r, EndResult::WonByTime()); },
                   },
                   result.value);
    // Must follow the visit, which fills the winnerPlayers that winner() counts: one entry after a
    // checkmate gives the win title, two after a stalemate give the draw title.
    if (const auto winner = content.winner()) {
        content.headline = ui::winTitle(*winner);
    } else {
        content.headline = loc::QFString::Result::DrawTitleText();
    }
    return content;
}

View ChessWinScreen(const ChessWinScreenResult& result,
                    const std::vector<ChessWinScreenStatistic>& statistics,
                    std::function<void()> didPressRestart, std::function<void()> didPressQuit,
                    std::optional<platform::QFAudioAsset> jingle) {
    // Computed before the component is built and shared with its body, which therefore never
    // touches the `result` and `statistics` references after this call returns.
    auto content =
        std::make_shared<const ChessWinScreenContent>(ChessWinScreenContent::make(result, statistics));
    const platform::QFAudioAsset sound = jingle ? *jingle : assets3d::Audio3DAssetsSmall::winScreenSfx();
    return Component("ChessWinScreen", [content, didPressRestart, didPressQuit, sound](Context& ctx) {
        auto audio = host::ui::optionalEnvironmentObject<platform::AudioEnginePlayer>(ctx);
        View column = VStack(
            HorizontalAlignment::center, 30,
            {headerOf(*content).padding(-15),
             ui::textStyle(ui::QFText(content->subtitle), ui::TextStyle::subtitle)
                 .lineLimit(2)
                 .minimumScaleFactor(0.5)
                 .multilineTextAlignment(host::TextAlignment::center)
                 .accessibilityIdentifier("chess.win.subtitle"),
             ui::LabelDataTabel(content->playerResults, ""),
             VStack(HorizontalAlignment::center, {ui::winScreenRestartButton(didPressRestart, "chess.win"),
                                                  ui::winScreenHomeButton(didPressQuit, "chess.win")})});
        // The task holds its own copies of the audio player and the sound, so it does not depend
        // on this body's locals.
        return ui::ClearPanel(column)
            .background(ui::WinScreenAnimation())
            .task([audio, sound] { return ui::winJingle(audio, platform::SessionType::chess, sound); })
            .accessibilityIdentifier("chess.win");
    });
}

} // namespace chess
