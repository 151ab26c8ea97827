/*
 * Rebuilds a match from the message that describes it and picks the next action for a bot's seat.
 * The way in is decide: it gets a state through stateFor, hands it to computeMove and turns the
 * decision into a message with answerFor. Running matches are replayed from their log, starting
 * from a cached replay where one fits, while new, restarted and debug games are set up afresh. The
 * methods are const, yet a replay writes to the cache, so replays on one calculator must not
 * overlap. A match that cannot be rebuilt ends in a logged pass.
 */
#include "games/backgammon/rules/BackgammonBotCalculator.hpp"

#include "games/backgammon/rules/BackgammonAutoBearOff.hpp"
#include "games/backgammon/rules/BackgammonLog.hpp"

#include "platform/foundation/Logging.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <sstream>

namespace backgammon {

namespace {
// Written at error level: a bot that cannot play its seat stops the match.
void logBotProblem(const std::string& message) {
    platform::loggerFor(platform::LogCategory::botExecutor).error(message);
    logGameMessage(message);
}

// The steady clock keeps a change of the system time from distorting the measured span.
std::string elapsed(std::chrono::steady_clock::time_point start) {
    std::ostringstream text;
    text << std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() << " sec";
    return text.str();
}
} // namespace

// Every decision hands the bot the match's whole log: replaying it from the start each time
// would make a match cost time quadratic in its length. The cache keeps the last replays and
// goes on from one whose log the new log extends. Decisions run on worker threads, one at a time
// (the bot executor serialises them), so the cache needs no lock.
struct BackgammonBotCalculator::ReplayCache {
    // An entry serves a request only when configuration, match ID, match score and seed all agree,
    // since a replay is built from all four as well as from the log.
    struct Entry {
        BackgammonGameConfiguration configuration;
        BackgammonGameState state; // its `moves` is the replayed log
        std::uint64_t lastUse = 0;
    };
    // One match per calculator, two at most when a log only fits the other cube setting.
    static constexpr std::size_t capacity = 4;

    std::vector<Entry> entries;
    // Goes up with each hit and each store, and the entry concerned takes the new value. The
    // smallest lastUse thus marks the entry left unused the longest.
    std::uint64_t uses = 0;

    // The cached replay the log goes on from without an undo, if any.
    std::optional<BackgammonGameState> start(const BackgammonGameConfiguration& configuration,
                                             const host::UUID& matchID,
                                             const std::vector<BackgammonAction>& log,
                                             BackgammonMatchScore matchScore, std::int64_t seed) {
        for (auto& entry : entries) {
            const auto& state = entry.state;
            const auto& replayed = state.moves;
            // The replayed log must be a prefix of the new one: ten cached actions serve a log of
            // twelve whose first ten are equal, and also a log of just those ten. The length test
            // has to come before std::equal, which would otherwise read past the end of a shorter
            // log.
            if (!(entry.configuration == configuration) || !(state.matchID == matchID) ||
                state.matchScore != matchScore || state.seed != seed || replayed.empty() ||
                replayed.size() > log.size() || !std::equal(replayed.begin(), replayed.end(), log.begin()) ||
                std::any_of(log.begin() + static_cast<std::ptrdiff_t>(replayed.size()), log.end(),
                            [](const BackgammonAction& action) {
                                // Looks only at the actions after the prefix. An undo among them
                                // leads to a full replay, while one inside the prefix is already
                                // part of the cached state.
                                return action.kind == BackgammonAction::Kind::undo;
                            })) {
                continue;
            }
            entry.lastUse = ++uses;
            // Hands out a copy, so the entry stays at its own log until keep replaces it.
            return state;
        }
        return std::nullopt;
    }

