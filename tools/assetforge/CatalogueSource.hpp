#pragma once

#include "tools/assetforge/AssetList.hpp"

#include <string>

namespace tools::assetforge {

// The generated C++ of one catalogue: a header with one accessor per entry, the source that
// holds the catalogue as one table of rows (assets3d::CatalogueTable makes every entry from it on
// first use) with a one-line accessor per entry, and the CMake list of its library. Same
// catalogue, same bytes.
struct CatalogueSource {
    std::string header;
    std::string source;
    std::string cmake;
};

CatalogueSource writeCatalogueSource(const Catalogue& catalogue, const std::string& listFile);

} // namespace tools::assetforge
