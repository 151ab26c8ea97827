/*
 * Scores batches of encoded positions with a neural network, helped by an optional race network
 * and an optional bear-off table. The constructor accepts networks by their shape, and that shape
 * decides how evaluate prepares its rows. For side-to-move networks each position goes to the
 * table, the race network or the main network, and the answers are put back in input order. Those
 * networks answer for the mover, and the result is turned into light's chance.
 */
#include "games/backgammon/rules/BackgammonTDGammon.hpp"

#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"
#include "host/log/Log.hpp"

#include <algorithm>
#include <cmath>

namespace backgammon {

namespace {
// Bounds the row buffers, however many positions one call brings.
constexpr std::size_t batchSize = 10000;

const host::Logger& logger() {
    static const host::Logger instance("com.playden.app", "backgammon");
    return instance;
}

// On this grid both p and 1 - p are exact floats, so mirrored positions read exactly alike.
float onGrid(float p) {
    // A float holds every whole number up to 2^24, so with p = k / 2^24 the difference 1 - p =
    // (2^24 - k) / 2^24 is exact as well.
    constexpr float steps = 16777216.0f; // 2^24
    return std::clamp(std::nearbyint(p * steps), 0.0f, steps) / steps;
}
} // namespace

std::optional<TDGammon::Kind> TDGammon::kindOf(const host::DenseNetwork& network) {
    if (network.outputCount() < 1)
        return std::nullopt;
    if (network.inputCount() == static_cast<int>(BackgammonEvaluatorInputs::basicCount) ||
        network.inputCount() == static_cast<int>(BackgammonEvaluatorInputs::count)) {
        return Kind::sideToMove;
    }
    if (network.inputCount() == 198)
        return Kind::raw;
    return std::nullopt;
}

TDGammon::TDGammon(host::DenseNetwork network, std::shared_ptr<const BackgammonBearoffTable> bearoff,
                   std::optional<host::DenseNetwork> raceNetwork)
    : bearoff_(std::move(bearoff)) {
    const auto kind = kindOf(network);
    if (!kind) {
        // network_ stays empty after this, and evaluate then answers 0.5 for each position.
        logger().error("Could not load ML model: wrong shape");
        return;
    }
    kind_ = *kind;
    network_ = std::move(network);
    if (raceNetwork) {
        // Raw rows are never sorted by phase, so a race network is of use just beside a
        // side-to-move one.
        if (kind_ == Kind::sideToMove && kindOf(*raceNetwork) == Kind::sideToMove) {
            raceNetwork_ = std::move(raceNetwork);
        } else {
            logger().error("Could not load the race network: wrong shape");
        }
    }
}

std::vector<float> TDGammon::evaluate(const std::vector<BackgammonEncoding>& inputs) const {
    if (!network_) {
        return std::vector<float>(inputs.size(), 0.5f);
    }
    const auto width = static_cast<std::size_t>(network_->inputCount());
    const auto outputs = static_cast<std::size_t>(network_->outputCount());
    std::vector<float> scores;
    scores.reserve(inputs.size());
    // Each row goes to the network of its phase; `rowOf` is its place among that network's rows.
    struct Rows {
        std::size_t width = 0;
        std::vector<float> flat, raw;
        std::size_t count = 0;
        // The pointer lasts until the next call, because resize may move the buffer; the row must
        // be filled at once.
        float* next() {
            flat.resize((count + 1) * width);
            return flat.data() + (count++) * width;
        }
        void run(const host::DenseNetwork& network) {
            raw.resize(count * static_cast<std::size_t>(network.outputCount()));
            if (count > 0)
                network.evaluate(flat, count, raw);
        }
    };
    // Each network reads as many of the evaluator inputs as it has inputs.
    Rows contact, races;
    contact.width = width;
    if (raceNetwork_)
        races.width = static_cast<std::size_t>(raceNetwork_->inputCount());
    std::vector<bool> lightToMove, inRace;
    std::vector<std::size_t> rowOf;
    std::vector<float> exact; // the bear-off table's chance, or -1
    for (std::size_t start = 0; start < inputs.size(); start += batchSize) {
        const std::size_t count = std::min(batchSize, inputs.size() - start);
        // Resetting the counts starts a new batch while the vectors keep their memory.
        contact.count = 0;
        races.count = 0;
        lightToMove.assign(count, true);
        inRace.assign(count, false);
        rowOf.assign(count, 0);
        exact.assign(count, -1.0f);
        for (std::size_t i = 0; i < count; ++i) {
            const auto& x = inputs[start + i];
            if (kind_ == Kind::raw) {
                rowOf[i] = contact.count;
                float* row = contact.next();
                std::copy(x.begin(), x.end(), row);
                // A raw network takes the two side-to-move units in the opposite order to the
                // encoding.
                std::swap(row[196], row[197]);
                continue;
            }
            const auto seen = evaluatorInputs(x);
            lightToMove[i] = seen.lightToMove;
            // Only a race can have every piece home.
            const bool race = seen.values[BackgammonEvaluatorInputs::contactIndex] == 0.0f;
            if (bearoff_ && race) {
                if (const auto homes = homeBoardsOnly(x)) {
                    // A position found in the table takes no network row, so its rowOf entry stays
                    // unused.
                    exact[i] = bearoff_->moverWinChance(homes->mover, homes->other);
                    continue;
                }
            }
            inRace[i] = race && raceNetwork_;
            auto& rows = inRace[i] ? races : contact;
            // The row number has to be taken before next() raises the count. For a race, a contact
            // position and another race the numbers are 0, 0 and 1.
            rowOf[i] = rows.count;
            std::copy_n(seen.values.begin(), rows.width, rows.next());
        }
        contact.run(*network_);
        if (raceNetwork_)
            races.run(*raceNetwork_);
        for (std::size_t i = 0; i < count; ++i) {
            if (kind_ == Kind::raw) {
                // Multiplying by the output count finds the row's first output; any further
                // outputs are ignored. Raw scores are passed on without the grid or the change of
                // side.
                scores.push_back(contact.raw[rowOf[i] * outputs]);
                continue;
            }
            // The table's value wins over both networks; -1 marks its absence, since 0 is a valid
            // chance.
            const float p = exact[i] >= 0.0f ? exact[i]
                            : inRace[i]
                                ? races.raw[rowOf[i] * static_cast<std::size_t>(raceNetwork_->outputCount())]
                                : contact.raw[rowOf[i] * outputs];
            const float moverChance = onGrid(p);
            // If dark is to move with a chance of 0.75, the score is 0.25.
            scores.push_back(lightToMove[i] ? moverChance : 1.0f - moverChance);
        }
    }
    return scores;
}

} // namespace backgammon
