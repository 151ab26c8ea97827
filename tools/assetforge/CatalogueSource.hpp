#pragma once

#include "tools/assetforge/AssetList.hpp"

#include <filesystem>
#include <string>

namespace tools::assetforge {

// The C++ of one catalogue, which the build writes from its asset list: a header with one
// accessor per entry, and the source that holds the catalogue as one table of rows
// (assets3d::CatalogueTable makes every entry from it on first use) with a one-line accessor per
// entry. Same catalogue, same bytes.
struct CatalogueSource {
    std::string header;
    std::string source;
};

CatalogueSource writeCatalogueSource(const Catalogue& catalogue, const std::string& listFile);

// Writes the catalogue's <module>.hpp and <module>.cpp into `folder`, each only when its bytes
// change. Returns how many it wrote.
int writeCatalogueSourceFiles(const Catalogue& catalogue, const std::string& listFile,
                              const std::filesystem::path& folder);

} // namespace tools::assetforge
