#include "games/backgammon/rules/BackgammonTDGammon.hpp"

#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"
#include "host/log/Log.hpp"

#include <algorithm>
#include <cmath>

namespace backgammon {

namespace {
constexpr std::size_t batchSize = 10000;

const host::Logger& logger()
{
    static const host::Logger instance("com.playden.app", "backgammon");
    return instance;
}

// On this grid both p and 1 - p are exact floats, so mirrored positions read exactly alike.
float onGrid(float p)
{
    constexpr float steps = 16777216.0f; // 2^24
    return std::clamp(std::nearbyint(p * steps), 0.0f, steps) / steps;
}
} // namespace

std::optional<TDGammon::Kind> TDGammon::kindOf(const host::DenseNetwork& network)
{
    if (network.outputCount() < 1) return std::nullopt;
    if (network.inputCount() == static_cast<int>(BackgammonEvaluatorInputs::count)) return Kind::sideToMove;
    if (network.inputCount() == 198) return Kind::raw;
    return std::nullopt;
}

TDGammon::TDGammon(host::DenseNetwork network, std::shared_ptr<const BackgammonBearoffTable> bearoff)
    : bearoff_(std::move(bearoff))
{
    const auto kind = kindOf(network);
    if (!kind) {
        logger().error("Could not load ML model: wrong shape");
        return;
    }
    kind_ = *kind;
    network_ = std::move(network);
}

std::vector<float> TDGammon::evaluate(const std::vector<BackgammonEncoding>& inputs) const
{
    if (!network_) {
        return std::vector<float>(inputs.size(), 0.5f);
    }
    const auto width = static_cast<std::size_t>(network_->inputCount());
    const auto outputs = static_cast<std::size_t>(network_->outputCount());
    std::vector<float> scores;
    scores.reserve(inputs.size());
    std::vector<float> flat, raw;
    std::vector<bool> lightToMove, race;
    for (std::size_t start = 0; start < inputs.size(); start += batchSize) {
        const std::size_t count = std::min(batchSize, inputs.size() - start);
        flat.resize(count * width);
        lightToMove.assign(count, true);
        race.assign(count, false);
        for (std::size_t i = 0; i < count; ++i) {
            float* row = flat.data() + i * width;
            const auto& x = inputs[start + i];
            if (kind_ == Kind::raw) {
                std::copy(x.begin(), x.end(), row);
                std::swap(row[196], row[197]);
            } else {
                const auto seen = evaluatorInputs(x);
                std::copy(seen.values.begin(), seen.values.end(), row);
                lightToMove[i] = seen.lightToMove;
                race[i] = seen.values.back() == 0.0f;
            }
        }
        raw.resize(count * outputs);
        network_->evaluate(flat, count, raw);
        for (std::size_t i = 0; i < count; ++i) {
            const float p = raw[i * outputs];
            if (kind_ == Kind::raw) {
                scores.push_back(p);
            } else {
                float moverChance = onGrid(p);
                // Only a race can have every piece home.
                if (bearoff_ && race[i]) {
                    if (const auto homes = homeBoardsOnly(inputs[start + i])) {
                        moverChance = onGrid(bearoff_->moverWinChance(homes->mover, homes->other));
                    }
                }
                scores.push_back(lightToMove[i] ? moverChance : 1.0f - moverChance);
            }
        }
    }
    return scores;
}

} // namespace backgammon
