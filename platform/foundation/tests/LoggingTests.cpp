/*
 * Pins what the logging functions write, read back through a capture that collects records while
 * it is in scope. A message and its category go in, and the record's level, subsystem, category
 * text and final message are compared. Most categories give a plain debug record, while
 * guruMeditation gives a fault with a source location and deinit and destroy put a prefix before
 * the text. Game and bot messages take their category from the session type. The last test covers
 * the fatal error path, which ends the process.
 */
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"

#include <gtest/gtest.h>

#include <set>

namespace {

using platform::LogCategory;

// Expects exactly one record in the capture. The check does not stop the test, so an empty capture
// yields a default record instead of calling front() on an empty vector, which would be undefined.
host::LogRecord onlyRecord(host::ScopedLogCapture& capture) {
    const auto records = capture.sink().records();
    EXPECT_EQ(records.size(), 1u);
    return records.empty() ? host::LogRecord{} : records.front();
}

TEST(LogCategory, HasThirtyCasesWhoseTextIsTheCaseName) {
    // The second column is the text given to the logger, which differs from the case name in three
    // rows: thermalMonitor gives "thermal", gamekitAchievements gives "gameKit" and playerSlots
    // gives "playerslots".
    const std::vector<std::pair<LogCategory, std::string>> expected = {
        {LogCategory::guruMeditation, "guruMeditation"},
        {LogCategory::spam, "spam"},
        {LogCategory::deinit, "deinit"},
        {LogCategory::destroy, "destroy"},
        {LogCategory::assetLoader, "assetLoader"},
        {LogCategory::assetManifestCache, "assetManifestCache"},
        {LogCategory::thermalMonitor, "thermal"},
        {LogCategory::network, "network"},
        {LogCategory::gamekitAchievements, "gameKit"},
        {LogCategory::arbitrator, "arbitrator"},
        {LogCategory::participationManager, "participationManager"},
        {LogCategory::gameRegistry, "gameRegistry"},
        {LogCategory::virtualEnvironment, "virtualEnvironment"},
        {LogCategory::playerSlots, "playerslots"},
        {LogCategory::performance, "performance"},
        {LogCategory::telemetry, "telemetry"},
        {LogCategory::timeoutDetector, "timeoutDetector"},
        {LogCategory::botExecutor, "botExecutor"},
        {LogCategory::dice, "dice"},
        {LogCategory::pickupSynchronizer, "pickupSynchronizer"},
        {LogCategory::ui, "ui"},
        {LogCategory::gameBoxes, "gameBoxes"},
        {LogCategory::stateMachine, "stateMachine"},
        {LogCategory::lobby, "lobby"},
        {LogCategory::input, "input"},
        {LogCategory::sessionCache, "sessionCache"},
        {LogCategory::music, "music"},
        {LogCategory::leaderboards, "leaderboards"},
        {LogCategory::statistics, "statistics"},
        {LogCategory::appDatabase, "appDatabase"},
    };
    // Stops the test when the table and the category count disagree, so a category added to the
    // count needs a row here too.
    ASSERT_EQ(expected.size(), platform::logCategoryCount);
    for (std::size_t n = 0; n < expected.size(); ++n) {
        const auto [category, loggerText] = expected[n];
        EXPECT_EQ(platform::logCategoryFromString(platform::toString(category)), category);
        EXPECT_EQ(platform::loggerCategoryText(category), loggerText);
        // These three change the level or the message, so the plain expectations below do not hold
        // for them; they have tests of their own.
        if (category != LogCategory::guruMeditation && category != LogCategory::deinit &&
            category != LogCategory::destroy) {
            // A new capture for each pass keeps earlier records out, as onlyRecord accepts just
            // one.
            host::ScopedLogCapture capture;
            platform::logMessage("hello", category);
            const auto record = onlyRecord(capture);
            EXPECT_EQ(record.subsystem, "com.playden.app");
            EXPECT_EQ(record.category, loggerText);
            EXPECT_EQ(record.level, host::LogLevel::debug);
            EXPECT_EQ(record.message, "hello");
        }
    }
    // Parsing goes by the case name and not by the logger text, so "thermal" is unknown although
    // records carry it.
    EXPECT_EQ(platform::logCategoryFromString("thermal"), std::nullopt);
    EXPECT_EQ(platform::logCategoryFromString("thermalMonitor"), LogCategory::thermalMonitor);
}

TEST(Logging, DeinitAndDestroyPrefixTheirExactEmoji) {
    host::ScopedLogCapture capture;
    platform::logMessage("tickable gone", LogCategory::deinit);
    platform::logMessage("", LogCategory::deinit);
    platform::logMessage("entity", LogCategory::destroy);
    const auto records = capture.sink().records();
    ASSERT_EQ(records.size(), 3u);
    // Written as byte escapes, so the comparison does not depend on how the source file is
    // encoded. The space after the last escape also ends it; a hex digit directly behind it would
    // be read as part of the escape.
    EXPECT_EQ(records[0].message, "\xE2\x99\xBB\xEF\xB8\x8F tickable gone");
    EXPECT_EQ(records[1].message, "\xE2\x99\xBB\xEF\xB8\x8F ");
    // An empty message still gets the whole prefix: two sequences of three bytes each and one
    // space make 7.
    EXPECT_EQ(records[1].message.size(), 7u);
    EXPECT_EQ(records[2].message, "\xF0\x9F\x97\x91\xEF\xB8\x8F entity");
    EXPECT_EQ(records[2].category, "destroy");
}

TEST(Logging, GuruMeditationWritesAFaultWithTheSourceLocation) {
    host::ScopedLogCapture capture;
    // Taken once and passed on, so the expected text is built from the same file, line and
    // function that the logger receives.
    const auto here = std::source_location::current();
    platform::logMessage("broken", LogCategory::guruMeditation, here);
    const auto record = onlyRecord(capture);
    EXPECT_EQ(record.level, host::LogLevel::fault);
    EXPECT_EQ(record.message, std::string(here.file_name()) + "(" + std::to_string(here.line()) +
                                  "):" + here.function_name() + ": broken\n");

    // Without clearing, the fault from above would count as a second record.
    capture.sink().clear();
    platform::logMessage("plain", LogCategory::network, here);
    // The same location is passed, but outside guruMeditation it leaves no trace in the message.
    EXPECT_EQ(onlyRecord(capture).message, "plain");
}

TEST(Logging, GameAndBotMessagesGoToTheirGamesLoggers) {
    host::ScopedLogCapture capture;
    platform::logGameMessage("empty", platform::SessionType::emptyGame);
    platform::logGameMessage("sea", platform::SessionType::seaBattle);
    platform::logBotMessage(
        "thinking", platform::GameBotExecutorLogCategory::botExecutor(platform::SessionType::wordGame));
    const auto records = capture.sink().records();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].category, "emptyGame");
    EXPECT_EQ(records[1].category, "seaBattle");
    // The bot_ prefix keeps a game's bot messages apart from the records of the game itself.
    EXPECT_EQ(records[2].category, "bot_wordGame");
    EXPECT_EQ(records[2].message, "thinking");
    for (const auto& record : records) {
        EXPECT_EQ(record.level, host::LogLevel::debug);
        EXPECT_EQ(record.subsystem, "com.playden.app");
    }
}

TEST(FatalErrorDeathTest, LogsTheMessageAndAborts) {
    // The call runs in a child process, so the abort does not end the test run, and the text is
    // searched for in the child's standard error. GoogleTest runs suites whose names end in
    // DeathTest before the others.
    EXPECT_DEATH(platform::fatalError("the board entity is missing"), "the board entity is missing");
}

} // namespace
