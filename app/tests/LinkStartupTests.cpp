// The word game's resume link given to the real program at start, under SDL's dummy video: with
// no puzzle of the link's language saved today the game's menu opens in that language; with one
// saved, the puzzle opens and a picture of it is taken.
#include "games/wordgame/session/WordGame.hpp"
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
#include <string>
#include <sys/wait.h>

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
Run startWithLink(const TemporaryHome& home, const std::string& link) {
    const auto log = home.path() / "log.txt";
    const std::string command =
        "echo '" + link +
        "' | env ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=dummy "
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
}

TEST(LinkAtStart, TodaysSavedPuzzleOpensAndThePictureIsTaken) {
    const TemporaryHome home;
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
    const auto run = startWithLink(home, germanLink);
    EXPECT_TRUE(run.exitedWith(0)) << run.log;
    EXPECT_NE(run.log.find("the word game's link resumes today's puzzle"), std::string::npos) << run.log;
    EXPECT_TRUE(std::filesystem::exists(home.path() / "shot.png"));
}

} // namespace
