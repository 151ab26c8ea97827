// The real program started on a data folder whose stores were damaged from outside: a game-service
// file that is no database (or read-only), a table dropped from the statistics. Each start reaches
// the game list and exits cleanly, with what it found set aside or mended and a log line saying so.
#include "app/tests/KeptPicture.hpp"
#include "host/sql/Database.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Runs the built program through the shell on temporary homes and judges each run by its exit
// status, its log and the files it leaves. Each test lets an undamaged start create the stores
// first, then harms one of them and starts again on the same home or a copy of it. Every start
// rewrites log.txt in its home, so a test must read the log before the next start. Files are
// compared and searched as whole strings of raw bytes, and one that cannot be opened reads as
// empty.
std::string textOf(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Starts the program off-screen on the home until its game list is drawn; answers its exit status.
// `prefix` runs it under another command (as another user).
int startOnce(const std::filesystem::path& home, const std::string& prefix = {}) {
    // The prefix stands after the variable assignments, so env runs it and it in turn runs the
    // program with the same environment. It is spliced in unquoted because the shell must split it
    // into words. The redirection belongs to the calling shell, so log.txt is opened as the test's
    // own user even when the program runs as another.
    const std::string command =
        "env ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=dummy "
        "SDL_VIDEODRIVER=dummy PLAYDEN_PLAYER_NAME=Guest " +
        prefix + " " + PLAYDEN_EXECUTABLE + " --home " + home.string() +
        " --skip-intro --window 640x400 --screenshot " + (home / "list.png").string() + " > " +
        (home / "log.txt").string() + " 2>&1";
    // This is the wait status, not the bare exit code: on Linux an exit with 1 comes back as 256.
    // Callers therefore compare it with 0 only.
    return std::system(command.c_str());
}

// Lists the neighbours named like the file plus a dot and more, so the file itself never counts,
// nor does a name that continues with a dash. The folder must exist, or the iterator throws.
std::vector<std::string> keptAside(const std::filesystem::path& file) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        if (entry.path().filename().string().starts_with(file.filename().string() + "."))
            found.push_back(entry.path().filename().string());
    return found;
}

