// Runs the application as a player would start it, off-screen, and looks at the picture it
// takes of the game list.
#include "app/tests/KeptPicture.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "host/sql/Database.hpp"
#include "host/storage/HomeLock.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>
#include <string>
#include <chrono>
#include <sstream>
#include <vector>

namespace {

struct Average {
    double r = 0, g = 0, b = 0;
};

// The mean colour of a rectangle of the picture, 0...1 per channel.
Average averageOf(const host::ImageSurface& image, int x0, int y0, int width, int height) {
    Average sum;
    int count = 0;
    for (int y = y0; y < y0 + height; ++y) {
        for (int x = x0; x < x0 + width; ++x) {
            const auto pixel = image.pixel(x, y);
            sum.r += pixel.r;
            sum.g += pixel.g;
            sum.b += pixel.b;
            ++count;
        }
    }
    return {sum.r / count, sum.g / count, sum.b / count};
}

TEST(PlaydenExecutable, ScreenshotShowsTheGameList) {
    const host::testing::TemporaryFolder home("playden-screenshot");
    const auto picture = home / "list.png";
    const std::string command = std::string("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ") +
                                PLAYDEN_EXECUTABLE + " --home " + home.path().string() +
                                " --skip-intro --window 1280x800 --screenshot " + picture.string() + " > " +
                                (home / "log.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "its log:\n" << std::ifstream(home / "log.txt").rdbuf();
    app::testing::keepPicture(picture, "screenshot-game-list.png");

    auto image = host::ImageSurface::loadPng(picture);
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width(), 1280);
    ASSERT_EQ(image->height(), 800);

    // The warm brown room behind the list, left of the column.
    const Average room = averageOf(*image, 40, 300, 200, 200);
    EXPECT_GT(room.r, room.b + 0.08);
    EXPECT_LT(room.r, 0.6);
    // The cream title above the first tile has light pixels the room has none of.
    const Average title = averageOf(*image, 530, 140, 220, 50);
    EXPECT_GT(title.r, room.r + 0.1);
    // The word puzzle's green box is the first tile of the column (below its tiles of letters).
    const Average wordPuzzle = averageOf(*image, 700, 540, 100, 60);
    EXPECT_GT(wordPuzzle.g, wordPuzzle.r + 0.05);
    EXPECT_GT(wordPuzzle.g, wordPuzzle.b);
    EXPECT_LT(wordPuzzle.r, room.r);
    // The statistics database was made in the chosen home.
    EXPECT_TRUE(std::filesystem::exists(home / "ApplicationSupport" / "app_database" / "db.sqlite"));
}

// What the game list does not need (the sound device, telemetry, the game service's
// declarations) is done after its first frame, and done: the daily leaderboards are declared.
TEST(PlaydenExecutable, WorkTheGameListDoesNotNeedIsDoneRightAfterItIsDrawn) {
    const host::testing::TemporaryFolder home("playden-deferred");
    const auto log = home / "log.txt";
    const std::string command =
        std::string("PLAYDEN_LOG=app SDL_AUDIODRIVER=no-such-driver SDL_VIDEODRIVER=dummy ") +
        PLAYDEN_EXECUTABLE + " --home " + home.path().string() + " --skip-intro --screenshot " +
        (home / "list.png").string() + " > " + log.string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "its log:\n" << std::ifstream(log).rdbuf();
    app::testing::keepPicture(home / "list.png", "screenshot-without-sound-device.png");
    std::ifstream stream(log);
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    const auto listReady = text.find("the game list was ready");
    const auto servicesMade = text.find("start-up: services after the first screen made");
    const auto soundOpened = text.find("start-up: sound device opened");
    ASSERT_NE(listReady, std::string::npos) << text;
    ASSERT_NE(servicesMade, std::string::npos) << text;
    ASSERT_NE(soundOpened, std::string::npos) << text;
    EXPECT_LT(listReady, servicesMade) << text;
    EXPECT_LT(listReady, soundOpened) << text;

    auto gameService = host::Database::open(home / "ApplicationSupport" / "GameService.sqlite");
    const auto leaderboards = gameService.fetchOne("SELECT COUNT(*) AS count FROM leaderboards");
    ASSERT_TRUE(leaderboards.has_value());
    EXPECT_EQ(leaderboards->get<std::int64_t>("count"), 2);
}

// The version file of the application's resources, missing or damaged, is named in the log
// and the program starts all the same: start-up needs no file that may be missing.
TEST(PlaydenExecutable, StartsWithoutAReadableInfoFileAndNamesIt) {
    const char* source = std::getenv("PLAYDEN_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "run by ctest, which names the source folder";
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing" : "damaged");
        const host::testing::TemporaryFolder home("playden-no-info");
        // The repository's resources, but for their Info.json.
        const auto resources = home / "resources";
        std::filesystem::create_directories(resources);
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(source) / "resources")) {
            if (entry.path().filename() != "Info.json")
                std::filesystem::create_symlink(entry.path(), resources / entry.path().filename());
        }
        if (!missing)
            std::ofstream(resources / "Info.json") << "{\"CFBundleShortVersionString\": ";
        const auto log = home / "log.txt";
        const std::string command = "PLAYDEN_RESOURCES=" + resources.string() +
                                    " SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy " + PLAYDEN_EXECUTABLE +
                                    " --home " + (home / "data").string() + " --skip-intro --screenshot " +
                                    (home / "list.png").string() + " > " + log.string() + " 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream stream(log);
        const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << text;
        EXPECT_TRUE(std::filesystem::exists(home / "list.png"));
        app::testing::keepPicture(home / "list.png", std::string("screenshot-info-file-") +
                                                         (missing ? "missing" : "damaged") + ".png");
        EXPECT_NE(text.find((resources / "Info.json").string()), std::string::npos) << text;
    }
}

