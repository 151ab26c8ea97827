/*
 * Scores finished rounds: the ending reason gives a winner and a multiplier, resultsOfRound
 * combines them with the cube into one result per colour, and appendingRound returns a copy with
 * that round added.
 */
#include "games/backgammon/rules/BackgammonRounds.hpp"

namespace backgammon {

BackgammonColor winner(BackgammonEndingReason reason) {
    switch (reason) {
    case BackgammonEndingReason::lightSingleGame:
    case BackgammonEndingReason::lightGammon:
    case BackgammonEndingReason::lightBackgammon:
    case BackgammonEndingReason::darkForfeitedByCube:
        return BackgammonColor::light;
    // Besides dark's wins and light's forfeit, `none` also ends up here; its multiplier of 0 makes
    // both scores 0 in resultsOfRound.
    default:
        return BackgammonColor::dark;
    }
}

int scoreMultiplier(BackgammonEndingReason reason) {
    switch (reason) {
    case BackgammonEndingReason::none:
        return 0;
    case BackgammonEndingReason::lightGammon:
    case BackgammonEndingReason::darkGammon:
        return 2;
    case BackgammonEndingReason::lightBackgammon:
    case BackgammonEndingReason::darkBackgammon:
        return 3;
    default:
        return 1;
    }
}

BackgammonRounds BackgammonRounds::appendingRound(const std::vector<BackgammonRoundResult>& results) const {
    auto next = *this;
    next.rounds.push_back(results);
    // Totals are summed afresh from the stored rounds, so they agree with `rounds` whatever they
    // held before.
    next.totals = {0, 0};
    for (const auto& round : next.rounds) {
        for (const auto& result : round) {
            next.totals[static_cast<std::size_t>(seatIndex(result.color))] += result.score;
        }
    }
    return next;
}

int BackgammonRounds::total(BackgammonColor color) const {
    int sum = 0;
    for (const auto& round : rounds) {
        for (const auto& result : round) {
            sum += result.color == color ? result.score : 0;
        }
    }
    return sum;
}

std::vector<BackgammonRounds::BackgammonRoundResult>
BackgammonRounds::resultsOfRound(BackgammonEndingReason reason, int round, BackgammonCubeValue cubeValue) {
    // A gammon with the cube at 4 scores 4 * 2 = 8 for the winner, and the loser's result is still
    // listed, with 0.
    const int score = number(cubeValue) * scoreMultiplier(reason);
    const auto won = winner(reason);
    return {{round, BackgammonColor::light, won == BackgammonColor::light ? score : 0},
            {round, BackgammonColor::dark, won == BackgammonColor::dark ? score : 0}};
}

} // namespace backgammon
