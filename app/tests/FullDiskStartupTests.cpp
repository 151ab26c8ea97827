// The real program started on a data folder whose disk is full: a small file system of its own
// (a tmpfs in a mount namespace of the test's own), filled after a first start to a few KB free.
// The start reaches the game list, every service usable, and exits cleanly. Where the machine
// lets no test mount a file system, the test is skipped.
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>

namespace {

std::string fullDiskText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// The shell line of one start off-screen on `home`, its output after `log`.
std::string fullDiskStartLine(const std::filesystem::path& home, const std::filesystem::path& folder,
                              const std::string& log) {
    return "env ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 SDL_AUDIODRIVER=dummy "
           "SDL_VIDEODRIVER=dummy PLAYDEN_PLAYER_NAME=Guest " +
           std::string(PLAYDEN_EXECUTABLE) + " --home " + home.string() +
           " --skip-intro --window 640x400 --screenshot " + (folder / "list.png").string() + " >> " +
           (folder / log).string() + " 2>&1";
}

TEST(FullDiskAtStart, AStartOnAFullDiskReachesTheGameListAndEndsCleanly) {
    if (std::system("unshare -rm true > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "no mount namespace for this user";
    const host::testing::TemporaryFolder folder("playden-full-disk");
    const auto home = folder / "home";
    std::filesystem::create_directories(home);
    // 77: the file system could not be mounted. Otherwise the status of the start on the full disk.
    const std::string script = "mount -t tmpfs -o size=1m tmpfs " + home.string() + " || exit 77; " +
                               fullDiskStartLine(home, folder.path(), "first.txt") +
                               " || exit 78; dd if=/dev/zero of=" + (home / "filler").string() +
                               " bs=4k > /dev/null 2>&1; truncate -s -4K " + (home / "filler").string() +
                               "; rm -f " + (folder / "list.png").string() + "; " +
                               fullDiskStartLine(home, folder.path(), "full.txt") + "; status=$?; df -k " +
                               home.string() + " >> " + (folder / "full.txt").string() + "; exit $status";
    const int status = std::system(("unshare -rm sh -c '" + script + "'").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    ASSERT_NE(WEXITSTATUS(status), 78)
        << "the first start, on a disk with room: " << fullDiskText(folder / "first.txt");
    const std::string log = fullDiskText(folder / "full.txt");
    EXPECT_EQ(WEXITSTATUS(status), 0) << log;
    EXPECT_EQ(log.find("terminate called"), std::string::npos) << log;
    EXPECT_TRUE(std::filesystem::exists(folder / "list.png")) << log;
}

} // namespace
