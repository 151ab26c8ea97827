/*
 * Drives `writeMatch` with a small German state and reads the tables back. The first tests cover
 * repeated writes: creation times stay, the other values move on, and a found word stays found.
 * The rest make SQLite refuse rows through triggers, or give no connection, and check what is
 * stored, logged and announced. The state's type and the language in the configuration are
 * separate inputs, and one test uses that to store the same words under two languages.
 */
#include "StatisticsFixture.hpp"

using namespace wordgame;
using namespace wordgame::testing;
using namespace wordgamecore;

namespace {

// Four scoring words with none found yet. "händler" and the letter ä bring in text outside ASCII.
State<GermanLetter> germanState() {
    std::set<Word<GermanLetter>> words;
    for (const char* t : {"abend", "bande", "ebben", "h\u00e4ndler"})
        words.insert(Word<GermanLetter>::fromText(t));
    return freshState(words, OrderedSet<GermanLetter>{GermanLetter::b},
                      OrderedSet<GermanLetter>{GermanLetter::a, GermanLetter::aDiaeresis, GermanLetter::c},
                      {});
}

// Sets the two values that `writeMatch` reads from a configuration: the language and, through the
// game mode, the day.
Configuration configurationOf(Language language, std::int64_t day) {
    Configuration c;
    c.language = language;
    c.gameMode = GameMode::dailyOf(day);
    return c;
}

void write(const CreateMessage& message, const Configuration& config, const platform::AppDatabase& db) {
    WordGameDatabaseStatistics::writeMatch(message, config, db);
}

} // namespace

TEST_F(StatisticsTest, WritingUpsertsTheMatchAndItsWordsKeepingCreationTimes) {
    open();
    auto state = germanState();
    write(CreateMessage::of(state), configurationOf(Language::german, 20250), database);
    auto match = rows(R"(SELECT * FROM wordgameMatches)");
    ASSERT_EQ(match.size(), 1u);
    EXPECT_EQ(match[0].get<std::string>("id"), "20250_de");
    // The letters are joined in their set order and uppercased by German rules, so ä becomes Ä and
    // is not left in lower case.
    EXPECT_EQ(match[0].get<std::string>("normalLetters"), "A\u00c4C");
    EXPECT_EQ(match[0].get<std::string>("mustUseLetters"), "B");
    EXPECT_EQ(match[0].get<std::string>("createdAt"), "2025-06-11 09:00:00.000");
    auto words = rows("SELECT * FROM wordgameWords ORDER BY word");
    ASSERT_EQ(words.size(), 4u);
    // Words keep their lower case, unlike the letters of the match row.
    EXPECT_EQ(words[3].get<std::string>("word"), "h\u00e4ndler");
    for (const auto& row : words)
        EXPECT_FALSE(row.get<bool>("found"));

    // One minute later, so that creation and update times can be told apart after the second
    // write.
    clock += 60;
    state.foundWords = {Word<GermanLetter>::fromText("abend"), Word<GermanLetter>::fromText("ebben")};
    state.points = 12;
    state.usedHints = 1;
    // Comes after the new points so that the level being written is in step with them.
    state.updateLevels();
    write(CreateMessage::of(state), configurationOf(Language::german, 20250), database);
    match = rows(R"(SELECT * FROM wordgameMatches)");
    ASSERT_EQ(match.size(), 1u);
    EXPECT_EQ(match[0].get<std::string>("createdAt"), "2025-06-11 09:00:00.000");
    EXPECT_EQ(match[0].get<std::string>("updatedAt"), "2025-06-11 09:01:00.000");
    EXPECT_EQ(match[0].get<std::int64_t>("points"), 12);
    EXPECT_EQ(match[0].get<std::int64_t>("hintsUsed"), 1);
    EXPECT_EQ(match[0].get<std::int64_t>("level"), ordinal(state.highestLevel.type));
    words = rows("SELECT * FROM wordgameWords ORDER BY word");
    ASSERT_EQ(words.size(), 4u);
    std::vector<std::string> found;
    for (const auto& row : words) {
        // The second write touches each of the four rows, so the update time also moves for the
        // two words that are still not found.
        EXPECT_EQ(row.get<std::string>("createdAt"), "2025-06-11 09:00:00.000");
        EXPECT_EQ(row.get<std::string>("updatedAt"), "2025-06-11 09:01:00.000");
        if (row.get<bool>("found"))
            found.push_back(row.get<std::string>("word"));
    }
    EXPECT_EQ(found, (std::vector<std::string>{"abend", "ebben"}));

    // The id comes from the configuration and not from the state, so the same German state makes a
    // second match, "20250_en", with four word rows of its own.
    write(CreateMessage::of(state), configurationOf(Language::americanEnglish, 20250), database);
    EXPECT_EQ(rows("SELECT id FROM wordgameMatches ORDER BY id").size(), 2u);
    EXPECT_EQ(rows("SELECT * FROM wordgameWords WHERE matchId = '20250_en'").size(), 4u);
}

