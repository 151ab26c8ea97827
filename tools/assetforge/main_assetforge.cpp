// The asset forge: reads every asset list under tools/assetforge/catalogues (or the lists named
// on the command line) and regenerates each catalogue's resource bundle (the stand-in files). The
// catalogues' C++ is written by the build from the same lists (assetcatalogue).
//
//   assetforge [--root <repository>] [list.json ...]
#include "tools/assetforge/Forge.hpp"

#include <algorithm>
#include <cstdio>
#include <iostream>

namespace fs = std::filesystem;
using namespace tools::assetforge;

int main(int argc, char** argv) {
    fs::path root = fs::current_path();
    std::vector<fs::path> lists;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--root" && i + 1 < argc)
            root = argv[++i];
        else if (arg == "--help") {
            std::cout << "usage: assetforge [--root <repository>] [list.json ...]\n";
            return 0;
        } else
            lists.emplace_back(arg);
    }
    const fs::path listDir = root / "tools/assetforge/catalogues";
    try {
        // Every list takes part in the system-wide name check, even when only some are forged.
        std::vector<fs::path> all;
        for (const auto& e : fs::directory_iterator(listDir))
            if (e.path().extension() == ".json")
                all.push_back(e.path());
        std::sort(all.begin(), all.end());
        std::vector<Catalogue> catalogues;
        for (const auto& p : all)
            catalogues.push_back(loadCatalogue(p));
        checkSystemWideNames(catalogues);
        if (lists.empty())
            lists = all;
        for (const auto& list : lists) {
            const auto catalogue = loadCatalogue(list);
            const auto report = forgeCatalogue(catalogue, root / "resources");
            std::printf("%s: %d written, %d unchanged, %d removed\n", catalogue.module.c_str(),
                        report.written, report.unchanged, report.removed);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetforge: %s\n", e.what());
        return 1;
    }
    return 0;
}
