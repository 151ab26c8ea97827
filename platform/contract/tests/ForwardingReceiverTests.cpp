#include "platform/contract/ForwardingReceiver.hpp"
#include "platform/contract/tests/TestGame.hpp"

#include <gtest/gtest.h>

namespace platform::testgame {
namespace {

// A controller that answers everything a receiver is asked, and records what it is told.
struct AnsweringController {
    TestCreationData current{"running", {0, -1}, 1, {}};
    int seatChanges = 0;

    TestCreationData currentCreationData() const { return current; }
    void playerSlotsChanged(const GamePlayerSlots<TestGame>&) { ++seatChanges; }
    std::optional<std::int64_t> requestingSeat(const TestMove& move) const { return move.seat; }
    std::optional<std::string> refusalOf(const TestMove& move) const {
        if (move.cell == 0)
            return "the cell is taken";
        return std::nullopt;
    }
};

// A controller that tells no seat of a request and does not judge requests.
struct QuietController {
    TestCreationData currentCreationData() const { return {}; }
    void playerSlotsChanged(const GamePlayerSlots<TestGame>&) {}
};

using Answering = ForwardingReceiver<TestGame, AnsweringController>;
using Quiet = ForwardingReceiver<TestGame, QuietController>;

template <typename R> constexpr bool namesSeats = requires(const R& receiver, const TestMove& move) {
    receiver.requestingSeat(move);
};
template <typename R> constexpr bool judgesRequests = requires(const R& receiver, const TestMove& move) {
    receiver.refusalOfRequest(move);
};

// The receive loop looks for these answers and falls back to weaker checks without them: a
// receiver must not offer an answer its controller cannot give.
static_assert(namesSeats<Answering> && judgesRequests<Answering>);
static_assert(!namesSeats<Quiet> && !judgesRequests<Quiet>);

TEST(ForwardingReceiver, HandsEveryQuestionToTheController) {
    auto controller = std::make_shared<AnsweringController>();
    Answering receiver(controller);

    EXPECT_EQ(receiver.currentCreationData(), controller->current);
    receiver.playerSlotsChanged({});
    EXPECT_EQ(controller->seatChanges, 1);
    EXPECT_EQ(receiver.requestingSeat({1, 1}), 1);
    EXPECT_EQ(receiver.refusalOfRequest({1, 0}), "the cell is taken");
    EXPECT_EQ(receiver.refusalOfRequest({1, 1}), std::nullopt);
}

} // namespace
} // namespace platform::testgame
