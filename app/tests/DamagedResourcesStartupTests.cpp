// The real program started over a copy of its resources in which the files a game needs (the
// table's model, the deck pictures, the word puzzle's database, the version file) are missing
// or damaged, as in a broken installation: start-up needs none of them, so the game list comes
// as always and the program exits cleanly.
#include "app/tests/KeptPicture.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <vector>

// Named, not anonymous: the Debug tree compiles this file in one unit with the other start-up tests.
namespace damaged_resources_at_start {

namespace fs = std::filesystem;

std::string textOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Copies `from` to `to` as links to its files, leaving out those `damaged` picks.
void mirrorWithout(const fs::path& from, const fs::path& to, const std::vector<fs::path>& damaged) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const auto target = to / entry.path().filename();
        if (entry.is_directory())
            mirrorWithout(entry.path(), target, damaged);
        else if (std::find(damaged.begin(), damaged.end(), entry.path()) == damaged.end())
            fs::create_symlink(entry.path(), target);
    }
}

// The files of the repository's resources that a game, not start-up, reads.
std::vector<fs::path> filesAGameNeeds(const fs::path& resources) {
    std::vector<fs::path> files{
        resources / "Info.json",
        resources / "wordgame" / "word_game_data.db",
        resources / "VirtualTables3DAssets_VirtualTables3DAssetsSmall.bundle" / "VirtualTables" / "Basic" /
            "VirtualTableModel.glb",
    };
    for (const auto& entry :
         fs::directory_iterator(resources / "Card3DAssets_Card3DAssetsSmall.bundle" / "Card" / "Decks")) {
        if (entry.path().filename().string().ends_with("_BaseColor.png"))
            files.push_back(entry.path());
    }
    return files;
}

TEST(DamagedResourcesAtStart, TheGameListComesWithoutTheFilesTheGamesNeed) {
    const char* source = std::getenv("PLAYDEN_SOURCE_DIR");
    ASSERT_NE(source, nullptr) << "run by ctest, which names the source folder";
    const fs::path original = fs::path(source) / "resources";
    const auto damaged = filesAGameNeeds(original);
    ASSERT_EQ(damaged.size(), 8u) << "the deck pictures moved: update this list";
    for (const bool missing : {true, false}) {
        SCOPED_TRACE(missing ? "missing" : "damaged");
        const host::testing::TemporaryFolder folder("playden-damaged-resources");
        const auto resources = folder / "resources";
        mirrorWithout(original, resources, damaged);
        if (!missing) {
            for (const auto& file : damaged)
                std::ofstream(resources / fs::relative(file, original)) << "damaged on its way to the disk";
        }
        const auto picture = folder / "list.png";
        const std::string command = "env ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0 "
                                    "SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy PLAYDEN_RESOURCES=" +
                                    resources.string() + " " + PLAYDEN_EXECUTABLE + " --home " +
                                    (folder / "home").string() + " --screenshot " + picture.string() + " > " +
                                    (folder / "log.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        const std::string log = textOf(folder / "log.txt");
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log;
        EXPECT_NE(log.find("the game list was ready"), std::string::npos) << log;
        app::testing::keepPicture(picture, std::string("damaged-resources-") +
                                               (missing ? "missing" : "damaged") + ".png");
        // The game list as always: the word puzzle's green box is the first tile of its column.
        auto image = host::ImageSurface::loadPng(picture);
        ASSERT_TRUE(image.has_value()) << log;
        double red = 0, green = 0, blue = 0;
        for (int y = 540; y < 600; ++y) {
            for (int x = 700; x < 800; ++x) {
                red += image->pixel(x, y).r;
                green += image->pixel(x, y).g;
                blue += image->pixel(x, y).b;
            }
        }
        EXPECT_GT(green / 6000, red / 6000 + 0.05);
        EXPECT_GT(green / 6000, blue / 6000);
    }
}

} // namespace damaged_resources_at_start
