// Runs the application as a player would start it, off-screen, and looks at the picture it
// takes of the game list.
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
    const std::string command = std::string("SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy ") + PLAYDEN_EXECUTABLE +
                                " --home " + home.path().string() + " --skip-intro --window 1280x800 --screenshot " +
                                picture.string() + " > " + (home / "log.txt").string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "its log:\n" << std::ifstream(home / "log.txt").rdbuf();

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
    // The word puzzle's golden box is the first tile of the column.
    const Average wordPuzzle = averageOf(*image, 700, 280, 100, 60);
    EXPECT_GT(wordPuzzle.r, 0.55);
    EXPECT_GT(wordPuzzle.g, 0.35);
    EXPECT_LT(wordPuzzle.b, 0.3);
    // The statistics database was made in the chosen home.
    EXPECT_TRUE(std::filesystem::exists(home / "ApplicationSupport" / "app_database" / "db.sqlite"));
}

// What the game list does not need (the sound device, telemetry, the game service's
// declarations) is done after its first frame, and done: the daily leaderboards are declared.
TEST(PlaydenExecutable, WorkTheGameListDoesNotNeedIsDoneRightAfterItIsDrawn) {
    const host::testing::TemporaryFolder home("playden-deferred");
    const auto log = home / "log.txt";
    const std::string command = std::string("PLAYDEN_LOG=app SDL_AUDIODRIVER=no-such-driver SDL_VIDEODRIVER=dummy ") +
                                PLAYDEN_EXECUTABLE + " --home " + home.path().string() +
                                " --skip-intro --screenshot " + (home / "list.png").string() + " > " + log.string() +
                                " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "its log:\n" << std::ifstream(log).rdbuf();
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

TEST(PlaydenExecutable, BadOptionsExitWithUsageError) {
    const std::string command = std::string(PLAYDEN_EXECUTABLE) + " --window huge > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

TEST(PlaydenExecutable, ASecondInstanceOnTheSameHomeSaysSoAndExits) {
    const host::testing::TemporaryFolder home("playden-second");
    // This test stands for the first instance, holding the home.
    auto first = host::HomeLock::acquire(home);
    ASSERT_TRUE(first);
    const auto log = home / "log.txt";
    const std::string command = std::string(PLAYDEN_EXECUTABLE) + " --home " + home.path().string() +
                                " --skip-intro --screenshot " + (home / "x.png").string() + " > " + log.string() + " 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    std::ifstream stream(log);
    const std::string text((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("another Playden is already running"), std::string::npos) << text;
    EXPECT_FALSE(std::filesystem::exists(home / "x.png"));
}

} // namespace
