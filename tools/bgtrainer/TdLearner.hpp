#pragma once

#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"
#include "host/ml/DenseNetwork.hpp"

#include <vector>

namespace bgtrainer {

// Online TD(lambda) on an evaluator network of one sigmoid hidden layer: it hears the positions
// of one game in the order they arose and moves the weights after each one towards the rating
// of the next, and after the last one towards the result. The value learnt is light's chance;
// the network rates the side to move, so the sign of its gradient follows the side to move.
// Every call of one game is given the same network, which it changes in place.
class TdLearner {
public:
    explicit TdLearner(float lambda) : lambda_(lambda) {}

    // Forgets the previous game (its trace and its last rating); `alpha` is this game's rate.
    void startGame(const host::DenseNetwork& network, float alpha);
    // A position after a move that did not end the game, seen from the side to move next.
    void observe(host::DenseNetwork& network, const float* inputs, bool lightToMove);
    // The game ended: learns towards its result, light's value of the end (1 or 0 for a won or
    // lost game, a chance for a game stopped at a race).
    void finish(host::DenseNetwork& network, float lightValue);

private:
    void update(host::DenseNetwork& network, float delta);
    void accumulate(const host::DenseNetwork& network, const float* x, float output, bool lightToMove);

    float lambda_;
    float alpha_ = 0.0f;
    std::vector<float> trace_; // eligibility of every weight, laid out as the network stores them
    std::vector<float> hidden_, scratch_;
    bool havePrevious_ = false;
    float previous_ = 0.0f;
};

} // namespace bgtrainer