// A state of the day that lost words already stored as found (the day started over while its save
// could not be read) adds what it found and takes no found word back.
TEST_F(StatisticsTest, AWordStoredAsFoundStaysFound) {
    open();
    auto state = germanState();
    state.foundWords = {Word<GermanLetter>::fromText("abend"), Word<GermanLetter>::fromText("ebben")};
    write(CreateMessage::of(state), configurationOf(Language::german, 20250), database);
    // A fresh state that knows nothing of the two words stored before, so it sends them as not
    // found.
    auto startedOver = germanState();
    startedOver.foundWords = {Word<GermanLetter>::fromText("bande")};
    write(CreateMessage::of(startedOver), configurationOf(Language::german, 20250), database);
    std::vector<std::string> found;
    for (const auto& row : rows("SELECT word FROM wordgameWords WHERE found ORDER BY word"))
        found.push_back(row.get<std::string>("word"));
    // The upsert takes the larger flag: "abend" and "ebben" were 1 and are sent as 0, which leaves
    // 1, while "bande" rises from 0 to 1.
    EXPECT_EQ(found, (std::vector<std::string>{"abend", "bande", "ebben"}));
}

TEST_F(StatisticsTest, AFailingWordIsReportedAndTheRestIsStored) {
    open();
    // RAISE(ABORT) undoes just the statement that fired it and keeps the transaction open, so the
    // match and the other words can still be stored.
    execute(R"(CREATE TRIGGER refuse BEFORE INSERT ON wordgameWords WHEN NEW.word = 'bande'
               BEGIN SELECT RAISE(ABORT, 'refused'); END)");
    host::ScopedLogCapture capture;
    write(CreateMessage::of(germanState()), configurationOf(Language::german, 20250), database);
    EXPECT_TRUE(capture.contains("Failed to insert word 'bande' into database: "));
    EXPECT_EQ(rows("SELECT * FROM wordgameMatches").size(), 1u);
    // Four scoring words less the refused one.
    EXPECT_EQ(rows("SELECT * FROM wordgameWords").size(), 3u);
}

// A write that lands only in part (a full disk refuses the words, a read-only file everything)
// is announced to whoever tells the player, once a write, as every failed statistics write is.
TEST_F(StatisticsTest, AWriteThatDoesNotWhollyLandIsAnnouncedToThePlayer) {
    // The two cases fail by different routes: refused words are caught one by one inside the
    // write, a refused match ends it.
    const struct {
        const char* name;
        const char* refusal;
    } cases[] = {
        {"the words refused",
         "CREATE TRIGGER refuse BEFORE INSERT ON wordgameWords BEGIN SELECT RAISE(ABORT, 'full'); END"},
        {"the match refused",
         "CREATE TRIGGER refuse BEFORE INSERT ON wordgameMatches BEGIN SELECT RAISE(ABORT, 'full'); END"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round gets a new database, so the trigger of the round before is gone and its name
        // can be used again.
        open();
        execute(c.refusal);
        std::vector<std::string> announced;
        // Holds the subscription open for the round. It is declared after `announced`, so it is
        // destroyed first and the callback cannot outlive the list it writes to.
        std::vector<host::AnyCancellable> subscriptions;
        database.writeFailures.sink([&](const std::string& line) { announced.push_back(line); })
            .store(subscriptions);
        write(CreateMessage::of(germanState()), configurationOf(Language::german, 20250), database);
        // In the first case four words are refused, yet one line is announced, because only the
        // first error is kept for the report.
        EXPECT_EQ(announced.size(), 1u);
    }
}

TEST_F(StatisticsTest, NoConnectionWritesNothing) {
    host::ScopedLogCapture capture;
    // A default-made `AppDatabase` has no connection. That counts as nothing to write and not as a
    // failed write, so the failure line must stay out of the log.
    write(CreateMessage::of(germanState()), configurationOf(Language::german, 20250),
          platform::AppDatabase{});
    EXPECT_FALSE(capture.contains("failed updating wordgame match"));
}

TEST_F(StatisticsTest, AFailingMatchWriteIsLoggedAndLeavesNothing) {
    open();
    // This trigger sits on the match table, so the write stops before its word loop.
    execute(
        R"(CREATE TRIGGER refuse BEFORE INSERT ON wordgameMatches BEGIN SELECT RAISE(ABORT, 'refused'); END)");
    host::ScopedLogCapture capture;
    write(CreateMessage::of(germanState()), configurationOf(Language::german, 20250), database);
    EXPECT_TRUE(capture.contains("failed updating wordgame match with id: 20250_de"));
    // No word may be stored without the match it refers to.
    EXPECT_TRUE(rows("SELECT * FROM wordgameWords").empty());
}
