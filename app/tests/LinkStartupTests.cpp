// The word game's resume link given to the real program at start, under SDL's dummy video: with
// no puzzle of the link's language saved today the game's menu opens in that language; with one
// saved, the puzzle opens and a picture of it is taken, also over resources that lack the table's
// mesh (a plain stand-in table, told once).
#include "app/tests/KeptPicture.hpp"
#include "games/wordgame/session/WordGame.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "games/wordgame/stats/WordGameDailyPuzzles.hpp"
#include "host/storage/tests/TemporaryHome.hpp"
#include "platform/contract/CoreDataSaveService.hpp"
#include "platform/contract/SQLConfigurationService.hpp"
#include "platform/foundation/DailyPeriods.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

using wordgame::Language;
using wordgame::WordGame;

const std::string germanLink = "playden://launch?target=resumewordgame&language=de";

struct Run {
    int status = -1;
    std::string log;
    bool exitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
};

// Starts the program off-screen on the test's home with the link on standard input, until it
// has taken its picture. A start that never gets there is stopped after two minutes (and fails).
// `environment` is put before the program's command line.
Run startWithLink(const TemporaryHome& home, const std::string& link, const std::string& environment = "") {
    const auto log = home.path() / "log.txt";
    const std::string command =
        "echo '" + link + "' | env " + environment +
        " ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=dummy "
        "SDL_VIDEODRIVER=dummy PLAYDEN_LOG=app PLAYDEN_PLAYER_NAME=Guest timeout 120 " +
        std::string(PLAYDEN_EXECUTABLE) + " --home " + home.path().string() +
        " --skip-intro --window 640x400 --link-stdin --screenshot " + (home.path() / "shot.png").string() +
        " > " + log.string() + " 2>&1";
    Run run;
    run.status = std::system(command.c_str());
    std::ifstream stream(log);
    run.log.assign(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    return run;
}

void keepPicture(const TemporaryHome& home, const std::string& name) {
    app::testing::keepPicture(home.path() / "shot.png", name);
}

Language storedLanguage() {
    return platform::SQLConfigurationService<WordGame>().loadConfiguration().language;
}

TEST(LinkAtStart, WithNoPuzzleOfItsLanguageSavedTheMenuOpensInThatLanguage) {
    const TemporaryHome home;
    ASSERT_EQ(storedLanguage(), Language::americanEnglish) << "a new home starts in English";
    const auto run = startWithLink(home, germanLink);
    ASSERT_TRUE(run.exitedWith(0)) << run.log;
    EXPECT_EQ(storedLanguage(), Language::german) << run.log;
    EXPECT_TRUE(std::filesystem::exists(home.path() / "shot.png"));
    keepPicture(home, "link-menu-in-german.png");
}

// Today's German puzzle saved in the test's home, as a player who left it would have it.
void saveTodaysGermanPuzzle() {
    const auto configuration = wordgame::dailyConfiguration(Language::german);
    const auto today = platform::DailyPeriods::dayNumber(host::Date::now());
    ASSERT_EQ(configuration.dayNumber(), today);
    {
        platform::CoreDataSaveService saves;
        saves.save<WordGame>(wordgame::SaveSlot::daily(Language::german),
                             wordgame::WordGameDailyPuzzles::startState(Language::german, today),
                             configuration, {platform::PlayerSlotState<WordGame>::localSingleplayer()});
    }
    platform::CoreDataSaveService::finishPendingWrites();
}

TEST(LinkAtStart, TodaysSavedPuzzleOpensAndThePictureIsTaken) {
    const TemporaryHome home;
    saveTodaysGermanPuzzle();
    const auto run = startWithLink(home, germanLink);
    EXPECT_TRUE(run.exitedWith(0)) << run.log;
    EXPECT_NE(run.log.find("the word game's link resumes today's puzzle"), std::string::npos) << run.log;
    EXPECT_TRUE(std::filesystem::exists(home.path() / "shot.png"));
    keepPicture(home, "link-todays-puzzle.png");
}

namespace fs = std::filesystem;

// A copy of the repository's resources, as links to its files, without `missing`.
void mirrorWithout(const fs::path& from, const fs::path& to, const fs::path& missing) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const auto target = to / entry.path().filename();
        if (entry.is_directory() && missing.string().starts_with(entry.path().string() + "/"))
            mirrorWithout(entry.path(), target, missing);
        else if (entry.is_directory())
            fs::create_directory_symlink(entry.path(), target);
        else if (entry.path() != missing)
            fs::create_symlink(entry.path(), target);
    }
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// A broken installation without the table's mesh: the puzzle still opens, on a plain stand-in
// table (wood under the typewriter, not the backdrop), and the log says so once, at error level,
// naming the file that is missing as it is on the disk. Apart from the asset caches' own trace of
// each failed load, a handled failure is no fault.
TEST(LinkAtStart, WithoutTheTablesMeshThePuzzleStandsOnAPlainTableToldOnce) {
    const char* source = std::getenv("PLAYDEN_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "run by ctest, which names the source folder";
    const TemporaryHome home;
    saveTodaysGermanPuzzle();
    const fs::path original = fs::path(source) / "resources";
    const fs::path mesh = original / "VirtualTables3DAssets_VirtualTables3DAssetsSmall.bundle" /
                          "VirtualTables" / "Basic" / "VirtualTableModel.glb";
    ASSERT_TRUE(fs::exists(mesh));
    const auto resources = home.path() / "resources";
    mirrorWithout(original, resources, mesh);

    const auto run = startWithLink(home, germanLink, "PLAYDEN_RESOURCES=" + resources.string());
    ASSERT_TRUE(run.exitedWith(0)) << run.log;
    std::vector<std::string> told;
    for (const auto& line : linesOf(run.log)) {
        if (line.find("):postFixFailure(assetName:error:): Unexpected error ") != std::string::npos)
            continue;
        EXPECT_EQ(line.find("fault"), std::string::npos) << line;
        EXPECT_EQ(line.find("guruMeditation"), std::string::npos) << line;
        EXPECT_EQ(line.find("VirtualTableModel.usdc"), std::string::npos) << line;
        if (line.find("VirtualTableModel") != std::string::npos)
            told.push_back(line);
    }
    ASSERT_EQ(told.size(), 1u) << run.log;
    EXPECT_EQ(told.front().rfind("error ", 0), 0u) << told.front();
    EXPECT_NE(told.front().find("VirtualTables/Basic/VirtualTableModel.glb"), std::string::npos)
        << told.front();

    keepPicture(home, "link-without-table-mesh.png");
    const auto picture = host::ImageSurface::loadPng(home.path() / "shot.png");
    ASSERT_TRUE(picture);
    // Left and right of the typewriter and behind it (the picture is 640 x 400), where the backdrop's
    // deep red would show without a table: a wood's brown.
    for (const auto& [x, y] : {std::pair{80, 250}, std::pair{150, 100}, std::pair{560, 250}}) {
        const auto colour = picture->pixel(x, y);
        const int r = static_cast<int>(colour.r * 255), g = static_cast<int>(colour.g * 255),
                  b = static_cast<int>(colour.b * 255);
        EXPECT_TRUE(r > 110 && r > g + 20 && g > b + 20)
            << "wood at " << x << "," << y << ": " << r << " " << g << " " << b;
    }
}

} // namespace
