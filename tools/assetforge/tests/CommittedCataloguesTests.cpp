/*
 * Rebuilds each catalogue's header, source and CMake text in memory from its JSON list and
 * compares them with the files in the source tree. Nothing is written, so a stale file is only
 * reported. The parsed catalogues are kept past the loop because the name check needs them all at
 * once.
 */
#include "tools/assetforge/AssetList.hpp"
#include "tools/assetforge/CatalogueSource.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace tools::assetforge;
namespace fs = std::filesystem;

namespace {

fs::path sourceDir() {
    const char* dir = std::getenv("PLAYDEN_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::path(PLAYDEN_FORGE_SOURCE_DIR);
}

// A file that cannot be opened reads as an empty string, so its absence surfaces in the
// comparison, not as an exception.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace

// Every asset list parses, names are unique across all of them, and the committed catalogue
// sources are exactly what the forge makes of the lists (run scripts/forge after changing one).
TEST(CommittedCatalogues, SourcesMatchTheirAssetLists) {
    std::vector<fs::path> lists;
    for (const auto& e : fs::directory_iterator(sourceDir() / "tools/assetforge/catalogues"))
        if (e.path().extension() == ".json") lists.push_back(e.path());
    // Directory iteration has no specified order; sorting keeps runs comparable.
    std::sort(lists.begin(), lists.end());
    // Without this, an empty folder would pass with nothing compared.
    ASSERT_FALSE(lists.empty());
    std::vector<Catalogue> catalogues;
    for (const auto& list : lists) {
        catalogues.push_back(loadCatalogue(list));
        const auto& c = catalogues.back();
        const auto generated = writeCatalogueSource(c, "tools/assetforge/catalogues/" + list.filename().string());
        const auto dir = sourceDir() / c.sourceDir;
        EXPECT_EQ(readFile(dir / (c.module + ".hpp")), generated.header) << c.module << ": run scripts/forge";
        EXPECT_EQ(readFile(dir / (c.module + ".cpp")), generated.source) << c.module << ": run scripts/forge";
        EXPECT_EQ(readFile(dir / "CMakeLists.txt"), generated.cmake) << c.module << ": run scripts/forge";
    }
    EXPECT_NO_THROW(checkSystemWideNames(catalogues));
}
