/*
 * Checks the texts of the achievements from two sides. The first test holds the keys that
 * achievementTexts gives against the string catalogue, with no loop or service. The second
 * declares the achievements to a game service in a temporary folder and reads their titles back in
 * English and then in German, changing the language between the two readings while the service
 * stays open.
 */
#include "app/LocalAchievements.hpp"

#include "host/async/Spawn.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/storage/KeyValueStore.hpp"
#include "host/testing/TemporaryFolder.hpp"
#include "localizations/KeyCatalogue.hpp"
#include "localizations/Localizations.hpp"
#include "platform/foundation/AppSettings.hpp"
#include "platform/ingame/AppLanguage.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace app {
namespace {

// Each achievement names its own three keys of the string catalogue.
TEST(LocalAchievementsTest, EveryAchievementHasItsOwnThreeCatalogueKeys) {
    std::set<std::string> catalogue;
    for (const auto& info : loc::allKeys())
        catalogue.insert(std::string(info.key));
    std::set<std::string> used;
    for (const auto id : platform::allAchievementIdentifiers()) {
        const AchievementTexts texts = achievementTexts(id);
        SCOPED_TRACE(std::string(platform::caseName(id)));
        // The entries refer to the members of texts rather than copy them, so texts has to outlive
        // this array.
        const struct {
            const platform::QFString& text;
            const char* last;
        } parts[] = {{texts.title, ".Title"},
                     {texts.preEarnedDescription, ".PreEarnedDescription"},
                     {texts.earnedDescription, ".EarnedDescription"}};
        // Cut at the last dot: "A.B.Title" gives "A.B", so the other keys must be
        // "A.B.PreEarnedDescription" and "A.B.EarnedDescription". The title goes through the same
        // comparison, which fails if its key ends in anything but ".Title".
        const std::string stem = texts.title.key.substr(0, texts.title.key.rfind('.'));
        for (const auto& part : parts) {
            EXPECT_TRUE(part.text.isLocalized);
            EXPECT_EQ(part.text.key, stem + part.last) << "one achievement's three keys share their stem";
            EXPECT_TRUE(catalogue.count(part.text.key)) << part.text.key;
            // The set outlives the loop over the achievements, so insert reports false for a key
            // that an earlier one already used.
            EXPECT_TRUE(used.insert(part.text.key).second)
                << "shared with another achievement: " << part.text.key;
        }
    }
}

// The desktop's game service lists the achievements by their names in the player's language,
// and names them again when the player chooses another one.
TEST(LocalAchievementsTest, TheGameServiceNamesTheAchievementsInThePlayersLanguage) {
    const host::testing::TemporaryFolder folder("playden-achievements");
    {
        host::TestMainLoop loop;
        auto settings = std::make_shared<platform::AppSettings>(
            std::make_shared<host::KeyValueStore>(folder / "defaults.json"), &loop.loop());
        loc::installLocalizations();
        platform::AppLanguage::choose("en", *settings);
        auto service = host::LocalGameService::open(folder / "GameService.sqlite");
        service->signIn("Ada");
        const auto subscription = declareLocalizedAchievements(service);
        const auto titles = [&] {
            std::map<std::string, std::string> byIdentifier;
            host::spawn([&]() -> host::Task<void> {
                for (const auto& description : co_await service->loadAchievementDescriptions())
                    byIdentifier[description.identifier] = description.title;
            });
            // The task fills byIdentifier by reference, so it has to finish before the map is
            // returned.
            loop.runUntilSettled();
            return byIdentifier;
        };
        const auto english = titles();
        platform::AppLanguage::choose("de", *settings);
        const auto german = titles();
        platform::AppLanguage::choose("en", *settings);
        // The map keeps one entry per identifier, so two achievements with the same identifier
        // would also make this count fall short.
        ASSERT_EQ(english.size(), platform::achievementIdentifierCount);
        ASSERT_EQ(german.size(), platform::achievementIdentifierCount);
        int translated = 0;
        for (const auto& [identifier, title] : english) {
            SCOPED_TRACE(identifier);
            EXPECT_FALSE(title.empty());
            // Searching back from position 0 can match only at the start, so a result of 0 means
            // the title begins with the prefix.
            EXPECT_NE(title.rfind("Achievement.", 0), 0u) << "a name, not its key";
            translated += german.at(identifier) != title;
        }
        // A title may be the same in both languages, so more than half must differ: of 9, at least
        // 5.
        EXPECT_GT(translated, static_cast<int>(platform::achievementIdentifierCount) / 2);
        platform::installQFStringLocalizer(nullptr);
    }
}

} // namespace
} // namespace app
