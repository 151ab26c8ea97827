#include "games/wordgame/assets/tests/StandInModels.hpp"
#include "games/wordgame/stats/WordGameDailyPuzzles.hpp"
#include "games/wordgame/session/WordGameEntryPoint.hpp"
#include "games/wordgame/visuals/WordGameTypewriter.hpp"

#include "host/async/MainLoop.hpp"
#include "host/async/TestMainLoop.hpp"
#include "platform/foundation/DailyPeriods.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace wordgame;
using E = wordgamecore::EnglishLetter;
using Action = wordgamecore::Action<E>;

constexpr std::int64_t day = 20250;

// One puzzle on the typewriter (stand-in models, already loaded), its requests coming back as
// executes on the next turn of the loop as the loop-back network returns them.
struct Table {
    host::TestMainLoop loop;
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    WordGameAssetManifest assets = WordGameAssetManifest::fromModels(testing::standInModels(), Configuration{});
    std::shared_ptr<WordGameEntryPoint> entry;

    void start(const CreateMessage& message) {
        WordGameEntryPoint::Dependencies deps;
        deps.configuration = dailyConfiguration(Language::americanEnglish);
        deps.configuration.gameMode = GameMode::dailyOf(day);
        const host::Date opening = platform::DailyPeriods::dayStart(day).addingTimeInterval(3600);
        deps.now = [opening] { return opening.addingTimeInterval(host::MainLoop::current().now()); };
        auto* self = this;
        deps.send = [self](const UpdateMessage& update) {
            host::MainLoop::current().post([self, update] { self->entry->receiveStateUpdate(update); });
        };
        auto root = this->root;
        auto& assets = this->assets;
        entry = WordGameEntryPoint::create(deps, message, [&](const auto& state) {
            using L = typename std::decay_t<decltype(state.pendingWord)>::value_type;
            return std::static_pointer_cast<WordGameTable<L>>(WordGameTypewriter<L>::create(assets, root, state, nullptr));
        });
    }
    ~Table() {
        if (entry)
            entry->tearDown();
        loop.runUntilIdle();
    }
};

// The day's puzzle with half its words found and a word being typed.
CreateMessage midMatch() {
    auto start = WordGameDailyPuzzles::startState(Language::americanEnglish, day);
    auto state = std::get<CreateMessage::english>(start.value)._0;
    std::size_t i = 0;
    for (const auto& word : state.scoringWords) {
        if (i++ % 2 == 0)
            state.foundWords.push_back(word);
    }
    state.points = 40;
    state.updateLevels();
    state.pendingWord = {state.mustUseLetters.elements().front()};
    return CreateMessage::of(std::move(state));
}

// One frame of the table mid-match while keys go down and come up and the typed word changes
// (rendering excluded): every tenth frame a letter is typed or erased through the whole road of
// an action.
void frameUpdateMidMatch(benchmark::State& state) {
    Table table;
    table.start(midMatch());
    auto instance = table.entry->instance<E>();
    const auto letters = instance->state().allLetters().elements();
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 10 == 0) {
            const bool erase = instance->state().pendingWord.size() > 6;
            instance->store().broadcast(erase ? Action{Action::didPressErase{}}
                                              : Action{Action::didPressLetter{letters[static_cast<std::size_t>(frames) % letters.size()]}});
        }
        table.entry->tick(1.0 / 60.0);
        table.loop.runUntilIdle();
    }
}
BENCHMARK(frameUpdateMidMatch)->Unit(benchmark::kMicrosecond);

// From the day's puzzle database to a typewriter ready for its first frame: the start state
// read and the match in progress restored, the keys, paper and meter built and ticked once.
void loadToFirstFrame(benchmark::State& state) {
    const bool readDatabase = state.range(0) != 0;
    const CreateMessage restored = midMatch();
    for (auto _ : state) {
        Table table;
        table.start(readDatabase ? WordGameDailyPuzzles::startState(Language::americanEnglish, day) : restored);
        table.entry->tick(1.0 / 60.0);
        table.loop.runUntilIdle();
        benchmark::DoNotOptimize(table.entry->currentCreationData().totalWordCount());
    }
}
BENCHMARK(loadToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
