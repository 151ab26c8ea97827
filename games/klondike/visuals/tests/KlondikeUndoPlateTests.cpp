// The undo plate on the table: where it lies, how large its word is written in each language and
// draw mode, and that the won match's result takes its place.
#include "games/cards/visuals/tests/BareCards.hpp"
#include "games/klondike/visuals/KlondikeTablePresentation.hpp"

#include "host/storage/ResourceBundle.hpp"
#include "localizations/Localizations.hpp"
#include "localizations/StringTables.hpp"
#include "localizations/SystemLocalizer.hpp"

#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

std::shared_ptr<KlondikeTablePresentation> tableWithUndo(KlondikeGameMode mode) {
    KlondikeAssetManifest manifest;
    cards::testing::addBareCards(manifest);
    manifest.stockPilePlaceholder.entity = host::Entity::make("stock place");
    manifest.dropSpot.entity = host::Entity::make("drop spot");
    KlondikeTableServices services;
    services.undo = [] {
    };
    return KlondikeTablePresentation::make(manifest, host::Entity::make("Game Root"), mode, services);
}

// The word is written as large as the score's row in English and German, in one-card and
// three-card draw alike (three-card draw's fan once left it a sliver to be squeezed into).
// At 1280x800 the table shows about 1.4 pixels a millimetre, so 13 mm letters stand some 13
// pixels tall.
TEST(KlondikeUndoPlate, ItsWordIsWrittenAtFullSizeInEveryLanguageAndDrawMode) {
    // The labels draw their text on the main loop.
    host::TestMainLoop loop;
    auto bundle = host::ResourceBundle::named(loc::localizationsBundleName);
    ASSERT_TRUE(bundle);
    auto tables = std::make_shared<loc::StringTables>(bundle->path());
    for (const char* locale : {"en_US", "de_DE"}) {
        platform::ScopedQFStringLocalizer scoped(
            std::make_shared<loc::SystemLocalizer>(tables, [locale] { return host::Locale(locale); }));
        for (const auto mode : {KlondikeGameMode::oneCardDraw, KlondikeGameMode::threeCardDraw}) {
            SCOPED_TRACE(std::string(locale) +
                         (mode == KlondikeGameMode::oneCardDraw ? " draw 1" : " draw 3"));
            const auto table = tableWithUndo(mode);
            EXPECT_TRUE(table->undoPlate().entity()->isEnabled());
            EXPECT_GE(table->undoPlate().titleSize(), 0.013);
        }
    }
}

TEST(KlondikeUndoPlate, TheResultOfAWonMatchTakesItsPlace) {
    // The labels draw their text on the main loop.
    host::TestMainLoop loop;
    const auto table = tableWithUndo(KlondikeGameMode::threeCardDraw);
    const auto result = table->tableRoot()->findEntity("Klondike Result Plate");
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->isEnabled());
    table->showResult(KlondikeStatistics{3, 120, 300.0}, 1200);
    EXPECT_TRUE(result->isEnabled());
    EXPECT_FALSE(table->undoPlate().entity()->isEnabled());
    EXPECT_LT(glm::distance(result->position(), table->undoPlate().entity()->position()), 1e-6f);
}

} // namespace
} // namespace klondike
