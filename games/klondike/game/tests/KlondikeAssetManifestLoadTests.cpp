// Klondike's assets loaded as a session loads them: through the catalogue loader from the forge's
// files.
#include "games/klondike/game/KlondikeSessionFactory.hpp"

#include "runner/tests/CatalogueLoadedManifest.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

using LoadedManifest =
    runner::testing::CatalogueLoadedManifest<Klondike, KlondikeAssetManifest, KlondikeGameConfiguration>;

TEST(KlondikeAssetManifestLoad, TheLoadIsTimedFromStartToDone) {
    host::ScopedLogCapture log;
    LoadedManifest loaded;
    EXPECT_NE(loaded.manifest.dropSpot.entity, nullptr);
    const auto timing = runner::testing::performanceLines(log);
    EXPECT_TRUE(runner::testing::isLoadTimingReport(timing)) << ::testing::PrintToString(timing);
}

} // namespace
} // namespace klondike
