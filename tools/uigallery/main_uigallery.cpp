// Renders the gallery of views to PNG files for looking at: uigallery [output folder] [scale]

#include "host/async/TestMainLoop.hpp"
#include "tools/CommandLine.hpp"
#include "tools/uigallery/GalleryViews.hpp"

#include <cstdio>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    std::filesystem::path out = argc > 1 ? argv[1] : "uigallery";
    const int scale = argc > 2 ? tools::numberOption<int>("scale", argv[2], 1, 8, "uigallery [output folder] [scale]") : 2;
    std::filesystem::create_directories(out);
    host::TestMainLoop loop; // a steady clock for the pictures: animations at their start
    for (const auto& page : tools::uigallery::galleryPages()) {
        host::ui::ViewHost ui(page.view, page.size, scale);
        ui.render();
        loop.advance(2); // presentations slide in; let them settle
        ui.render();
        ui.render();
        std::filesystem::path file = out / (page.name + ".png");
        if (!ui.layer().writePng(file)) {
            std::fprintf(stderr, "could not write %s\n", file.c_str());
            return 1;
        }
        std::printf("%s\n", file.c_str());
    }
    return 0;
}
