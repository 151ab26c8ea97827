/*
 * Keeps the player's bests and won daily challenges as one JSON record under a single key. Reading
 * first tries to decode the whole record and, if that fails, walks the raw JSON tree and keeps the
 * fields that still decode. Each update reads the old value this way, combines it with the
 * finished match and hands a tree with just its own key to the merging save. Bests and days can
 * therefore be updated independently of each other.
 */
#include "games/klondike/rules/KlondikePersistedData.hpp"

#include "host/json/Json.hpp"
#include "platform/foundation/Logging.hpp"

#include <algorithm>

namespace klondike {

namespace {
const std::string key{KlondikePersonalBestStore::persistedDataKey};

// Accepts a null pointer, so the result of a lookup can be passed in directly. An absent field and
// one of the wrong type look the same to the caller: no value.
std::optional<std::int64_t> readInteger(const host::CodingValue* value) {
    if (!value) {
        return std::nullopt;
    }
    try {
        return host::decodeFromValue<std::int64_t>(*value);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

void log(const std::string& message) {
    platform::logGameMessage(message, platform::SessionType::klondike);
}
} // namespace

// No stored bytes and bytes that are not JSON both give nothing.
std::optional<host::CodingValue> KlondikePersonalBestStore::storedTree() const {
    const std::optional<host::Bytes> bytes = persistance_.load(key);
    if (!bytes) {
        return std::nullopt;
    }
    try {
        return host::readJson(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// All or nothing: one bad field loses the whole result. Nothing here does not mean that nothing is
// stored, which is why readableBest and readableDays go on to the raw tree.
std::optional<KlondikePersistedData> KlondikePersonalBestStore::load() const {
    const std::optional<host::CodingValue> tree = storedTree();
    if (!tree) {
        return std::nullopt;
    }
    try {
        return host::decodeFromValue<KlondikePersistedData>(*tree);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<KlondikePersonalBestStore::ReadableBest> KlondikePersonalBestStore::readableBest() const {
    if (const std::optional<KlondikePersistedData> record = load()) {
        // The record is sound and just has no best yet, so there is nothing to salvage from the
        // tree.
        if (!record->personalBest) {
            return std::nullopt;
        }
        return ReadableBest{record->personalBest->numberOfDeckFlips, record->personalBest->numberOfMoves,
                            record->personalBest->points};
    }
    const std::optional<host::CodingValue> tree = storedTree();
    if (!tree) {
        return std::nullopt;
    }
    log("personal best record does not decode; keeping the fields that can be read");
    // The kind is tested before each lookup because the stored JSON may have any shape, such as an
    // array at the top.
    const host::CodingValue* best =
        tree->kind() == host::CodingValue::Kind::object ? tree->find("personalBest") : nullptr;
    if (!best || best->kind() != host::CodingValue::Kind::object) {
        return std::nullopt;
    }
    ReadableBest readable{readInteger(best->find("numberOfDeckFlips")),
                          readInteger(best->find("numberOfMoves")), readInteger(best->find("points"))};
    // With no field left to compare, the result is the same as having no best, and
    // updatePersonalBest then takes the new match as it is.
    if (!readable.numberOfDeckFlips && !readable.numberOfMoves && !readable.points) {
        return std::nullopt;
    }
    return readable;
}

// In the salvage path unreadable entries are dropped and the rest keep their order: [3, "x", 5]
// gives 3 and 5. An array without a readable entry gives an empty list, while a missing or
// non-array value gives nothing.
std::optional<std::vector<std::int64_t>> KlondikePersonalBestStore::readableDays() const {
    if (const std::optional<KlondikePersistedData> record = load()) {
        return record->completedDailyChallenges;
    }
    const std::optional<host::CodingValue> tree = storedTree();
    const host::CodingValue* days = tree && tree->kind() == host::CodingValue::Kind::object
                                        ? tree->find("completedDailyChallenges")
                                        : nullptr;
    if (!days || days->kind() != host::CodingValue::Kind::array) {
        return std::nullopt;
    }
    std::vector<std::int64_t> readable;
    for (std::size_t i = 0; i < days->size(); ++i) {
        if (auto day = readInteger(&days->element(i))) {
            readable.push_back(*day);
        }
    }
    return readable;
}

// `tree` holds only the changed key, and the merge brings in the rest of the stored record. If
// nothing is stored, or the merge yields no result, `tree` alone becomes the record.
void KlondikePersonalBestStore::save(const host::CodingValue& tree) const {
    if (const std::optional<host::Bytes> stored = persistance_.load(key)) {
        if (std::optional<host::Bytes> merged = platform::mergeJson(tree, *stored)) {
            persistance_.save(key, *merged);
            return;
        }
    }
    const std::string json = host::writeJson(tree);
    persistance_.save(key, host::Bytes(json.begin(), json.end()));
}

// Each best is compared on its own, so the stored values may come from different matches. With 3
// flips, 120 moves and 500 points stored, a standard win with 2 flips, 130 moves and 450 points
// stores 2, 120 and 500. If no field improves or needs repair, nothing is written.
void KlondikePersonalBestStore::updatePersonalBest(const KlondikeStatistics& statistics, std::int64_t points,
                                                   KlondikeScoringSystem scoring) const {
    const std::int64_t flips = statistics.numberOfDeckFlips;
    const std::int64_t moves = statistics.numberOfMoves;
    KlondikePersistedData::PersonalBest next{flips, moves, points};
    if (const std::optional<ReadableBest> best = readableBest()) {
        // A field that could not be read counts as beaten, so that it gets repaired.
        bool improved = !best->numberOfDeckFlips || flips < *best->numberOfDeckFlips ||
                        !best->numberOfMoves || moves < *best->numberOfMoves;
        next.numberOfDeckFlips = best->numberOfDeckFlips ? std::min(flips, *best->numberOfDeckFlips) : flips;
        next.numberOfMoves = best->numberOfMoves ? std::min(moves, *best->numberOfMoves) : moves;
        if (scoring == KlondikeScoringSystem::standard) {
            // Without stored points, `next` keeps this match's points and is saved even if flips
            // and moves are no better.
            if (best->points) {
                improved = improved || points > *best->points;
                if (!improved) {
                    return;
                }
                next.points = std::max(points, *best->points);
            }
        } else {
            if (!improved) {
                return;
            }
            // A match without standard scoring must not touch the points best, so the stored value
            // is carried over, absent or not.
            next.points = best->points;
        }
    }
    host::CodingValue tree = host::CodingValue::object();
    tree.set("personalBest", host::encodeToValue(next));
    save(tree);
}

void KlondikePersonalBestStore::recordCompletedDailyChallenge(
    const KlondikeGameConfiguration& configuration) const {
    // A null day means the difficulty is not a daily challenge. Only one-card draw with standard
    // scoring counts.
    const std::int64_t* day = configuration.initialDifficulty.dayNumber();
    if (!day || configuration.gameMode != KlondikeGameMode::oneCardDraw ||
        configuration.scoring != KlondikeScoringSystem::standard) {
        return;
    }
    // The list is written back in full, so the earlier days must be read first; entries that could
    // not be read are not in the list passed to save.
    std::vector<std::int64_t> days = readableDays().value_or(std::vector<std::int64_t>{});
    days.push_back(*day);
    host::CodingValue tree = host::CodingValue::object();
    tree.set("completedDailyChallenges", host::encodeToValue(days));
    save(tree);
}

} // namespace klondike
