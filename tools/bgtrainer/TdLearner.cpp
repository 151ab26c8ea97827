/*
 * Keeps one eligibility trace per weight and uses it to spread each prediction error over the
 * positions seen so far in the game. A game is startGame, then observe for each position, then
 * finish. The trace is one flat array in four blocks, and update and accumulate must compute the
 * same offsets into it.
 */
#include "tools/bgtrainer/TdLearner.hpp"

#include "tools/bgtrainer/NetworkPass.hpp"

namespace bgtrainer {

void TdLearner::startGame(const host::DenseNetwork& network, float alpha) {
    const auto h = static_cast<std::size_t>(network.layers()[0].outputs);
    const auto inputCount = static_cast<std::size_t>(network.layers()[0].inputs);
    // The first layer's weights and biases, the output weights and the output bias.
    trace_.assign(inputCount * h + h + h + 1, 0.0f);
    scratch_.resize(h);
    alpha_ = alpha;
    havePrevious_ = false;
    previous_ = 0.0f;
}

void TdLearner::update(host::DenseNetwork& network, float delta) {
    auto& l1 = network.mutableLayers()[0];
    auto& l2 = network.mutableLayers()[1];
    const auto h = static_cast<std::size_t>(l1.outputs);
    const auto inputCount = static_cast<std::size_t>(l1.inputs);
    const std::size_t b1 = inputCount * h, w2 = b1 + h, b2 = w2 + h;
    // The trace already holds the gradient of light's chance, so a positive delta raises that
    // chance for either side to move.
    const float step = alpha_ * delta;
    for (std::size_t k = 0; k < l1.weights.size(); ++k)
        l1.weights[k] += step * trace_[k];
    for (std::size_t o = 0; o < h; ++o) {
        l1.biases[o] += step * trace_[b1 + o];
        l2.weights[o] += step * trace_[w2 + o];
    }
    l2.biases[0] += step * trace_[b2];
}

// Decays the trace and adds the gradient of light's chance at x (output and hidden activations
// given).
void TdLearner::accumulate(const host::DenseNetwork& network, const float* x, float output,
                           bool lightToMove) {
    const auto& l2 = network.layers()[1];
    const auto h = static_cast<std::size_t>(network.layers()[0].outputs);
    const auto inputCount = static_cast<std::size_t>(network.layers()[0].inputs);
    const std::size_t b1 = inputCount * h, w2 = b1 + h, b2 = w2 + h;
    for (auto& e : trace_)
        e *= lambda_;
    // A sigmoid's slope is v * (1 - v): output 0.8 gives 0.16 with light to move, and -0.16 with
    // dark, since light's chance is then 1 - v.
    const float dv = (lightToMove ? 1.0f : -1.0f) * output * (1.0f - output);
    trace_[b2] += dv;
    for (std::size_t o = 0; o < h; ++o) {
        // Relies on hidden_ still holding the activations of the forward pass that produced
        // output.
        const float hid = hidden_[o];
        trace_[w2 + o] += dv * hid;
        const float dh = dv * l2.weights[o] * hid * (1.0f - hid);
        trace_[b1 + o] += dh;
        scratch_[o] = dh;
    }
    for (std::size_t i = 0; i < inputCount; ++i) {
        // A zero input has a zero gradient for its whole row, so skipping it changes nothing and
        // saves h additions.
        if (x[i] == 0.0f)
            continue;
        float* row = trace_.data() + i * h;
        for (std::size_t o = 0; o < h; ++o)
            row[o] += x[i] * scratch_[o];
    }
}

void TdLearner::observe(host::DenseNetwork& network, const float* inputs, bool lightToMove) {
    const auto lightValue = [&](float output) {
        return lightToMove ? output : 1.0f - output;
    };
    float output = forward(network, inputs, hidden_);
    if (havePrevious_) {
        // Previous 0.6 and an output of 0.3 with dark to move give light 0.7, a delta of 0.1. The
        // update comes before accumulate, so this position gets no credit for its own error.
        update(network, lightValue(output) - previous_);
        // The weights have just changed, so the rating and activations must be recomputed before
        // they enter the trace.
        output = forward(network, inputs, hidden_);
    }
    accumulate(network, inputs, output, lightToMove);
    previous_ = lightValue(output);
    havePrevious_ = true;
}

void TdLearner::finish(host::DenseNetwork& network, float lightValue) {
    // With no position observed there is no prediction to correct.
    if (havePrevious_)
        update(network, lightValue - previous_);
    havePrevious_ = false;
}

} // namespace bgtrainer
