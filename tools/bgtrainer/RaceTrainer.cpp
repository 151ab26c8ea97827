/*
 * Turns race positions into training targets and fits a network to them. Self-play with the
 * contact network supplies the positions; for each one the two sides are played out separately
 * until home, the bear-off table completes their roll distributions, and pairing these gives the
 * mover's chance. The resulting set first measures the contact network's own error and then trains
 * the race network. Seeds are derived from the run's seed and a position's index, so work can be
 * split among threads without changing the dice.
 */
#include "tools/bgtrainer/RaceTrainer.hpp"

#include "tools/bgtrainer/NetworkPass.hpp"

#include "games/backgammon/rules/BackgammonAutoBearOff.hpp"
#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"
#include "games/backgammon/rules/BackgammonGameState.hpp"
#include "games/backgammon/rules/BackgammonPositionEncoding.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace bgtrainer {

using namespace backgammon;

namespace {

// Width of one row in the training set's inputs: position k starts at k * inputCount.
constexpr std::size_t inputCount = BackgammonEvaluatorInputs::count;
// More rolls than a side alone needs to bring every piece home (15 pieces on the far
// 24-point need about 18 rolls on the worst dice).
constexpr int rollLimit = 64;

// The colour's home board in its own frame (index 0 its 1-point), when every piece it has left
// stands there.
std::optional<BackgammonBearoffTable::Home> homeOf(const BackgammonBoardState& board, BackgammonColor color) {
    // A piece on the bar has still to enter and travel round, so the colour is not home.
    if (!board.bar(color).empty())
        return std::nullopt;
    const bool light = color == BackgammonColor::light;
    // Counts start at zero, so a colour with nothing left on the board gets an all-zero home, not
    // nullopt.
    BackgammonBearoffTable::Home home{};
    for (int p = 0; p < 24; ++p) {
        const auto& stack = board.point(p);
        if (stack.empty() || stack[0].color != color)
            continue;
        // Dark's points are mirrored: its pieces on board index 20 stand at 23 - 20 = 3 in its own
        // frame, inside the home range 0 to 5.
        const int own = light ? p : 23 - p;
        if (own > 5)
            return std::nullopt;
        home[static_cast<std::size_t>(own)] = static_cast<int>(stack.size());
    }
    return home;
}

} // namespace

FinishDistribution finishDistribution(const BackgammonBearoffTable& table, const BackgammonBoardState& board,
                                      BackgammonColor color, int samples, std::int64_t seed) {
    // A sample adds at index rolls + n, with rolls at most rollLimit and n below maxRolls, so this
    // size holds the largest index.
    FinishDistribution finish(rollLimit + BackgammonBearoffTable::maxRolls, 0.0);
    platform::SeededRandomNumberGenerator random(seed);
    const auto die = [&] {
        return static_cast<int>(platform::randomInClosedRange(random, 1, 6));
    };
    // Carries the board through the rules for one colour. Only the board is copied back after a
    // roll, so scratch stays before this colour's roll and the other side never gets a turn.
    BackgammonGameState scratch({}, BackgammonGameConfiguration{}, BackgammonMatchScore::one, {}, seed);
    scratch.currentTurn = color;
    // With 32 samples each weighs 0.03125; one that is home after 3 rolls and has table chance 0.5
    // at n = 7 adds 0.015625 to finish[10]. The max avoids a division by zero when samples is 0,
    // which yields all zeros.
    const double weight = 1.0 / static_cast<double>(std::max(1, samples));
    for (int sample = 0; sample < samples; ++sample) {
        scratch.board = board;
        int rolls = 0;
        // A side already home draws no dice: its samples all add the table's distribution
        // unshifted.
        auto home = homeOf(scratch.board, color);
        while (!home && rolls < rollLimit) {
            // The other side's pieces are all behind this side's: they never meet its moves.
            auto state = scratch.applyingRoll(die(), die());
            // One automatic sequence need not use up the roll, so ask again until no move is left;
            // the break on an empty sequence prevents an endless loop.
            while (state.possibleMoves.count() > 0) {
                const auto sequence = BackgammonAutoBearOff::nextMoveSequence(state, color);
                if (sequence.empty())
                    break;
                for (const auto& action : sequence)
                    state = state.applying(action);
            }
            scratch.board = state.board;
            // A roll that allows no move still counts, as it costs the side a turn.
            ++rolls;
            home = homeOf(scratch.board, color);
        }
        if (!home)
            continue; // not a race this side can finish: counts as never finishing
        for (int n = 0; n < BackgammonBearoffTable::maxRolls; ++n) {
            const float p = table.finishesWithRoll(*home, n);
            if (p > 0.0f)
                finish[static_cast<std::size_t>(rolls + n)] += weight * p;
        }
    }
    return finish;
}

