// Match records kept as action logs, as a saved game or a peer's running match hands them over:
// the first byte picks the game and the rules the record is replayed under, the rest is the
// record's JSON. What decodes is replayed from the opening through the rules, which must refuse
// a log that does not fit them with a reason and never apply it half-way; an accepted log goes
// on to the figures the statistics derive from it.
#include "fuzz/FuzzSupport.hpp"
#include "fuzz/JsonInput.hpp"

#include "games/backgammon/rules/BackgammonCreateSessionMessageData.hpp"
#include "games/backgammon/rules/BackgammonGameState.hpp"
#include "games/checkers/rules/CheckersGameState.hpp"
#include "games/checkers/rules/CheckersMessages.hpp"
#include "games/reversi/rules/ReversiGameStatistics.hpp"
#include "games/reversi/rules/ReversiMatchReferee.hpp"
#include "games/reversi/rules/ReversiMessages.hpp"

#include <functional>
#include <optional>

namespace {

// The rules variant a record is replayed under: the doubling cube on or off.
void backgammon(std::uint8_t variant, std::string_view json) {
    const auto data = fuzz::decoded<backgammon::BackgammonGameStateData>(json);
    if (!data)
        return;
    backgammon::BackgammonGameConfiguration configuration;
    configuration.doublingCube = variant % 2 ? backgammon::BackgammonDoublingCubeUse::enabled
                                             : backgammon::BackgammonDoublingCubeUse::disabled;
    configuration.matchScore = data->matchScore;
    std::string error;
    const auto state = backgammon::BackgammonGameState::replay(data->matchID, configuration, data->moves,
                                                               data->matchScore, data->seed, &error);
    if (!state)
        return;
    // What a device does next with a replayed match: ask what may happen now, and send it on.
    (void)state->canRollDice();
    (void)state->canUndo();
    (void)state->currentRoll();
    (void)host::encodeJson(backgammon::BackgammonCreateSessionMessageData{
        backgammon::BackgammonCreateSessionMessageData::runningGame{*data}});
}

// The rules variant: forced captures on or off, the repetition draw on or off.
void checkers(std::uint8_t variant, std::string_view json) {
    const auto data = fuzz::decoded<checkers::CheckersGameStateData>(json);
    if (!data)
        return;
    checkers::CheckersGameConfiguration configuration;
    configuration.forcedCaptures = variant % 2 ? checkers::CheckersForcedCapture::mustCaptureIfPossible
                                               : checkers::CheckersForcedCapture::mayCaptureIfPossible;
    if (variant / 2 % 2)
        configuration.supportedDraws.clear();
    std::string refusal;
    const auto state = checkers::CheckersGameState::fromStateData(configuration, *data, &refusal);
    if (!state)
        return;
    (void)state->possibleMoves();
    (void)state->endingReason();
}

void reversi(std::uint8_t, std::string_view json) {
    const auto data = fuzz::decoded<reversi::ReversiNetworkedData>(json);
    if (!data)
        return;
    std::string refusal;
    const auto referee = reversi::ReversiMatchReferee::replayed(data->moves, &refusal);
    // The statistics read every saved record, also one the referee refuses.
    reversi::ReversiGameStatistics statistics;
    statistics.replay(data->moves);
    if (referee && referee->isMatchOver())
        statistics.decideWinner();
}

const std::function<void(std::uint8_t, std::string_view)> replays[] = {backgammon, checkers, reversi};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::silenceLogs();
    if (const auto input = fuzz::pickReader(data, size, std::size(replays)))
        replays[input->reader](input->variant, input->rest);
    return 0;
}
