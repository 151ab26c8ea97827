#pragma once

#include "games/klondike/rules/KlondikeGameConfiguration.hpp"
#include "games/klondike/rules/KlondikeStatistics.hpp"
#include "host/json/CodableMacros.hpp"
#include "platform/contract/GamePersistance.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace klondike {

// The player's record kept outside the statistics database, under "PersonalBest_2".
struct KlondikePersistedData {
    // Three independent bests over all won matches.
    struct PersonalBest {
        std::int64_t numberOfDeckFlips = 0; // fewest
        std::int64_t numberOfMoves = 0;     // fewest
        std::optional<std::int64_t> points; // most
        friend bool operator==(const PersonalBest&, const PersonalBest&) = default;
    };

    std::optional<PersonalBest> personalBest;
    // One entry per daily challenge won, in the order won; repeats allowed.
    std::optional<std::vector<std::int64_t>> completedDailyChallenges;

    friend bool operator==(const KlondikePersistedData&, const KlondikePersistedData&) = default;
};
HOST_CODABLE(KlondikePersistedData::PersonalBest, numberOfDeckFlips, numberOfMoves, points)
HOST_CODABLE(KlondikePersistedData, personalBest, completedDailyChallenges)

// Reads and updates the record. Saving merges into the stored JSON key by key, so each operation
// writes only what it changes. A stored record that does not decode as a whole is read field by
// field: every best and every day that can still be read is kept and compared, so a damaged
// record is never replaced by a worse best or an emptier list.
class KlondikePersonalBestStore {
public:
    static constexpr std::string_view persistedDataKey = "PersonalBest_2";

    explicit KlondikePersonalBestStore(platform::GamePersistance persistance)
        : persistance_(std::move(persistance)) {}

    // The whole record; nothing when missing or not decodable.
    std::optional<KlondikePersistedData> load() const;

    // At the end of a won match: the match's points (0 without scoring) and counters.
    void updatePersonalBest(const KlondikeStatistics& statistics, std::int64_t points,
                            KlondikeScoringSystem scoring) const;
    // At the end of a won match: appends the day of a standard daily challenge.
    void recordCompletedDailyChallenge(const KlondikeGameConfiguration& configuration) const;

    // The days won so far, as far as they can be read; nothing when no list is stored.
    std::optional<std::vector<std::int64_t>> completedDailyChallenges() const { return readableDays(); }

private:
    // A best whose fields are each present when readable.
    struct ReadableBest {
        std::optional<std::int64_t> numberOfDeckFlips;
        std::optional<std::int64_t> numberOfMoves;
        std::optional<std::int64_t> points;
    };
    std::optional<ReadableBest> readableBest() const;
    std::optional<std::vector<std::int64_t>> readableDays() const;
    std::optional<host::CodingValue> storedTree() const;
    void save(const host::CodingValue& tree) const;

    platform::GamePersistance persistance_;
};

} // namespace klondike
