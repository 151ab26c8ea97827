/*
 * Checks the network against a result worked out by hand, batches against single evaluations, and
 * the weights file by a round trip and by damaged copies. The tests share one small network whose
 * asymmetric weights would expose swapped rows and columns.
 */
#include "host/ml/DenseNetwork.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

// 3 inputs -> 2 sigmoid hidden -> 1 sigmoid output, with hand-picked weights.
DenseNetwork smallNetwork() {
    // Weights are input-major, so they pair up per input: input 0 sends 0.5 to the first unit and
    // -1 to the second, input 1 sends 0.25 and 0.75, input 2 sends -0.5 and 2.
    DenseNetwork::Layer hidden{
        3, 2, DenseNetwork::Activation::sigmoid, {0.5f, -1.0f, 0.25f, 0.75f, -0.5f, 2.0f}, {0.1f, -0.2f}};
    DenseNetwork::Layer output{2, 1, DenseNetwork::Activation::sigmoid, {1.5f, -0.5f}, {0.05f}};
    return DenseNetwork({hidden, output});
}

float sigmoid(float x) {
    return 1.0f / (1.0f + std::exp(-x));
}

TEST(DenseNetwork, EvaluatesLayerByLayer) {
    const auto network = smallNetwork();
    const std::vector<float> x{1.0f, 0.0f, 2.0f};
    // The middle input is zero and its terms are left out. The sums are 0.1 + 0.5 - 1 = -0.4 for
    // h0 and -0.2 - 1 + 4 = 2.8 for h1.
    const float h0 = sigmoid(0.1f + 1.0f * 0.5f + 2.0f * -0.5f);
    const float h1 = sigmoid(-0.2f + 1.0f * -1.0f + 2.0f * 2.0f);
    const float expected = sigmoid(0.05f + h0 * 1.5f + h1 * -0.5f);
    EXPECT_NEAR(network.evaluate(x).at(0), expected, 1e-6f);
}

TEST(DenseNetwork, BatchGivesTheSameScoresInInputOrder) {
    const auto network = smallNetwork();
    // Three vectors of three values. The all-zero one in the middle gets its hidden values from
    // the biases alone, so leftovers from the first vector would show.
    const std::vector<float> batch{1, 0, 2, 0, 0, 0, -1, 3, 0.5f};
    std::vector<float> out(3);
    network.evaluate(batch, 3, out);
    for (std::size_t i = 0; i < 3; ++i) {
        const std::vector<float> one(batch.begin() + static_cast<long>(3 * i),
                                     batch.begin() + static_cast<long>(3 * i + 3));
        EXPECT_FLOAT_EQ(out[i], network.evaluate(one)[0]);
    }
}

TEST(DenseNetwork, SavesAndLoadsTheSameWeights) {
    const host::testing::TemporaryFolder dir{"playden-network"};
    const auto path = dir / "net.pdnn";
    ASSERT_TRUE(smallNetwork().save(path));
    const auto loaded = DenseNetwork::load(path);
    ASSERT_TRUE(loaded.network) << loaded.error;
    EXPECT_EQ(loaded.network->serialize(), smallNetwork().serialize());
}

TEST(DenseNetwork, RefusesDamagedFiles) {
    const auto good = smallNetwork().serialize();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // Byte 30 lies in the second layer's activation field, but the checksum catches the change
    // before that field is read. In the truncated copy the last four remaining bytes are taken for
    // the checksum.
    auto flipped = good;
    flipped[30] ^= 0x40;
    auto truncated = good;
    truncated.resize(good.size() - 9);
    auto wrongMagic = good;
    wrongMagic[0] = 'X';
    for (const auto& c : std::vector<Case>{
             {"flipped", flipped}, {"truncated", truncated}, {"magic", wrongMagic}, {"empty", {}}}) {
        const auto result = DenseNetwork::parse(c.bytes);
        EXPECT_FALSE(result.network) << c.name;
        EXPECT_FALSE(result.error.empty()) << c.name;
    }
    EXPECT_FALSE(DenseNetwork::load("/nonexistent/net.pdnn").network);
}

} // namespace
} // namespace host
