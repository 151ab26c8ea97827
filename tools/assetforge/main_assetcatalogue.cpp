// Writes one catalogue's C++ from its asset list; the build runs it for every catalogue
// (playden_asset_catalogue in cmake/Playden.cmake), so the list is the catalogue's one source.
//
//   assetcatalogue <list.json> <output folder>
//
// The header and source are rewritten only when their bytes change.
#include "tools/assetforge/CatalogueSource.hpp"

#include <cstdio>
#include <exception>
#include <filesystem>

namespace fs = std::filesystem;
using namespace tools::assetforge;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: assetcatalogue <list.json> <output folder>\n");
        return 2;
    }
    const fs::path list = argv[1];
    try {
        const auto catalogue = loadCatalogue(list);
        writeCatalogueSourceFiles(catalogue, "tools/assetforge/catalogues/" + list.filename().string(),
                                  argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetcatalogue: %s: %s\n", list.string().c_str(), e.what());
        return 1;
    }
    return 0;
}