TEST(DamagedStoresAtStart, ADamagedGameServiceFileIsSetAsideAndEveryStartReachesTheGameList) {
    struct Damage {
        const char* name;
        std::function<void(const std::filesystem::path&)> inflict;
        // Whether the start is expected to move the damage away under a new name; it selects the
        // log line and the number of kept files checked below.
        bool setAside;
    };
    const Damage damages[] = {
        {"random bytes",
         [](const auto& file) {
             std::string bytes(8192, '\0');
             // A fixed pattern makes every run meet the same bytes: 13, 151, 38 and so on, none
             // above 250. The first already differs from the S that opens an SQLite header.
             for (std::size_t i = 0; i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
             std::ofstream(file, std::ios::binary) << bytes;
         },
         true},
        {"text", [](const auto& file) { std::ofstream(file) << "these are notes, not a database\n"; }, true},
        {"truncated", [](const auto& file) { std::filesystem::resize_file(file, 1000); }, true},
        // A folder cannot be set aside as a damaged file: the service lives in memory this run.
        {"a folder",
         [](const auto& file) {
             // The file has to go first, since a folder cannot be created under a name a file
             // holds. The inner folder keeps it from being empty, so a plain remove would fail on
             // it.
             std::filesystem::remove(file);
             std::filesystem::create_directories(file / "inside");
         },
         false},
    };
    // One first start makes the data folder every damage starts from.
    const host::testing::TemporaryFolder made("playden-made-home");
    ASSERT_EQ(startOnce(made.path()), 0) << textOf(made / "log.txt");
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        const host::testing::TemporaryFolder home("playden-damaged-game-service");
        // Each damage gets its own copy, so none sees what an earlier one left behind.
        std::filesystem::copy(made.path(), home.path(),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        const auto file = home / "ApplicationSupport" / "GameService.sqlite";
        ASSERT_TRUE(std::filesystem::exists(file));
        damage.inflict(file);
        // The second start meets whatever the first one left. A folder in the way must be reported
        // both times, while a file set aside must be reported only on the first.
        for (int start = 0; start < 2; ++start) {
            EXPECT_EQ(startOnce(home.path()), 0) << textOf(home / "log.txt");
            const std::string log = textOf(home / "log.txt");
            EXPECT_EQ(log.find("terminate called"), std::string::npos) << log;
            EXPECT_TRUE(std::filesystem::exists(home / "list.png"));
            std::string name =
                std::string("damaged-game-service-") + damage.name + "-" + std::to_string(start + 1);
            // The picture name takes dashes for spaces: "random bytes" at the first start gives
            // damaged-game-service-random-bytes-1.png.
            std::replace(name.begin(), name.end(), ' ', '-');
            app::testing::keepPicture(home / "list.png", name + ".png");
            if (start == 0 && damage.setAside) {
                EXPECT_NE(log.find("kept the old file as"), std::string::npos) << log;
            } else if (!damage.setAside) {
                EXPECT_NE(log.find("the game service keeps its player, achievements and scores in memory"),
                          std::string::npos)
                    << log;
            }
        }
        // Counted after both starts: exactly one kept file means the second start set nothing more
        // aside.
        const auto aside = keptAside(file);
        EXPECT_EQ(aside.size(), damage.setAside ? 1u : 0u);
        // A failed EXPECT does not end the test, so front() needs its own guard against an empty
        // list.
        if (damage.setAside && !aside.empty()) {
            EXPECT_TRUE(aside.front().starts_with("GameService.sqlite.unusable-")) << aside.front();
        }
    }
}

TEST(DamagedStoresAtStart, AReadOnlyGameServiceFileIsWorkedOnInMemoryWithOneLogLine) {
    const host::testing::TemporaryFolder home("playden-read-only-game-service");
    ASSERT_EQ(startOnce(home.path()), 0) << textOf(home / "log.txt");
    const auto file = home / "ApplicationSupport" / "GameService.sqlite";
    host::testing::leaveOnlyReadable(home.path(), file);
    // Taken before the second start, to show at the end that the file kept its exact bytes.
    const std::string before = textOf(file);
    // Root may write any file: the program runs as another user then.
    const std::string asAnotherUser =
        ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups" : "";
    ASSERT_EQ(startOnce(home.path(), asAnotherUser), 0) << textOf(home / "log.txt");
    const std::string log = textOf(home / "log.txt");
    const std::string said = "GameService.sqlite is read-only; this run works on a copy of it in memory";
    const auto line = log.find(said);
    ASSERT_NE(line, std::string::npos) << log;
    app::testing::keepPicture(home / "list.png", "read-only-game-service.png");
    EXPECT_EQ(log.find("is read-only", line + said.size()), std::string::npos) << "one line: " << log;
    // With the check above, this allows a single mention: none after the sentence, and the first
    // one in the log is the sentence's own, 19 characters into it.
    EXPECT_EQ(log.find("is read-only"), line + said.find("is read-only")) << "one line: " << log;
    EXPECT_EQ(textOf(file), before);
    EXPECT_TRUE(keptAside(file).empty());
}

TEST(DamagedStoresAtStart, AStatisticsTableDroppedFromOutsideIsMadeAnewAtTheNextStart) {
    const host::testing::TemporaryFolder home("playden-dropped-table");
    ASSERT_EQ(startOnce(home.path()), 0) << textOf(home / "log.txt");
    const auto file = home / "ApplicationSupport" / "app_database" / "db.sqlite";
    // The temporary database object is destroyed at the end of this statement, before the program
    // starts on the same file.
    host::Database::open(file).execute("DROP TABLE klondikeCustomMatches");
    ASSERT_EQ(startOnce(home.path()), 0) << textOf(home / "log.txt");
    const std::string log = textOf(home / "log.txt");
    EXPECT_NE(log.find("had lost its table klondikeCustomMatches; made it anew, empty"), std::string::npos)
        << log;
    app::testing::keepPicture(home / "list.png", "dropped-statistics-table.png");
    auto db = host::Database::open(file);
    EXPECT_TRUE(db.tableExists("klondikeCustomMatches"));
    // The store is mended in place, so no old copy may lie beside it.
    EXPECT_TRUE(keptAside(file).empty());
    // A third start shows that the new table lasted: the loss must not be reported again.
    ASSERT_EQ(startOnce(home.path()), 0);
    EXPECT_EQ(textOf(home / "log.txt").find("had lost its table"), std::string::npos);
}

} // namespace