TEST(PlaydenExecutable, BadOptionsExitWithUsageError) {
    const std::string command = std::string(PLAYDEN_EXECUTABLE) + " --window huge > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

// What --help prints, and what the program prints on standard error for `arguments`.
struct Output {
    int status = -1;
    std::string text;
};
Output run(const std::string& arguments, const std::filesystem::path& folder) {
    const auto log = folder / "run.txt";
    Output output;
    output.status = std::system((arguments + " > " + log.string() + " 2>&1").c_str());
    std::ifstream stream(log);
    output.text.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    return output;
}

// Every option `text` lists ("  --name ..." at the start of a line), in order.
std::vector<std::string> listedOptions(const std::string& text) {
    std::vector<std::string> options;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  --", 0) == 0)
            options.push_back(line.substr(2, line.find(' ', 2) - 2));
    }
    return options;
}

// scripts/run checks the options before it builds: it takes every one the program offers, and
// its help lists them all.
TEST(PlaydenExecutable, TheRunScriptTakesEveryOptionTheProgramOffers) {
    const char* source = std::getenv("PLAYDEN_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "run by ctest, which names the source folder";
    const host::testing::TemporaryFolder folder("playden-run-script");
    const std::string script = std::string(source) + "/scripts/run";
    const auto programHelp = run(std::string(PLAYDEN_EXECUTABLE) + " --help", folder.path());
    ASSERT_EQ(programHelp.status, 0);
    EXPECT_EQ(programHelp.text.back(), '\n') << "the help ends its last line";
    const auto scriptHelp = run(script + " --help", folder.path());
    ASSERT_EQ(scriptHelp.status, 0) << scriptHelp.text;
    const auto options = listedOptions(programHelp.text);
    ASSERT_GE(options.size(), 8u) << programHelp.text;
    EXPECT_EQ(listedOptions(scriptHelp.text), options) << scriptHelp.text;

    // Each option the program takes alone is taken by the script: an unknown one after them is
    // what it refuses (and it refuses before it builds anything).
    const auto refused =
        run(script + " --frame-stats --link-stdin --skip-intro --fullscreen --bogus", folder.path());
    EXPECT_EQ(WEXITSTATUS(refused.status), 2);
    EXPECT_NE(refused.text.find("unknown option '--bogus'"), std::string::npos) << refused.text;
    const auto twoLinks = run(script + " --link-stdin playden://launch", folder.path());
    EXPECT_EQ(WEXITSTATUS(twoLinks.status), 2);
    EXPECT_NE(twoLinks.text.find("only one link"), std::string::npos) << twoLinks.text;
    const auto huge = run(script + " --window 16384x16384", folder.path());
    EXPECT_EQ(WEXITSTATUS(huge.status), 2);
    EXPECT_NE(huge.text.find("bad window size"), std::string::npos) << huge.text;
}

// A window larger than any display is refused with the sizes that can be asked for.
TEST(PlaydenExecutable, AWindowLargerThanAnyDisplayIsRefused) {
    const host::testing::TemporaryFolder folder("playden-huge");
    const auto huge = run(std::string(PLAYDEN_EXECUTABLE) + " --window 16384x16384", folder.path());
    EXPECT_TRUE(WIFEXITED(huge.status) && WEXITSTATUS(huge.status) == 2) << huge.text;
    EXPECT_NE(huge.text.find("sides from 320 to 7680"), std::string::npos) << huge.text;
}

// A data folder that cannot be taken is refused with its real cause, not as another program's.
TEST(PlaydenExecutable, AnUnusableDataFolderIsRefusedWithItsRealCause) {
    const host::testing::TemporaryFolder folder("playden-bad-home");
    const auto file = folder / "a-file";
    std::ofstream(file) << "not a folder";
    const auto lockFolder = folder / "lock-folder";
    std::filesystem::create_directories(lockFolder / ".lock");
    const struct {
        std::filesystem::path home;
        std::string said;
    } cases[] = {{file, "is a file, not a folder"}, {lockFolder, ".lock of the data folder is a folder"}};
    for (const auto& c : cases) {
        const auto output = run(std::string(PLAYDEN_EXECUTABLE) + " --home " + c.home.string() +
                                    " --skip-intro --screenshot " + (folder / "x.png").string(),
                                folder.path());
        EXPECT_TRUE(WIFEXITED(output.status) && WEXITSTATUS(output.status) == 1) << output.text;
        EXPECT_NE(output.text.find(c.said), std::string::npos) << output.text;
        EXPECT_EQ(output.text.find("another Playden"), std::string::npos) << output.text;
    }
}

// Started by a process that ran a while before it became this program (scripts/run builds, then
// execs it), the launch is counted from the program's own start.
TEST(PlaydenExecutable, TheLaunchIsCountedFromTheProgramsOwnStart) {
    const host::testing::TemporaryFolder home("playden-launch");
    const double waitedSeconds = 4;
    const auto start = std::chrono::steady_clock::now();
    const auto output =
        run("PLAYDEN_LOG=app SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy sh -c 'sleep 4; exec " +
                std::string(PLAYDEN_EXECUTABLE) + " --home " + (home / "data").string() +
                " --skip-intro --screenshot " + (home / "list.png").string() + "'",
            home.path());
    const double wholeSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(output.status, 0) << output.text;
    app::testing::keepPicture(home / "list.png", "screenshot-launch-counted.png");
    const auto said = output.text.find("the game list was ready ");
    ASSERT_NE(said, std::string::npos) << output.text;
    const double readyMilliseconds =
        std::stod(output.text.substr(said + std::string("the game list was ready ").size()));
    EXPECT_LT(readyMilliseconds, (wholeSeconds - waitedSeconds) * 1000) << output.text;
}

TEST(PlaydenExecutable, ASecondInstanceOnTheSameHomeSaysSoAndExits) {
    const host::testing::TemporaryFolder home("playden-second");
    // This test stands for the first instance, holding the home.
    auto first = host::HomeLock::acquire(home);
    ASSERT_TRUE(first);
    const auto log = home / "log.txt";
    const std::string command = std::string(PLAYDEN_EXECUTABLE) + " --home " + home.path().string() +
                                " --skip-intro --screenshot " + (home / "x.png").string() + " > " +
                                log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    std::ifstream stream(log);
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("another Playden is already running"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(home / "x.png"));
}

} // namespace
