#include "games/backgammon/rules/BackgammonTDGammon.hpp"

#include "host/log/Log.hpp"
#include "host/storage/ResourceBundle.hpp"

#include <algorithm>

namespace backgammon {

namespace {
constexpr std::size_t batchSize = 10000;
}

std::optional<std::filesystem::path> TDGammon::defaultModelPath()
{
    const auto bundle = host::ResourceBundle::named("backgammon");
    if (!bundle) {
        return std::nullopt;
    }
    return bundle->url("TDGammon", "pdnn");
}

TDGammon::TDGammon()
{
    const host::Logger logger("com.playden.app", "backgammon");
    const auto path = defaultModelPath();
    if (!path) {
        logger.error("Could not find ML model");
        return;
    }
    auto loaded = host::DenseNetwork::load(*path);
    if (!loaded.network || loaded.network->inputCount() != 198 || loaded.network->outputCount() < 1) {
        logger.error("Could not load ML model: " + (loaded.error.empty() ? std::string("wrong shape") : loaded.error));
        return;
    }
    network_ = std::move(loaded.network);
}

TDGammon::TDGammon(host::DenseNetwork network) : network_(std::move(network)) {}

std::vector<float> TDGammon::evaluate(const std::vector<BackgammonEncoding>& inputs) const
{
    if (!network_) {
        return std::vector<float>(inputs.size(), 0.5f);
    }
    const auto outputs = static_cast<std::size_t>(network_->outputCount());
    std::vector<float> scores;
    scores.reserve(inputs.size());
    std::vector<float> raw;
    for (std::size_t start = 0; start < inputs.size(); start += batchSize) {
        const std::size_t count = std::min(batchSize, inputs.size() - start);
        raw.resize(count * outputs);
        const std::span<const float> flat(inputs[start].data(), count * 198);
        network_->evaluate(flat, count, raw);
        for (std::size_t i = 0; i < count; ++i) {
            scores.push_back(raw[i * outputs]);
        }
    }
    return scores;
}

} // namespace backgammon
