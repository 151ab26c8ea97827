// A word the player sees as found must survive a kill soon after: from the Return that finds it,
// frame by frame on the loop's clock, until its statistics row reads found and the saved puzzle
// holds it. The puzzle saves through the real save service into real stores in a home of its own.
#include "games/wordgame/session/SilentWordGameTable.hpp"
#include "games/wordgame/session/WordGameSaving.hpp"

#include "games/wordgamecore/tests/PuzzleFixtures.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/storage/tests/TemporaryHome.hpp"
#include "platform/contract/CoreDataSaveService.hpp"
#include "platform/foundation/DailyPeriods.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wordgame {
namespace {

using E = wordgamecore::EnglishLetter;

// Feeds both the game mode and the start of the clock, so the puzzle is played within its own day.
constexpr std::int64_t day = 20250;
// Also the resolution of the measured times: half a second is 30 of these steps.
constexpr double frame = 1.0 / 60.0;

struct QuietSeatEvents final : platform::PlayerEventsListener {
    void tick(double) override {}
    void handlePlayerEvent(const platform::PlayerEvent&) override {}
};
struct ThisDevice final : platform::CurrentLocalParticipantProvider {
    platform::NetworkParticipant localParticipant() const override {
        return {0, platform::PlayerName::defaultName(), ""};
    }
};

host::KeyEvent pressed(host::Key which, char32_t character = 0) {
    host::KeyEvent event;
    event.key = which;
    event.character = character;
    return event;
}

// One player's daily puzzle as a session runs it: the loop-back network, the seat table and the
// single-player save service over the statistics and saved-session files.
struct SavedDailyPuzzle {
    // Declared first, so it is set up before the stores below are opened and destroyed after them.
    TemporaryHome home;
    host::TestMainLoop loop;
    // One hour into the day. The few seconds the test plays stay far from the day's end, which
    // would end the puzzle.
    const host::Date start = platform::DailyPeriods::dayStart(day).addingTimeInterval(3600);
    Configuration configuration;
    platform::AppDatabase database =
        platform::AppDatabase::create({platform::statisticsRegistration<WordGame>("WordGame")});
    std::shared_ptr<platform::CoreDataSaveService> sessions =
        std::make_shared<platform::CoreDataSaveService>();
    std::shared_ptr<platform::PlayerSlots<WordGame>> seats;
    std::shared_ptr<platform::SinglePlayerSaveService<WordGame>> saveService;
    // Empty until the constructor has created it, so the posted deliveries check it before use.
    std::shared_ptr<WordGameGameInstance> entry;

    // The order matters: the game mode is set before the seats, the service and the instance
    // receive the configuration, and the service exists before saveThrough, which leaves the save
    // hooks unset when given null.
    SavedDailyPuzzle() {
        configuration.gameMode = GameMode::dailyOf(day);
        platform::PlayerSlots<WordGame>::Dependencies seatParts;
        seatParts.currentLocalParticipantProvider = std::make_shared<ThisDevice>();
        seatParts.playerEventsController =
            std::make_shared<platform::PlayerEventsController>(std::make_shared<QuietSeatEvents>());
        seats = platform::PlayerSlots<WordGame>::create(
            WordGame::metaData(), {platform::PlayerSlotState<WordGame>::localSingleplayer()}, configuration,
            std::move(seatParts));
        saveService = std::make_shared<platform::SinglePlayerSaveService<WordGame>>(
            configuration, platform::GamePlayerSlots<WordGame>{seats}, sessions->forGame<WordGame>(),
            database);
        WordGameGameInstance::Dependencies dependencies;
        dependencies.configuration = configuration;
        // The puzzle's clock follows the loop's, so advancing the loop moves the save timing as
        // well.
        dependencies.now = [this] {
            return start.addingTimeInterval(loop.now());
        };
        dependencies.send = [this](const UpdateMessage& update) {
            // Posting returns the update on a later turn of the loop, never inside the send call
            // itself. The update is copied because the reference may be gone by then.
            host::MainLoop::current().post([this, update] {
                if (entry)
                    entry->receiveStateUpdate(update);
            });
        };
        saveThrough(dependencies, saveService);
        entry = WordGameGameInstance::create(
            dependencies, CreateMessage::of(wordgamecore::testing::englishPuzzle()),
            givenTableOrSilent<E>(std::make_shared<SilentWordGameTable<E>>()));
        // Service and instance need each other: the instance is created with hooks into the
        // service, and the service learns of the instance only here, before the first frame asks
        // for a save.
        saveService->setInstance(entry);
        nextFrame(); // the first save
    }
    // Runs while all members still exist. Settling the loop afterwards lets posted work that
    // captured this object finish before they are destroyed.
    ~SavedDailyPuzzle() {
        entry->tearDown();
        loop.runUntilSettled();
    }

