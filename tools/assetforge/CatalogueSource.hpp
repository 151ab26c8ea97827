#pragma once

#include "tools/assetforge/AssetList.hpp"

#include <string>

namespace tools::assetforge {

// The generated C++ of one catalogue: a header with one accessor per entry, the source that
// makes each entry once on first use (function-local statics are the one-time guards), and
// the CMake list of its library. Same catalogue, same bytes.
struct CatalogueSource {
    std::string header;
    std::string source;
    std::string cmake;
};

CatalogueSource writeCatalogueSource(const Catalogue& catalogue, const std::string& listFile);

} // namespace tools::assetforge
