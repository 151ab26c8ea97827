#include "games/checkers/rules/CheckersBotCalculator.hpp"

#include "platform/foundation/Logging.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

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

// Runs the bodies on as many threads as the machine has cores, each taking the next index.
void onEveryCore(std::size_t count, const std::function<void(std::size_t)>& body) {
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++)
            body(i);
    };
    std::vector<std::jthread> threads;
    for (std::size_t t = 1; t < std::min(cores, count); ++t)
        threads.emplace_back(work);
    work();
}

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

CheckersBotCalculator::Move
CheckersBotCalculator::decide(std::int64_t seat, const CheckersCreateSessionMessageData& creationData,
                              const platform::EmberwickAIConfiguration& aiConfiguration) const {
    const std::optional<CheckersGameState> root = rootState(creationData);
    if (!root)
        return Move::pass();
    const CheckersColor botColor = colorForSeat(static_cast<int>(seat));
    if (root->isOver() || root->currentTurn() != botColor)
        return Move::pass();

    // The root's turn, moves and ending were fixed when it was built, so the threads share it
    // read-only; every other state a thread reads it builds itself.
    SearchDeadline deadline(searchTimeLimit);
    const std::vector<CheckersRatedMove> rated =
        CheckersBotSearch(configuration)
            .rateRoot(
                *root, [&deadline] { return deadline.reached(); }, onEveryCore);

    platform::PsuedoRandomNumberGenerator random;
    const std::optional<CheckersMove> chosen =
        chooseMove(rated, botColor, choiceFor(aiConfiguration), random);
    if (!chosen)
        return Move::pass();
    return Move::execute(CheckersStateUpdateMessageData{
        CheckersStateUpdateMessageData::move{chosen->from.x, chosen->from.y, chosen->to.x, chosen->to.y}});
}

} // namespace checkers
