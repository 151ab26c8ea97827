#include "games/checkers/rules/CheckersBotCalculator.hpp"

#include "host/async/MainLoop.hpp"
#include "host/async/RunOnWorker.hpp"
#include "host/async/Sleep.hpp"
#include "host/async/TaskGroup.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"

#include <atomic>
#include <chrono>
#include <memory>

namespace checkers {

namespace {

void logBot(std::string_view message) {
    platform::logBotMessage(
        message, platform::GameBotExecutorLogCategory::botExecutor(platform::SessionType::checkers));
}

// The search's time limit, shared by the root moves rated on different threads.
class SearchDeadline {
public:
    explicit SearchDeadline(double seconds)
        : deadline_(std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(seconds))) {}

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
    return CheckersBotChoice::bestForBot;
}

std::optional<CheckersGameState>
CheckersBotCalculator::rootState(const CheckersCreateSessionMessageData& creationData) const {
    const auto* running = std::get_if<CheckersCreateSessionMessageData::runningGame>(&creationData.value);
    if (!running)
        return CheckersGameState::fromMoves(configuration, {});
    std::string refusal;
    auto state = CheckersGameState::fromStateData(configuration, running->state, &refusal);
    if (!state)
        logBot("running game does not replay, no move: " + refusal);
    return state;
}

host::Task<CheckersBotCalculator::Move>
CheckersBotCalculator::computeMove(std::int64_t seat, CheckersCreateSessionMessageData creationData,
                                   platform::EmberwickAIConfiguration aiConfiguration) const {
    const std::optional<CheckersGameState> root = rootState(creationData);
    if (!root)
        co_return Move::pass();
    const CheckersColor botColor = colorForSeat(static_cast<int>(seat));
    if (root->isOver() || root->currentTurn() != botColor)
        co_return Move::pass();

    const double started = host::MainLoop::current().now();
    // The root's turn, moves and ending were fixed when it was built, so the workers share
    // it read-only; every other state a worker reads it builds itself.
    auto shared = std::make_shared<const CheckersGameState>(*root);
    auto search = std::make_shared<const CheckersBotSearch>(configuration);
    auto deadline = std::make_shared<SearchDeadline>(searchTimeLimit);
    std::vector<CheckersRatedMove> rated;
    {
        host::TaskGroup<CheckersRatedMove> group;
        for (std::size_t i = 0; i < shared->possibleMoves().size(); ++i) {
            group.add([shared, search, deadline, i]() -> host::Task<CheckersRatedMove> {
                auto job = [shared, search, deadline, i] {
                    const CheckersMove& move = shared->possibleMoves()[i];
                    return CheckersRatedMove{move, search->rate(shared->applying(move), 0,
                                                                [deadline] { return deadline->reached(); })};
                };
                co_return co_await host::runOnWorker(std::move(job));
            });
        }
        while (auto next = co_await group.next())
            rated.push_back(*next);
    }

    platform::PsuedoRandomNumberGenerator random;
    const std::optional<CheckersMove> chosen =
        chooseMove(rated, botColor, choiceFor(aiConfiguration), random);
    if (!chosen)
        co_return Move::pass();
    // A bot never answers instantly, so that its move can be followed.
    const double remaining = minimumAnswerSeconds - (host::MainLoop::current().now() - started);
    if (remaining > 0)
        co_await host::trySleepFor(remaining);
    // Named first: GCC 12 mishandles brace-initialised temporaries in co_return.
    Move answer = Move::execute(CheckersStateUpdateMessageData{
        CheckersStateUpdateMessageData::move{chosen->from.x, chosen->from.y, chosen->to.x, chosen->to.y}});
    co_return answer;
}

} // namespace checkers
