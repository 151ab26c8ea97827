/*
 * Gives the network tests a minimal game whose receiver records what reaches it instead of playing
 * it. NetTestGame ties the types together through its aliases, and the receiver and the bot name
 * it back as their Game, hence the forward declaration. Moves pile up in the receiver and restarts
 * replace its state, while received reads messages out of a transport's stream.
 */
#pragma once

// A small game for the network tests: seats write their number into cells. Its updates name
// the seat they act for, so the arbitrator can check who asks.

#include "platform/contract/IncomingMessage.hpp"
#include "platform/contract/tests/TestGame.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::nettest {

using testgame::TestConfiguration;
using testgame::TestCreationData;
using testgame::TestMove;

struct NetTestGame;

class NetTestReceiver {
public:
    using Game = NetTestGame;
    // The move is recorded but not played: state stays as it was, so a test reads the arrivals, in
    // order, from applied.
    void receiveStateUpdate(const TestMove& move) { applied.push_back(move); }
    TestCreationData currentCreationData() const { return state; }
    void playerSlotsChanged(const GamePlayerSlots<NetTestGame>&) { ++seatChanges; }
    // The seats are ignored and applied is kept, so moves from before a restart can still be seen
    // after it.
    void restart(const TestCreationData& data, const GamePlayerSlots<NetTestGame>&) {
        state = data;
        ++restarts;
    }
    // A restart must keep the board's size.
    std::optional<std::string> refusalOfRestart(const TestCreationData& data) const {
        // Only the cell count matters, not the contents. With 4 cells held, an offer of 5 is
        // refused as "a board of 5 cells", and nullopt means the restart is accepted.
        if (data.cells.size() != state.cells.size())
            return "a board of " + std::to_string(data.cells.size()) + " cells";
        return std::nullopt;
    }
    std::vector<TestMove> applied;
    TestCreationData state;
    int restarts = 0;
    int seatChanges = 0;
};

class NetTestBot {
public:
    using Game = NetTestGame;
    explicit NetTestBot(const TestConfiguration&) {}
    // Takes the first cell with a negative value: for seat 1 and cells 0, -1, -1 the move is seat
    // 1 into cell 1. A full or empty board ends in a pass.
    EmberwickBotMove<TestMove> decide(std::int64_t seat, const TestCreationData& state,
                                      const EmberwickAIConfiguration&) const {
        for (std::size_t i = 0; i < state.cells.size(); ++i) {
            if (state.cells[i] < 0)
                return EmberwickBotMove<TestMove>::execute({seat, static_cast<std::int64_t>(i)});
        }
        return EmberwickBotMove<TestMove>::pass();
    }
    BotThinkingTime thinkingTime() const { return BotThinkingTime::none(); }
};

struct NetTestGame {
    using GameMetaData = GameMetaDataRecord;
    using GameCreationDataType = TestCreationData;
    using UpdateGameDataType = TestMove;
    using ConfigurationType = TestConfiguration;
    using NetworkReceiverType = NetTestReceiver;
    using BotCalculatorType = NetTestBot;
    using AiConfigurationType = EmberwickAIConfiguration;
    static constexpr SessionType sessionType = SessionType::reversi;

    static GameMetaData metaData() { return testgame::TestGame::metaData(); }
    static std::optional<std::int64_t> requestingSeat(const TestMove& move) { return move.seat; }
};

// The messages a transport's stream holds for a consumer that has not come yet, in order.
template <class Network>
std::vector<IncomingMessage<NetTestGame>> received(const std::shared_ptr<Network>& network) {
    std::vector<IncomingMessage<NetTestGame>> got;
    for (const auto& e : network->stream()->bufferedEvents()) {
        // The finish marker is skipped first, because std::get<0> throws when the variant holds
        // another alternative.
        if (!e.isFinish())
            got.push_back(std::get<0>(e.value).event);
    }
    return got;
}

} // namespace platform::nettest
