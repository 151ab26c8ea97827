/*
 * Turns a request for a bot move into an answer: it rebuilds the match, passes unless that match
 * is still running and it is the bot's turn, then rates the root moves under a time limit and
 * picks one to send. One deadline object serves the whole search, whichever thread asks it, so its
 * flag is atomic.
 */
#include "games/checkers/rules/CheckersBotCalculator.hpp"

#include "platform/foundation/Logging.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"

#include <atomic>
#include <chrono>
#include <vector>

namespace checkers {

namespace {

void logBot(std::string_view message) {
    platform::logBotMessage(
        message, platform::GameBotExecutorLogCategory::botExecutor(platform::SessionType::checkers));
}

// The search's time limit, shared by the children rated on different threads.
class SearchDeadline {
public:
    explicit SearchDeadline(double seconds)
        : deadline_(std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(seconds))) {}

    // Once true it stays true, and later calls skip the clock. Several threads may find the time
    // up together; exchange returns the old flag, so just the first of them logs.
    bool reached() {
        if (reached_.load(std::memory_order_relaxed))
            return true;
        if (std::chrono::steady_clock::now() < deadline_)
            return false;
        if (!reached_.exchange(true))
            logBot("bot reached max computation time. Cancel it");
        return true;
    }

private:
    std::chrono::steady_clock::time_point deadline_;
    std::atomic<bool> reached_{false};
};

} // namespace

CheckersBotChoice
CheckersBotCalculator::choiceFor(const platform::EmberwickAIConfiguration& aiConfiguration) {
    switch (aiConfiguration.level) {
    case platform::EmberwickAIConfiguration::Level::easy:
        return CheckersBotChoice::worstForBot;
    case platform::EmberwickAIConfiguration::Level::medium:
        return CheckersBotChoice::mostEven;
    case platform::EmberwickAIConfiguration::Level::hard:
        return CheckersBotChoice::bestForBot;
    }
    // Reached for a level that none of the cases names.
    return CheckersBotChoice::bestForBot;
}

std::optional<CheckersGameState>
CheckersBotCalculator::rootState(const CheckersCreateSessionMessageData& creationData) const {
    // Creation data that holds no running game means a fresh match, built from an empty move list.
    const auto* running = std::get_if<CheckersCreateSessionMessageData::runningGame>(&creationData.value);
    if (!running)
        return CheckersGameState::fromMoves(configuration, {});
    std::string refusal;
    auto state = CheckersGameState::fromStateData(configuration, running->state, &refusal);
    if (!state)
        logBot("running game does not replay, no move: " + refusal);
    return state;
}

CheckersBotCalculator::Move
CheckersBotCalculator::decide(std::int64_t seat, const CheckersCreateSessionMessageData& creationData,
                              const platform::EmberwickAIConfiguration& aiConfiguration) const {
    const std::optional<CheckersGameState> root = rootState(creationData);
    if (!root)
        return Move::pass();
    const CheckersColor botColor = colorForSeat(static_cast<int>(seat));
    if (root->isOver() || root->currentTurn() != botColor)
        return Move::pass();

    // States are immutable values: children rated at once share their parent read-only, and
    // every other state a rating reads it builds itself.
    SearchDeadline deadline(searchTimeLimit);
    // The clock has been running since the deadline was built. The stop lambda refers to that
    // local object, so a parallelFor must not run bodies after it has returned.
    const std::vector<CheckersRatedMove> rated =
        CheckersBotSearch(configuration)
            .rateRoot(
                *root, [&deadline] { return deadline.reached(); }, parallelFor);

    platform::PsuedoRandomNumberGenerator random;
    const std::optional<CheckersMove> chosen =
        chooseMove(rated, botColor, choiceFor(aiConfiguration), random);
    // Having no candidate, as when the root yields no rated move, also ends in a pass.
    if (!chosen)
        return Move::pass();
    // Just the two squares are sent; the captures and crowning recorded in the chosen move are
    // not.
    return Move::execute(CheckersStateUpdateMessageData{
        CheckersStateUpdateMessageData::move{chosen->from.x, chosen->from.y, chosen->to.x, chosen->to.y}});
}

} // namespace checkers
