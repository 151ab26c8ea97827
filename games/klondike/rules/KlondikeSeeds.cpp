/*
 * Turns a game configuration into the message data that starts a match. The difficulty and draw
 * mode select a list of candidate seeds, one of them is drawn at random, and it is paired with a
 * new match identifier. Table difficulties copy their list from the fixed seed tables, while the
 * random and daily difficulties yield a list of at most one seed. Apart from that path, a
 * configuration is mapped to its save slot, and a slot to its text identifier.
 */
#include "games/klondike/rules/KlondikeSeeds.hpp"

#include "platform/foundation/DailyPeriods.hpp"
#include "platform/foundation/IntegerArithmetic.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

namespace klondike {

// The prefix comes from the game's metadata, so changing saveSlotGameIdentifier changes the
// identifiers of both slots.
std::string KlondikeSaveSlots::stateRestorationId(KlondikeSaveSlot slot) {
    return std::string(KlondikeGameMetaData{}.saveSlotGameIdentifier) +
           (slot == KlondikeSaveSlot::autoSave ? "_autosave" : "_daily");
}

KlondikeSaveSlot KlondikeSaveSlots::slotForConfiguration(const KlondikeGameConfiguration& configuration) {
    return configuration.isStandardDaily() ? KlondikeSaveSlot::daily : KlondikeSaveSlot::autoSave;
}

std::vector<std::int64_t> seedsFor(const KlondikeDifficulty& difficulty, KlondikeGameMode gameMode) {
    using Level = KlondikeSeedTables::Level;
    // Copies the table's span into a vector, so that the joined list below can grow without
    // touching the fixed table.
    auto tableOf = [gameMode](Level level) {
        const auto table = KlondikeSeedTables::table(level, gameMode);
        return std::vector<std::int64_t>(table.begin(), table.end());
    };
    if (std::holds_alternative<KlondikeDifficulty::easy>(difficulty.value)) {
        return tableOf(Level::easy);
    }
    if (std::holds_alternative<KlondikeDifficulty::medium>(difficulty.value)) {
        return tableOf(Level::medium);
    }
    if (std::holds_alternative<KlondikeDifficulty::hard>(difficulty.value)) {
        return tableOf(Level::hard);
    }
    if (std::holds_alternative<KlondikeDifficulty::random>(difficulty.value)) {
        return {platform::makeFreshSeed()};
    }
    // The pointer is null for `any`, the one alternative left, which falls through to the joined
    // tables.
    if (const std::int64_t* day = difficulty.dayNumber()) {
        Level level = Level::easy;
        switch (platform::klondikeDailyTypeForDay(*day)) {
        case platform::KlondikeDailyType::easyOneCardDraw:
            level = Level::easy;
            break;
        case platform::KlondikeDailyType::mediumOneCardDraw:
            level = Level::medium;
            break;
        case platform::KlondikeDailyType::hardOneCardDraw:
            level = Level::hard;
            break;
        }
        // The draw mode is fixed here and gameMode ignored, so that a day gives the same seed in
        // both modes.
        const auto table = KlondikeSeedTables::table(level, KlondikeGameMode::oneCardDraw);
        if (table.empty()) {
            return {};
        }
        // The empty check above keeps the divisor from being zero. The index stays within the
        // table for negative days too: with 100 seeds, day 20001 gives 1 and day -3 gives 97.
        const auto index = platform::positiveModulo(*day, static_cast<std::int64_t>(table.size()));
        return {table[static_cast<std::size_t>(index)]};
    }
    std::vector<std::int64_t> all = tableOf(Level::easy);
    for (Level level : {Level::medium, Level::hard}) {
        const auto more = tableOf(level);
        all.insert(all.end(), more.begin(), more.end());
    }
    return all;
}

KlondikeCreateSessionMessageData makeCreationData(const KlondikeGameConfiguration& configuration,
                                                  KlondikeCreationCase creationCase) {
    const std::vector<std::int64_t> seeds = seedsFor(configuration.initialDifficulty, configuration.gameMode);
    platform::PsuedoRandomNumberGenerator random;
    // A one-seed list leaves nothing to chance, so a daily challenge gets its day's seed at each
    // call.
    const std::int64_t seed = platform::randomElement(random, seeds).value_or(0);
    const host::UUID matchID = host::UUID::random();
    if (creationCase == KlondikeCreationCase::newGame) {
        return {KlondikeCreateSessionMessageData::newGame{matchID, seed}};
    }
    return {KlondikeCreateSessionMessageData::restart{matchID, seed}};
}

} // namespace klondike
