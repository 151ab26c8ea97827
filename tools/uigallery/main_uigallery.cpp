// Renders the gallery of views to PNG files for looking at: uigallery [output folder] [scale]

#include "host/async/TestMainLoop.hpp"
#include "localizations/Localizations.hpp"
#include "tools/CommandLine.hpp"
#include "tools/uigallery/BackgammonImageArt.hpp"
#include "tools/uigallery/CardImageArt.hpp"
#include "tools/uigallery/ChessImageArt.hpp"
#include "tools/uigallery/GalleryViews.hpp"
#include "tools/uigallery/KitGallery.hpp"
#include "tools/uigallery/KitImageArt.hpp"
#include "tools/uigallery/SeaBattleImageArt.hpp"
#include "tools/uigallery/YachtImageArt.hpp"

#include <cstdio>
#include <filesystem>
#include <cstdlib>
#include <string>

namespace {

bool render(const std::vector<tools::uigallery::GalleryPage>& pages, const std::filesystem::path& out,
            double scale, const std::string& suffix, host::TestMainLoop& loop) {
    for (const auto& page : pages) {
        host::ui::ViewHost ui(page.view, page.size, scale);
        ui.render();
        loop.advance(2); // presentations slide in and tasks finish; let them settle
        ui.render();
        ui.render();
        std::filesystem::path file = out / (page.name + suffix + ".png");
        if (!ui.layer().writePng(file)) {
            std::fprintf(stderr, "could not write %s\n", file.c_str());
            return false;
        }
        std::printf("%s\n", file.c_str());
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::string(argv[1]) == "--runner-images") {
        return tools::uigallery::drawRunnerImages(argv[2]) ? 0 : 1;
    }
    if (argc > 2 && std::string(argv[1]) == "--backgammon-images") {
        return tools::uigallery::drawBackgammonImages(argv[2]) ? 0 : 1;
    }
    if (argc > 2 && std::string(argv[1]) == "--chess-images") {
        return tools::uigallery::drawChessImages(argv[2]) ? 0 : 1;
    }
    if (argc > 2 && std::string(argv[1]) == "--seabattle-images") {
        return tools::uigallery::drawSeaBattleImages(argv[2]) ? 0 : 1;
    }
    if (argc > 2 && std::string(argv[1]) == "--card-images") {
        return tools::uigallery::drawCardImages(argv[2]) ? 0 : 1;
    }
    if (argc > 2 && std::string(argv[1]) == "--hearts-images") {
        return tools::uigallery::drawHeartsImages(argv[2]) ? 0 : 1;
    }
    if (argc > 2 && std::string(argv[1]) == "--yacht-images") {
        return tools::uigallery::drawYachtImages(argv[2]) ? 0 : 1;
    }
    if (argc > 2 && std::string(argv[1]) == "--kit-images") {
        return tools::uigallery::drawKitImages(argv[2]) ? 0 : 1;
    }
    std::filesystem::path out = argc > 1 ? argv[1] : "uigallery";
    const int scale =
        argc > 2 ? tools::numberOption<int>("scale", argv[2], 1, 8, "uigallery [output folder] [scale]") : 2;
    std::filesystem::create_directories(out);
    host::TestMainLoop loop; // a steady clock for the pictures: animations at their start
    if (!render(tools::uigallery::galleryPages(), out, scale, "", loop)) {
        return 1;
    }
    // The kit in English and in German.
    loc::installLocalizations();
    for (const char* language : {"en_US", "de_DE"}) {
        setenv("PLAYDEN_LOCALE", language, 1);
        if (!render(tools::uigallery::kitPages(), out, scale, std::string("-") + std::string(language, 2),
                    loop)) {
            return 1;
        }
    }
    return 0;
}
