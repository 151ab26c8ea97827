/*
 * Exercises the personal best store through a fake persistence layer whose whole state is one
 * in-memory map. Each test builds a store over that map, optionally plants raw JSON under the
 * record's key, calls the store, and then compares the JSON left in the map. The store and the
 * test share the map, so what the store writes is visible at once and planted text is what it
 * reads next. Between them the tests fix how bests merge field by field, which daily challenges
 * are recorded, and what happens to records that do not decode.
 */
#include "games/klondike/rules/KlondikePersistedData.hpp"
#include "host/json/Json.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace klondike {
namespace {

// A persistance over one in-memory map.
struct MemoryPersistance {
    // Held through a shared pointer so that the callbacks handed to the store and this object work
    // on the same map, and so that const methods can still change its contents.
    std::shared_ptr<std::map<std::string, host::Bytes>> values =
        std::make_shared<std::map<std::string, host::Bytes>>();

    platform::GamePersistance persistance() const {
        // The lambdas capture their own copy of the pointer, not `this`, so the map lives as long
        // as any callback does.
        auto v = values;
        return {[v](const std::string& key, const host::Bytes& data) { (*v)[key] = data; },
                [v](const std::string& key) -> std::optional<host::Bytes> {
                    auto it = v->find(key);
                    return it == v->end() ? std::nullopt : std::optional<host::Bytes>(it->second);
                },
                [v](const std::string& key) {
                    v->erase(key);
                }};
    }
    // Plants raw text without going through the store, which lets a test start from partial or
    // malformed records. The key has to match the one the store reads.
    void store(const std::string& json) const {
        (*values)["PersonalBest_2"] = host::Bytes(json.begin(), json.end());
    }
    std::string stored() const {
        // `at` throws if nothing was written under this key, so a store that skipped its write
        // fails the test instead of comparing against an empty record.
        const auto& bytes = values->at("PersonalBest_2");
        // Parsing and rewriting with sorted keys makes the comparison independent of the order in
        // which the store emits fields. Expected strings must therefore be alphabetical:
        // "completedDailyChallenges" comes before "personalBest".
        return host::writeJson(host::readJson(std::string(bytes.begin(), bytes.end())), {.sortedKeys = true});
    }
};

// The parameters are in the opposite order to the fields: flips are stored first, then moves, then
// a zero duration. `stats(120, 2)` means 120 moves and 2 flips.
KlondikeStatistics stats(std::int64_t moves, std::int64_t flips) {
    return {flips, moves, 0};
}

TEST(KlondikePersonalBest, KeepsTheIndependentBestsOfWonMatches) {
    MemoryPersistance memory;
    const KlondikePersonalBestStore store(memory.persistance());
    store.updatePersonalBest(stats(120, 2), 600, KlondikeScoringSystem::standard);
    EXPECT_EQ(memory.stored(),
              R"({"personalBest":{"numberOfDeckFlips":2,"numberOfMoves":120,"points":600}})");
    // Fewer moves and flips are better, more points are better, and each is judged alone. Here 110
    // moves beat 120, but 3 flips lose to 2 and 500 points lose to 600, so the record mixes two
    // matches.
    store.updatePersonalBest(stats(110, 3), 500, KlondikeScoringSystem::standard);
    EXPECT_EQ(memory.stored(),
              R"({"personalBest":{"numberOfDeckFlips":2,"numberOfMoves":110,"points":600}})");
    const std::string before = memory.stored();
    // Worse moves and flips with equal points leave the record as it was.
    store.updatePersonalBest(stats(130, 4), 600, KlondikeScoringSystem::standard);
    EXPECT_EQ(memory.stored(), before);
}

TEST(KlondikePersonalBest, ScoringNoneKeepsStoredPointsAndMissingPointsAreTaken) {
    MemoryPersistance memory;
    const KlondikePersonalBestStore store(memory.persistance());
    store.updatePersonalBest(stats(100, 1), 0, KlondikeScoringSystem::none);
    // With scoring off, moves still improve from 100 to 90 while the points stay at the 0 written
    // by the first win.
    store.updatePersonalBest(stats(90, 1), 0, KlondikeScoringSystem::none);
    EXPECT_EQ(memory.stored(), R"({"personalBest":{"numberOfDeckFlips":1,"numberOfMoves":90,"points":0}})");

    // This record has no points at all. The worse 99 moves and 9 flips are ignored, but 10 points
    // are taken because there is nothing to compare them with.
    memory.store(R"({"personalBest":{"numberOfDeckFlips":1,"numberOfMoves":50}})");
    store.updatePersonalBest(stats(99, 9), 10, KlondikeScoringSystem::standard);
    EXPECT_EQ(memory.stored(), R"({"personalBest":{"numberOfDeckFlips":1,"numberOfMoves":50,"points":10}})");
}

TEST(KlondikePersonalBest, DailyChallengesAreAppendedAndSurviveBestUpdates) {
    MemoryPersistance memory;
    const KlondikePersonalBestStore store(memory.persistance());
    KlondikeGameConfiguration daily(cards::CardAssetDatabase::Theme::classic, KlondikeGameMode::oneCardDraw,
                                    KlondikeDifficulty::makeDaily(20000), KlondikeScoringSystem::standard,
                                    KlondikeSingleClickMode::select);
    store.recordCompletedDailyChallenge(daily);
    // The same day recorded twice yields two entries, so the list is a log of completions and not
    // a set.
    store.recordCompletedDailyChallenge(daily);
    // Each of the three copies differs from the accepted configuration in one field: draw mode,
    // scoring or difficulty. None of them may add an entry.
    auto threeCard = daily;
    threeCard.gameMode = KlondikeGameMode::threeCardDraw;
    auto noScore = daily;
    noScore.scoring = KlondikeScoringSystem::none;
    auto custom = daily;
    custom.initialDifficulty = KlondikeDifficulty{KlondikeDifficulty::easy{}};
    for (const auto& other : {threeCard, noScore, custom}) {
        store.recordCompletedDailyChallenge(other);
    }
    store.updatePersonalBest(stats(120, 2), 600, KlondikeScoringSystem::standard);
    EXPECT_EQ(memory.stored(), R"({"completedDailyChallenges":[20000,20000],)"
                               R"("personalBest":{"numberOfDeckFlips":2,"numberOfMoves":120,"points":600}})");
}

TEST(KlondikePersonalBest, AnUndecodableRecordIsNeverReplacedByAWorseBest) {
    MemoryPersistance memory;
    const KlondikePersonalBestStore store(memory.persistance());
    // "points" has the wrong type, so the record as a whole does not decode.
    memory.store(R"({"personalBest":{"numberOfDeckFlips":1,"numberOfMoves":80,"points":"many"},)"
                 R"("completedDailyChallenges":[5,"x",6]})");
    EXPECT_FALSE(store.load().has_value());
    // Although the full decode fails, the update still honours the fields that can be read: 80
    // moves and 1 flip survive against 200 and 9. Only the unreadable points are replaced, by 100,
    // and the challenge list is carried over untouched, including its "x".
    store.updatePersonalBest(stats(200, 9), 100, KlondikeScoringSystem::standard);
    EXPECT_EQ(memory.stored(), R"({"completedDailyChallenges":[5,"x",6],)"
                               R"("personalBest":{"numberOfDeckFlips":1,"numberOfMoves":80,"points":100}})");
    KlondikeGameConfiguration daily;
    daily.scoring = KlondikeScoringSystem::standard;
    daily.initialDifficulty = KlondikeDifficulty::makeDaily(7);
    // Appending a challenge does rebuild the list: the entry that is not a number is dropped and 7
    // is added, giving 5, 6, 7. With the points already repaired, the whole record decodes again.
    store.recordCompletedDailyChallenge(daily);
    const auto record = store.load();
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->completedDailyChallenges, (std::vector<std::int64_t>{5, 6, 7}));
    EXPECT_EQ(record->personalBest->numberOfMoves, 80);
}

TEST(KlondikePersonalBest, ARecordThatIsNotJsonStartsAFreshBest) {
    MemoryPersistance memory;
    // Unlike the half-readable record above, this text has no fields to save, so the first win
    // simply becomes the best.
    memory.store("not json");
    const KlondikePersonalBestStore store(memory.persistance());
    store.updatePersonalBest(stats(120, 2), 600, KlondikeScoringSystem::standard);
    EXPECT_EQ(memory.stored(),
              R"({"personalBest":{"numberOfDeckFlips":2,"numberOfMoves":120,"points":600}})");
}

} // namespace
} // namespace klondike