double firstToFinish(const FinishDistribution& mover, const FinishDistribution& other) {
    // P(mover finishes with roll a and the other with roll b >= a): the mover's a-th roll comes
    // before the other's a-th.
    double later = 0.0;
    // Starts as the other side's total chance of finishing and shrinks to its chance of finishing
    // with roll a or later. With {0.5, 0.5} for both sides the sum is 0.5 * 1 + 0.5 * 0.5 = 0.75,
    // the advantage of rolling first.
    for (const double p : other)
        later += p;
    double chance = 0.0;
    for (std::size_t a = 0; a < mover.size(); ++a) {
        chance += mover[a] * later;
        // Subtract after using the sum: on equal roll numbers the mover has finished first. The
        // size test allows distributions of different lengths.
        if (a < other.size())
            later -= other[a];
    }
    // Rounding in the sums can stray slightly outside the range of a chance.
    return std::clamp(chance, 0.0, 1.0);
}

bool isRaceNetworkPosition(const TrainingPosition& position) {
    if (!position.board.isRace())
        return false;
    // With 15 pieces borne off the game is already decided, so there is nothing to rate.
    if (position.board.nest(BackgammonColor::light).size() == 15 ||
        position.board.nest(BackgammonColor::dark).size() == 15)
        return false;
    // One side still outside its home is enough to keep the position; with both home the table
    // answers instead.
    return !(homeOf(position.board, BackgammonColor::light) && homeOf(position.board, BackgammonColor::dark));
}

float raceChance(const BackgammonBearoffTable& table, const TrainingPosition& position, int samples,
                 std::int64_t seed) {
    // Streams 0 and 1 give the two sides separate dice, so sampling luck in one estimate is not
    // repeated in the other.
    const auto mover = finishDistribution(table, position.board, position.toMove, samples, gameSeed(seed, 0));
    const auto other =
        finishDistribution(table, position.board, opponent(position.toMove), samples, gameSeed(seed, 1));
    return static_cast<float>(firstToFinish(mover, other));
}

RaceTrainingSet raceTrainingSet(const host::DenseNetwork& contact, const BackgammonBearoffTable& table,
                                const RaceTrainerSettings& settings) {
    const auto positions = selfPlayPositions(contact, settings.seed, settings.games, settings.threads,
                                             isRaceNetworkPosition, true);
    RaceTrainingSet set;
    // Both vectors get their full size before the parallel loop, because workers write by index
    // and must never cause a reallocation.
    set.inputs.resize(positions.size() * inputCount);
    set.targets.resize(positions.size());
    inParallel(static_cast<long>(positions.size()), settings.threads, [&](long i) {
        const auto& position = positions[static_cast<std::size_t>(i)];
        const auto seen = evaluatorInputs(encodeBoard(position.board, position.toMove));
        std::copy(seen.values.begin(), seen.values.end(),
                  set.inputs.begin() + i * static_cast<long>(inputCount));
        // Seeded by the position's index, not by the worker, so the target is the same for any
        // thread count.
        set.targets[static_cast<std::size_t>(i)] =
            raceChance(table, position, settings.samples, gameSeed(settings.seed, i));
    });
    return set;
}

double rootMeanSquareError(const host::DenseNetwork& network, const RaceTrainingSet& set) {
    std::vector<float> hidden;
    double squares = 0.0;
    for (std::size_t k = 0; k < set.targets.size(); ++k) {
        const double delta = set.targets[k] - forward(network, set.inputs.data() + k * inputCount, hidden);
        squares += delta * delta;
    }
    // Errors of 0.3 and 0.4 give sqrt(0.25 / 2), about 0.354. An empty set gives 0 instead of
    // dividing by zero.
    return std::sqrt(squares / static_cast<double>(std::max<std::size_t>(1, set.targets.size())));
}

host::DenseNetwork trainRaceNetwork(const host::DenseNetwork& contact, const BackgammonBearoffTable& table,
                                    const RaceTrainerSettings& settings,
                                    const std::function<void(const std::string&)>& progress) {
    const auto say = [&](const std::string& line) {
        if (progress)
            progress(line);
    };
    const auto set = raceTrainingSet(contact, table, settings);
    say("positions " + std::to_string(set.targets.size()) + ", targets computed");
    {
        // What the contact network makes of the same races: the mark the race network must beat.
        std::ostringstream line;
        line << "contact network's root mean square error " << rootMeanSquareError(contact, set);
        say(line.str());
    }
    // Starting from the contact network copies its shape too, so hiddenUnits has no effect then.
    // Indices -2 and -1 keep the seeds for the weights and the fit apart from the position
    // indices, which start at 0.
    auto network = settings.fromContact ? contact
                                        : randomNetwork(gameSeed(settings.seed, -2), settings.hiddenUnits,
                                                        contact.inputCount());
    fitToTargets(network, set.inputs, set.targets, settings.epochs, settings.alpha,
                 gameSeed(settings.seed, -1), epochLines(say));
    return network;
}

} // namespace bgtrainer