    // Time moves first, so the tick sees the new time, and the loop settles last, so work the tick
    // started is done before a caller looks at the stores.
    void nextFrame() {
        loop.advance(frame);
        entry->tick(frame);
        loop.runUntilSettled();
    }
    // True only for a row marked found. A missing row and a read that yields no value both count
    // as not found.
    bool statisticsShowFound(const std::string& word) {
        return database.readOrLog("found word", [&](host::Database& db) {
            return db
                .fetchOne(R"(SELECT 1 AS "found" FROM "wordgameWords" WHERE "word" = ? AND "found" = 1)",
                          {word})
                .has_value();
        }) == std::optional<bool>(true);
    }
    // Asks the session store for this configuration's slot, not the running instance, so a word
    // that is only in the puzzle's live state does not count. No saved session gives false.
    bool savedPuzzleHolds(const std::string& word) {
        const auto saved =
            sessions->restoredGameState<WordGame>(SaveSlot::slotForConfiguration(configuration));
        if (!saved)
            return false;
        const auto found = saved->data.allLanguageState().foundWordTexts;
        return std::find(found.begin(), found.end(), word) != found.end();
    }
};

TEST(WordGameFoundWordKept, AWordFoundIsInTheStatisticsAndTheSaveWithinHalfASecondOfReturn) {
    SavedDailyPuzzle puzzle;
    for (const char letter : std::string("plane"))
        puzzle.entry->keyPressed(pressed(host::Key::character, static_cast<char32_t>(letter)));
    // Typed letters alone are not written on each key.
    for (int i = 0; i < 6; ++i)
        puzzle.nextFrame();
    // Makes sure the row is not there beforehand, so finding it later can only come from the
    // Return.
    ASSERT_FALSE(puzzle.statisticsShowFound("plane"));

    // Taken before the key press, so the measured time includes the press's trip through the
    // loop-back network.
    const double returnPressed = puzzle.loop.now();
    puzzle.entry->keyPressed(pressed(host::Key::enter));
    std::optional<double> inStatistics;
    std::optional<double> inSave;
    // Ends once both times are known. The limit of five seconds on the loop's clock stops a lost
    // word from looping forever, yet lets a late one, say after 3 seconds, fail with its time
    // instead of as missing.
    while (puzzle.loop.now() - returnPressed < 5.0 && !(inStatistics && inSave)) {
        puzzle.nextFrame();
        // Only the first frame that shows the word sets the time; later frames skip the query.
        if (!inStatistics && puzzle.statisticsShowFound("plane"))
            inStatistics = puzzle.loop.now() - returnPressed;
        if (!inSave && puzzle.savedPuzzleHolds("plane"))
            inSave = puzzle.loop.now() - returnPressed;
    }
    // These two must stop the test, as the lines below dereference both optionals.
    ASSERT_TRUE(inStatistics) << "the word never reached the statistics";
    ASSERT_TRUE(inSave) << "the word never reached the saved puzzle";
    EXPECT_LE(*inStatistics, 0.5);
    EXPECT_LE(*inSave, 0.5);
    std::cout << "Return to found=1: " << *inStatistics << " s; to the saved puzzle: " << *inSave << " s\n";
}

} // namespace
} // namespace wordgame
