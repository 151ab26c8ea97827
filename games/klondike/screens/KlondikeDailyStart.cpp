/*
 * Decides which daily game the player gets and sends it as a start event. `playDaily` loads the
 * daily slot and takes one of three ways: refuse when an unreadable save may be today's, resume a
 * save of today, or deal anew with `dailyConfiguration`. It ends after the first that applies, so
 * at most one start goes out.
 */
#include "games/klondike/screens/KlondikeDailyStart.hpp"

#include "platform/foundation/DailyPeriods.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/ingame/UnreadableSave.hpp"

namespace klondike {

namespace {

using Event = platform::GameMenuUiEvent<Klondike>;
using Seat = platform::PlayerSlotState<Klondike>;

} // namespace

KlondikeGameConfiguration dailyConfiguration(const KlondikeGameConfiguration& stored,
                                             std::int64_t dayNumber) {
    // The values are positional, so their order must match `KlondikeGameConfiguration`. Theme and
    // tap mode are the player's own; the other three are the same for every player on that day.
    return {stored.theme, KlondikeGameMode::oneCardDraw, KlondikeDifficulty::makeDaily(dayNumber),
            KlondikeScoringSystem::standard, stored.singleClickMode};
}

void playDaily(const platform::GameMenuUIDependencies<Klondike>& dependencies, host::Date now) {
    // The day is worked out once and reused, so a midnight passing meanwhile cannot make the check
    // and the deal disagree.
    const std::int64_t today = platform::DailyPeriods::dayNumber(now);
    const KlondikeGameSaveSlot slot{KlondikeSaveSlot::daily};
    const auto saved = dependencies.saveService->load(slot);
    if (platform::isUnreadableSave<Klondike>(*dependencies.saveService, slot, saved.has_value())) {
        if (platform::mayHoldDay<Klondike>(*dependencies.saveService, slot, today)) {
            // Today's deal afresh would be saved over it after one move, and the day recorded twice.
            platform::loggerFor(platform::LogCategory::sessionCache)
                .error("the saved daily game " + slot.stateRestorationId() +
                       " cannot be read; it is kept as it is and nothing starts");
            dependencies.tellUnreadableSave();
            return;
        }
        platform::logGameMessage("[KLONDIKE] - the saved daily game cannot be read and is of an earlier day: "
                                 "today's deal starts",
                                 platform::SessionType::klondike);
    }
    // Null both without a save and for a save whose difficulty has no day, so the comparison below
    // must test the pointer first.
    const std::int64_t* savedDay = saved ? saved->configuration.initialDifficulty.dayNumber() : nullptr;
    if (savedDay && *savedDay == today) {
        KlondikeGameConfiguration config = saved->configuration;
        config.initialDifficulty = KlondikeDifficulty::makeDaily(today);
        dependencies.sendEvent({Event::startGame{config, saved->data, {Seat::localSingleplayer()}}});
        return;
    }
    if (saved) {
        platform::logGameMessage("[KLONDIKE] - the saved daily game is not today's: today's deal starts",
                                 platform::SessionType::klondike);
    }
    const KlondikeGameConfiguration config =
        dailyConfiguration(dependencies.configService->loadConfiguration(), today);
    // The creation data comes from the same configuration that is sent along, so the deal and the
    // settings agree.
    dependencies.sendEvent({Event::startGame{
        config, makeCreationData(config, KlondikeCreationCase::newGame), {Seat::localSingleplayer()}}});
}

} // namespace klondike
