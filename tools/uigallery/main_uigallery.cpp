// Renders the gallery of views to PNG files for looking at: uigallery [output folder] [scale]

#include "host/async/TestMainLoop.hpp"
#include "localizations/Localizations.hpp"
#include "tools/CommandLine.hpp"
#include "tools/uigallery/BackgammonImageArt.hpp"
#include "tools/uigallery/CardImageArt.hpp"
#include "tools/uigallery/CheckersImageArt.hpp"
#include "tools/uigallery/ChessImageArt.hpp"
#include "tools/uigallery/GalleryViews.hpp"
#include "tools/uigallery/KitGallery.hpp"
#include "tools/uigallery/KitImageArt.hpp"
#include "tools/uigallery/ReversiImageArt.hpp"
#include "tools/uigallery/WordGameImageArt.hpp"
#include "tools/uigallery/SeaBattleImageArt.hpp"
#include "tools/uigallery/YachtImageArt.hpp"

#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

namespace {

// Writes the pages in order and stops at the first file that fails, leaving the earlier ones on
// disk. The caller's loop is shared, so its time runs on from page to page and from one call to
// the next.
bool render(const std::vector<tools::uigallery::GalleryPage>& pages, const std::filesystem::path& out,
            double scale, const std::string& suffix, host::TestMainLoop& loop) {
    for (const auto& page : pages) {
        host::ui::ViewHost ui(page.view, page.size, scale);
        ui.render();
        loop.advance(2); // presentations slide in and tasks finish; let them settle
        ui.render();
        ui.render();
        // The suffix goes between page name and extension, so the same pages can be rendered twice
        // into one folder without overwriting each other.
        std::filesystem::path file = out / (page.name + suffix + ".png");
        if (!ui.layer().writePng(file)) {
            std::fprintf(stderr, "could not write %s\n", file.c_str());
            return false;
        }
        std::printf("%s\n", file.c_str());
    }
    return true;
}

// The picture sets drawn into a bundle folder by `uigallery --<set>-images FOLDER`.
const std::pair<std::string_view, bool (*)(const std::filesystem::path&)> imageSets[] = {
    {"--runner-images", tools::uigallery::drawRunnerImages},
    {"--backgammon-images", tools::uigallery::drawBackgammonImages},
    {"--chess-images", tools::uigallery::drawChessImages},
    {"--checkers-images", tools::uigallery::drawCheckersImages},
    {"--seabattle-images", tools::uigallery::drawSeaBattleImages},
    {"--card-images", tools::uigallery::drawCardImages},
    {"--hearts-images", tools::uigallery::drawHeartsImages},
    {"--klondike-images", tools::uigallery::drawKlondikeImages},
    {"--yacht-images", tools::uigallery::drawYachtImages},
    {"--reversi-images", tools::uigallery::drawReversiImages},
    {"--wordgame-images", tools::uigallery::drawWordGameImages},
    {"--kit-images", tools::uigallery::drawKitImages},
};

} // namespace

// Either draws one picture set and exits, or renders the gallery pages and then the kit once per
// language. The exit code is 1 as soon as a set or a page fails.
int main(int argc, char** argv) {
    for (const auto& [option, draw] : imageSets) {
        // The option is a string_view, so this compares the text and not the pointers. A set needs
        // its folder as the second argument.
        if (argc > 2 && argv[1] == option)
            return draw(argv[2]) ? 0 : 1;
    }
    std::filesystem::path out = argc > 1 ? argv[1] : "uigallery";
    const int scale =
        argc > 2 ? tools::numberOption<int>("scale", argv[2], 1, 8, "uigallery [output folder] [scale]") : 2;
    // Creates missing parent folders too, and an existing folder is fine. It throws if the folder
    // can't be made.
    std::filesystem::create_directories(out);
    host::TestMainLoop loop; // a steady clock for the pictures: animations at their start
    if (!render(tools::uigallery::galleryPages(), out, scale, "", loop)) {
        return 1;
    }
    // The kit in English and in German.
    loc::installLocalizations();
    for (const char* language : {"en_US", "de_DE"}) {
        // The last argument lets the second pass replace the first one's value. The variable is
        // set before kitPages() is called, so each language gets its own freshly built pages.
        setenv("PLAYDEN_LOCALE", language, 1);
        // Only the first two characters of the language go into the suffix: "de_DE" gives "-de".
        if (!render(tools::uigallery::kitPages(), out, scale, std::string("-") + std::string(language, 2),
                    loop)) {
            return 1;
        }
    }
    return 0;
}
