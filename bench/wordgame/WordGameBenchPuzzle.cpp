/*
 * Builds the benchmarks' fixed inputs: a daily puzzle state partly played, and dependencies whose
 * clock and message delivery both run on the current main loop.
 */
#include "bench/wordgame/WordGameBenchTable.hpp"

#include "games/wordgame/stats/WordGameDailyPuzzles.hpp"

#include "host/async/MainLoop.hpp"
#include "platform/foundation/DailyPeriods.hpp"

namespace wordgame::bench {

WordGameGameInstance::Dependencies dependenciesFor(WordGameBenchTable& table) {
    WordGameGameInstance::Dependencies deps;
    deps.configuration = dailyConfiguration(Language::americanEnglish);
    deps.configuration.gameMode = GameMode::dailyOf(benchDay);
    const host::Date opening = platform::DailyPeriods::dayStart(benchDay).addingTimeInterval(3600);
    deps.now = [opening] {
        return opening.addingTimeInterval(host::MainLoop::current().now());
    };
    auto* self = &table;
    deps.send = [self](const UpdateMessage& update) {
        // Delivered on a later turn, after send returns; the plain pointer needs the table to
        // outlive the task.
        host::MainLoop::current().post([self, update] { self->entry->receiveStateUpdate(update); });
    };
    return deps;
}

CreateMessage midMatch() {
    auto start = WordGameDailyPuzzles::startState(Language::americanEnglish, benchDay);
    auto state = std::get<CreateMessage::english>(start.value)._0;
    std::size_t i = 0;
    for (const auto& word : state.scoringWords) {
        // Even positions count as found: of five words, the first, third and fifth.
        if (i++ % 2 == 0)
            state.foundWords.push_back(word);
    }
    state.points = 40;
    state.updateLevels();
    // Needs a must-use letter set that is present and not empty.
    state.pendingWord = {state.mustUseLetters->elements().front()};
    return CreateMessage::of(std::move(state));
}

} // namespace wordgame::bench
