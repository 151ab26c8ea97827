#include "games/chess/session/ChessNetworkActions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chess {
namespace {

// A network instance that writes down what it is asked to send.
struct RecordingNetwork final : ChessNetworkActions::Network {
    std::vector<std::string> sent;
    void sendHumanMove(const HumanMove& move) override {
        sent.push_back("move " + std::to_string(move.currentX) + std::to_string(move.newX));
    }
    void sendPawnPromotion(ChessPieceType type) override {
        sent.push_back(type == ChessPieceType::rook ? "promote rook" : "promote other");
    }
    void sendSnapPieceBack(std::int64_t pieceId) override {
        sent.push_back("snap " + std::to_string(pieceId));
    }
    ChessCreateSessionMessageData currentCreationData() const override {
        ChessCreateSessionMessageData data;
        data.seed = 42;
        return data;
    }
};

// The relay passes each action to the instance while it lives and sends nothing once it is
// gone; asking it for the running match then is a broken invariant.
TEST(ChessNetworkActions, ActionsReachTheInstanceOnlyWhileItLives) {
    ChessNetworkActions actions;
    auto network = std::make_shared<RecordingNetwork>();
    actions.chessNetwork = network;
    actions.tryMakeMoveHumanNetwork(HumanMove{4, 1, 4, 3, {}, {}, {}, {}});
    actions.tryPawnPromotionNetwork(PawnPromotion{ChessPieceType::rook});
    actions.snapPieceNetwork(17);
    EXPECT_EQ(network->sent, (std::vector<std::string>{"move 44", "promote rook", "snap 17"}));
    EXPECT_EQ(actions.currentCreationData().seed, 42);

    std::weak_ptr<RecordingNetwork> weak = network;
    auto kept = std::move(network); // the only owner, let go below
    kept.reset();
    ASSERT_TRUE(weak.expired());
    actions.tryMakeMoveHumanNetwork(HumanMove{});
    actions.snapPieceNetwork(3);
    actions.tryPawnPromotionNetwork(PawnPromotion{});
    EXPECT_DEATH(actions.currentCreationData(), "ChessNetwork has already been deallocated.");
}

} // namespace
} // namespace chess
