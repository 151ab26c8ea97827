/*
 * Locates the backgammon model files in the resource bundle, loads them and shares one evaluator.
 * The first call of evaluator() reads the main network and, if that is usable, combines it with
 * the cached bear-off table and the optional race network. A failed load leaves a null table, no
 * race network or a default evaluator.
 */
#include "games/backgammon/session/BackgammonShippedEvaluator.hpp"

#include "host/log/Log.hpp"
#include "host/ml/DenseNetwork.hpp"
#include "host/ml/ModelFile.hpp"
#include "host/storage/ResourceBundle.hpp"

#include <string>

namespace backgammon {

namespace {

const host::Logger& logger() {
    static const host::Logger instance("com.playden.app", "backgammon");
    return instance;
}

std::optional<std::filesystem::path> resource(const std::string& name, const std::string& extension) {
    const auto bundle = host::ResourceBundle::named("backgammon");
    if (!bundle)
        return std::nullopt;
    return bundle->url(name, extension);
}

std::shared_ptr<const BackgammonBearoffTable> readBearoffTable() {
    const auto path = BackgammonShippedEvaluator::bearoffTablePath();
    // Logged as it stands when there is no path, since neither the read nor the parse then runs to
    // replace it.
    std::string error = "not among the resources";
    const auto bytes = path ? host::readModelFile(*path, &error) : std::nullopt;
    auto loaded = bytes ? BackgammonBearoffTable::fromBytes(*bytes, &error) : std::nullopt;
    if (!loaded) {
        logger().error("Could not load the bear-off table: " + error);
        return nullptr;
    }
    return std::make_shared<const BackgammonBearoffTable>(std::move(*loaded));
}

// Optional: without it the contact network rates races too; only a damaged file is worth a log
// line.
std::optional<host::DenseNetwork> readRaceNetwork() {
    const auto path = BackgammonShippedEvaluator::raceNetworkPath();
    if (!path || !std::filesystem::exists(*path))
        return std::nullopt;
    auto loaded = host::DenseNetwork::load(*path);
    if (!loaded.network) {
        logger().error("Could not load the race network: " + loaded.error);
    }
    return std::move(loaded.network);
}

std::shared_ptr<const TDGammon> readEvaluator() {
    const auto path = BackgammonShippedEvaluator::networkPath();
    if (!path) {
        logger().error("Could not find ML model");
        return std::make_shared<const TDGammon>();
    }
    auto loaded = host::DenseNetwork::load(*path);
    // A file can load and still hold a network of no kind TDGammon knows; with no error text, that
    // logs as "wrong shape".
    if (!loaded.network || !TDGammon::kindOf(*loaded.network)) {
        logger().error("Could not load ML model: " +
                       (loaded.error.empty() ? std::string("wrong shape") : loaded.error));
        // A default evaluator rather than null, so callers need no null check.
        return std::make_shared<const TDGammon>();
    }
    return std::make_shared<const TDGammon>(std::move(*loaded.network),
                                            BackgammonShippedEvaluator::bearoffTable(), readRaceNetwork());
}

} // namespace

std::optional<std::filesystem::path> BackgammonShippedEvaluator::networkPath() {
    return resource("TDGammon", "pdnn");
}

std::optional<std::filesystem::path> BackgammonShippedEvaluator::raceNetworkPath() {
    return resource("TDGammonRace", "pdnn");
}

std::optional<std::filesystem::path> BackgammonShippedEvaluator::bearoffTablePath() {
    return resource("Bearoff", "pdbo");
}

std::shared_ptr<const BackgammonBearoffTable> BackgammonShippedEvaluator::bearoffTable() {
    // Initialised once, even if several threads call first. A failure is kept too: null stays null
    // until the process ends.
    static const std::shared_ptr<const BackgammonBearoffTable> table = readBearoffTable();
    return table;
}

std::shared_ptr<const TDGammon> BackgammonShippedEvaluator::evaluator() {
    // The table is fetched while this static is being initialised, so loading it must not call
    // evaluator(): re-entering the initialisation is undefined behaviour.
    static const std::shared_ptr<const TDGammon> evaluator = readEvaluator();
    return evaluator;
}

} // namespace backgammon