    void keep(const BackgammonGameConfiguration& configuration, const BackgammonGameState& state) {
        // An entry with an empty log would only take up a slot, because start passes over it.
        if (state.moves.empty()) {
            return;
        }
        // The kept state draws its dice on its own: nothing done with the copies handed out moves it.
        auto kept = state;
        kept.random = state.random.detached();
        // The log takes no part in this comparison, so a later replay of the same match overwrites
        // the earlier one instead of filling a second slot.
        const auto sameMatch = [&](const Entry& entry) {
            return entry.configuration == configuration && entry.state.matchID == kept.matchID &&
                   entry.state.matchScore == kept.matchScore && entry.state.seed == kept.seed;
        };
        // The search reads `kept` through sameMatch, so it has to be finished before `kept` is
        // moved into an entry.
        auto slot = std::find_if(entries.begin(), entries.end(), sameMatch);
        if (slot == entries.end() && entries.size() < capacity) {
            entries.push_back({configuration, std::move(kept), ++uses});
            return;
        }
        if (slot == entries.end()) {
            // Reached only when the cache is full, so there is an entry to choose. With last uses
            // 3, 9, 5 and 7, the entry with 3 gives way.
            slot = std::min_element(entries.begin(), entries.end(),
                                    [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        }
        *slot = {configuration, std::move(kept), ++uses};
    }
};

// The bot must not be null, because computeMove calls it directly.
BackgammonBotCalculator::BackgammonBotCalculator(const BackgammonGameConfiguration& configuration,
                                                 std::shared_ptr<BackgammonMLBot> bot)
    : configuration_(configuration), mlBot_(std::move(bot)), replays_(std::make_shared<ReplayCache>()) {}

std::optional<BackgammonGameState>
BackgammonBotCalculator::runningGame(const host::UUID& matchID, const std::vector<BackgammonAction>& moves,
                                     BackgammonMatchScore matchScore, std::int64_t seed,
                                     std::string* error) const {
    return runningGame(configuration_, matchID, moves, matchScore, seed, error);
}

std::optional<BackgammonGameState>
BackgammonBotCalculator::runningGame(const BackgammonGameConfiguration& configuration,
                                     const host::UUID& matchID, const std::vector<BackgammonAction>& moves,
                                     BackgammonMatchScore matchScore, std::int64_t seed,
                                     std::string* error) const {
    std::optional<BackgammonGameState> state;
    // With a cached start only the tail is played: a log of twelve actions with ten of them cached
    // leaves two. Without one, the replay begins at the first action.
    if (auto start = replays_->start(configuration, matchID, moves, matchScore, seed)) {
        const auto added = std::span(moves).subspan(start->moves.size());
        state = BackgammonGameState::continuingReplay(*start, added, error);
    } else {
        state = BackgammonGameState::replay(matchID, configuration, moves, matchScore, seed, error);
    }
    // A failed replay is not kept, so a later log can only go on from a state that was rebuilt in
    // full.
    if (state) {
        replays_->keep(configuration, *state);
    }
    return state;
}

// The match score comes from the calculator's own configuration, which is why stateFor builds
// another calculator when a new game asks for different settings.
BackgammonGameState BackgammonBotCalculator::newGame(const host::UUID& matchID, std::int64_t seed) const {
    return BackgammonGameState(matchID, configuration_, configuration_.matchScore, {}, seed);
}

std::optional<BackgammonGameState> BackgammonBotCalculator::debugGame(const host::UUID& matchID,
                                                                      std::string_view boardText,
                                                                      std::int64_t seed,
                                                                      std::string* error) const {
    auto board = BackgammonBoardState::initFromDebugString(boardText, error);
    if (!board) {
        return std::nullopt;
    }
    // The score is fixed at one, whatever the configuration says. The ending reason is worked out
    // from the drawn board before the round starts, since such a board need not be a starting
    // position.
    BackgammonGameState state(matchID, configuration_, BackgammonMatchScore::one, {}, seed);
    state.board = *board;
    state.endingReason = BackgammonMoveCalculator::getEndingReason(state.board, {});
    return state.startRound(false);
}

// Gives one step per call, so a turn takes several calls, each with a longer log: roll, move,
// confirm. The tests go from a finished game to an open doubling offer, then to whose turn it is,
// and only then to the pieces. An empty decision means that the seat waits.
BackgammonBotDecision BackgammonBotCalculator::computeMove(int seat, const BackgammonGameState& state,
                                                           BackgammonBotDifficulty difficulty) const {
    using Kind = BackgammonBotDecision::Kind;
    if (state.endingReason != BackgammonEndingReason::none) {
        return {};
    }
    if (seat != 0 && seat != 1) {
        // Seats come from the seat table; a stranger seat has nothing to play, and stopping
        // would end the match.
        logGameError("trying to get a color from a seat that is not available");
        return {};
    }
    const auto color = colorForSeat(seat);
    const auto* last = state.moves.empty() ? nullptr : &state.moves.back();
    if (last) {
        switch (last->kind) {
        // Has to come before the turn test below: the answer is due from the seat that did not
        // ask, whatever currentTurn says.
        case BackgammonAction::Kind::doublingRequested: {
            if (last->requester == color) {
                return {};
            }
            const auto start = std::chrono::steady_clock::now();
            // Easy judges the offer at zero ply; medium and hard both use one ply.
            const bool take = difficulty == BackgammonBotDifficulty::easy
                                  ? mlBot_->shouldDoubleRespondZeroPly(state, color)
                                  : mlBot_->shouldDoubleRespondOnePly(state, color);
            logGameMessage("finished calculating bot doubling evaluation in " + elapsed(start));
            // The colour is that of the side that asked, not of the side that answers, and
            // answerFor copies it into the message unchanged.
            return {take ? Kind::doubleAccept : Kind::doubleReject, {}, last->requester};
        }
        case BackgammonAction::Kind::doublingRejected:
            return {};
        case BackgammonAction::Kind::doublingAccepted:
            // The side in turn rolls straight away and does not reach the doubling test further
            // down, so it makes no new offer before this roll.
            return state.currentTurn == color ? BackgammonBotDecision{Kind::rollDice, {}, color}
                                              : BackgammonBotDecision{};
        default:
            break;
        }
    }
    if (state.currentTurn != color) {
        return {};
    }
    // Does not return here: a seat without moves still has to confirm its turn or roll, which the
    // switch on the last action settles.
    if (state.possibleMoves.count() == 0) {
        logGameMessage("No possible moves");
    }
    const auto start = std::chrono::steady_clock::now();
    std::vector<BackgammonMoveAction> sequence;
    switch (difficulty) {
    case BackgammonBotDifficulty::easy:
        if (state.possibleMoves.count() < 1) {
            break;
        }
        // Once the colours can no longer meet, easy takes its moves from the bear-off helper
        // instead of the ML bot. Medium and hard ask the ML bot in both cases.
        sequence = state.board.isRace() ? BackgammonAutoBearOff::nextMoveSequence(state, color)
                                        : mlBot_->chooseMoveZeroPly(state, opponent(color));
        break;
    case BackgammonBotDifficulty::medium:
        sequence = mlBot_->chooseMoveZeroPly(state, color);
        break;
    case BackgammonBotDifficulty::hard:
        sequence = mlBot_->chooseMoveOnePly(state, color);
        break;
    }
    // An empty sequence is no error. It means there is nothing to move now, and the last action in
    // the log tells what is due instead.
    if (!sequence.empty()) {
        logGameMessage("finished calculating bot move in " + elapsed(start));
        return {Kind::move, std::move(sequence), color};
    }
    if (!last) {
        // A replayed match always opens with a roll; a log without one was not written by the
        // rules. The seat waits instead of stopping the player's match.
        logGameError("This should never happen");
        return {};
    }
    // After a roll or a move with nothing left to play, the turn is confirmed. After a pass the
    // dice are still to be rolled, and this is the one place where the bot can offer a double,
    // because the offer has to come before the roll.
    switch (last->kind) {
    case BackgammonAction::Kind::move:
    case BackgammonAction::Kind::diceroll:
        return {Kind::confirm, {}, color};
    case BackgammonAction::Kind::pass:
        if (state.canRequestDouble(state.currentTurn) && difficulty != BackgammonBotDifficulty::easy) {
            const auto doubleStart = std::chrono::steady_clock::now();
            // Medium looks one ply ahead here although it picks its moves at zero ply. Easy never
            // offers and goes on to the roll, as do the others when the answer is no.
            const bool offer = mlBot_->shouldDoubleOnePly(state, color);
            logGameMessage("finished calculating bot doubling evaluation in " + elapsed(doubleStart));
            if (offer) {
                return {Kind::requestDouble, {}, state.currentTurn};
            }
        } else if (state.canRequestDouble(state.currentTurn)) {
            logGameMessage("finished calculating bot doubling evaluation in " + elapsed(start));
        }
        return {Kind::rollDice, {}, color};
    default:
        // A log that ends in an undo or a doubling entry here was not written by the rules;
        // the seat waits instead of guessing.
        logGameError("This should never happen");
        return {};
    }
}

std::optional<BackgammonGameState>
BackgammonBotCalculator::stateFor(const BackgammonCreateSessionMessageData& data, std::string* error) const {
    return stateFor(data, configuration_, error);
}

std::optional<BackgammonGameState>
BackgammonBotCalculator::stateFor(const BackgammonCreateSessionMessageData& data,
                                  const BackgammonGameConfiguration& configuration,
                                  std::string* error) const {
    using Data = BackgammonCreateSessionMessageData;
    // Handled before the configuration test, because runningGame takes the settings as an argument
    // and the cache stores them with each entry. Replays under other settings thus use this
    // calculator's cache too.
    if (const auto* running = std::get_if<Data::runningGame>(&data.value)) {
        const auto& record = running->state;
        return runningGame(configuration, record.matchID, record.moves, record.matchScore, record.seed,
                           error);
    }
    if (!(configuration == configuration_)) {
        // The temporary calculator shares the ML bot and has a cache of its own. Its configuration
        // equals the one asked for, so the call goes only one level deep.
        return BackgammonBotCalculator(configuration, mlBot_).stateFor(data, error);
    }
    if (const auto* fresh = std::get_if<Data::newGame>(&data.value)) {
        return newGame(fresh->matchID, fresh->seed);
    }
    if (const auto* restarted = std::get_if<Data::restart>(&data.value)) {
        return newGame(restarted->matchID, restarted->seed);
    }
    // std::get throws when the message holds another alternative, so a new kind of session data
    // needs its own branch above this line.
    const auto& debug = std::get<Data::debugGame>(data.value);
    return debugGame(debug.matchID, debug.state, debug.seed, error);
}

BackgammonBotDifficulty
BackgammonBotCalculator::difficultyFor(const platform::EmberwickAIConfiguration& aiConfiguration) {
    switch (aiConfiguration.level) {
    case platform::EmberwickAIConfiguration::Level::easy:
        return BackgammonBotDifficulty::easy;
    case platform::EmberwickAIConfiguration::Level::medium:
        return BackgammonBotDifficulty::medium;
    // Leaves the switch for the return below, which also catches a value outside the named levels.
    case platform::EmberwickAIConfiguration::Level::hard:
        break;
    }
    return BackgammonBotDifficulty::hard;
}

// Only a pass goes without a message. The other kinds become the state update that a seat sends,
// with the decision's colour copied as it stands; a roll carries no colour.
BackgammonBotCalculator::BotAnswer BackgammonBotCalculator::answerFor(const BackgammonBotDecision& decision) {
    using Kind = BackgammonBotDecision::Kind;
    using Message = BackgammonStateUpdateMessageData;
    Message message;
    switch (decision.kind) {
    case Kind::pass:
        return BotAnswer::pass();
    case Kind::move:
        message.value = Message::move{decision.moves, false};
        break;
    case Kind::confirm:
        message.value = Message::confirm{decision.color};
        break;
    case Kind::doubleAccept:
        message.value = Message::doubleAccept{decision.color};
        break;
    case Kind::doubleReject:
        message.value = Message::doubleReject{decision.color};
        break;
    case Kind::requestDouble:
        message.value = Message::requestDouble{decision.color};
        break;
    case Kind::rollDice:
        message.value = Message::rollDice{};
        break;
    }
    return BotAnswer::execute(std::move(message));
}

BackgammonBotCalculator::BotAnswer
BackgammonBotCalculator::decide(std::int64_t seat, const BackgammonCreateSessionMessageData& data,
                                const platform::EmberwickAIConfiguration& aiConfiguration) const {
    // Tested at full width, before the cast to int at the end: a seat of 4294967296 would
    // otherwise be cut down to 0 and play for the wrong side.
    if (seat != 0 && seat != 1) {
        logGameError("trying to get a color from a seat that is not available");
        return BotAnswer::pass();
    }
    std::string error;
    auto state = stateFor(data, &error);
    if (!state) {
        // A bot built with other settings than the match's cannot replay a log that doubles
        // (or one that never could): the log itself says whether the cube is in play.
        BackgammonGameConfiguration other = configuration_;
        other.doublingCube = configuration_.doublingCube == BackgammonDoublingCubeUse::enabled
                                 ? BackgammonDoublingCubeUse::disabled
                                 : BackgammonDoublingCubeUse::enabled;
        // Passing no error target leaves the first attempt's reason in `error` for the messages
        // below. As long as the settings differ, the first attempt fails again on each decision,
        // while this one can go on from its cached replay.
        state = stateFor(data, other, nullptr);
        if (state) {
            logBotProblem(
                "bot for seat " + std::to_string(seat) + " plays the match with the doubling cube " +
                (other.doublingCube == BackgammonDoublingCubeUse::enabled ? "in use" : "out of use") +
                ", unlike its own settings: " + error);
        }
    }
    if (!state) {
        // Nothing can be played on a match that cannot be read: the seat stays silent, and
        // says so where it is seen.
        logBotProblem("bot cannot rebuild the match for seat " + std::to_string(seat) +
                      " and does not act: " + error);
        return BotAnswer::pass();
    }
    // The state may have been built with the other cube setting, and computeMove reads whether a
    // double is possible from that state, not from configuration_.
    return answerFor(computeMove(static_cast<int>(seat), *state, difficultyFor(aiConfiguration)));
}

} // namespace backgammon
