#include "uicomponents/menus/OptionsPages.hpp"
#include "uicomponents/menus/OptionsView.hpp"

#include "MenuTestSupport.hpp"

#include "host/gameservice/LocalGameService.hpp"

namespace ui {
namespace {

struct OptionsFixture : testing::MenuFixture {
    std::shared_ptr<platform::AudioEnginePlayer> audio = makePlayer();
    int backs = 0;
    OptionsServices services() {
        OptionsServices s;
        s.audioEngine = audio;
        s.settings = settings;
        s.openURL = [this](const std::string& url) { opened.push_back(url); };
        s.communityURL = "https://example.org/community";
        s.surveyURL = "";
        return s;
    }
    std::vector<std::string> opened;
};

TEST_F(OptionsFixture, EntriesOpenTheirPagesAndTheCardGoesBackThenCloses) {
    auto host = show(OptionsView(services(), [this] { ++backs; }));
    for (const char* entry : {"options.audio", "options.notifications", "options.language", "options.analytics", "options.credits"})
        EXPECT_TRUE(host->frameOf(entry)) << entry;
    EXPECT_TRUE(host->frameOf("options.community"));
    EXPECT_FALSE(host->frameOf("options.survey")); // no address, no link
    ASSERT_TRUE(tap(*host, "options.community"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/community"});

    ASSERT_TRUE(tap(*host, "options.audio"));
    EXPECT_TRUE(host->frameOf("audio.music"));
    EXPECT_FALSE(host->frameOf("options.audio"));
    ASSERT_TRUE(tap(*host, "menu.back"));
    EXPECT_TRUE(host->frameOf("options.audio"));
    EXPECT_EQ(backs, 0);
    ASSERT_TRUE(tap(*host, "menu.close"));
    EXPECT_EQ(backs, 1);
}

TEST_F(OptionsFixture, TheLinksComeFromSettingsWithDefaultsAndTheHeadingGoesWithThem) {
    struct Case {
        const char* name;
        std::optional<std::string> storedCommunity, storedSurvey;
        bool community, survey;
    };
    const Case cases[] = {
        {"defaults", std::nullopt, std::nullopt, true, true},
        {"stored addresses", "https://example.org/group", "http://example.org/ask", true, true},
        {"one cleared", "", std::nullopt, false, true},
        {"both cleared", "", "", false, false},
        {"not web addresses", "javascript:alert(1)", "https://", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings->remove(communityURLSetting());
        settings->remove(surveyURLSetting());
        if (c.storedCommunity) settings->set(*c.storedCommunity, communityURLSetting());
        if (c.storedSurvey) settings->set(*c.storedSurvey, surveyURLSetting());
        OptionsServices s = services();
        s.communityURL.reset();
        s.surveyURL.reset();
        auto host = show(OptionsListView(s, [](OptionsPath) {}));
        EXPECT_EQ(host->frameOf("options.community").has_value(), c.community);
        EXPECT_EQ(host->frameOf("options.survey").has_value(), c.survey);
        EXPECT_EQ(host->frameOf("options.connect").has_value(), c.community || c.survey);
        opened.clear();
        if (c.community && tap(*host, "options.community")) {
            EXPECT_EQ(opened.front(), c.storedCommunity.value_or(communityURLSetting().defaultValue));
        }
    }
}

TEST_F(OptionsFixture, SlidersSetAndPersistTheVolumes) {
    auto host = show(OptionsPathView(OptionsPath::audio, services()));
    auto track = *host->frameOf("audio.music");
    host::ui::testing::drag(*host, {track.center().x, track.center().y}, {track.x - 20, track.center().y}); // past the start
    loop.runUntilIdle();
    EXPECT_NEAR(audio->musicVolume(), 0.0f, 1e-6);
    host::ui::testing::drag(*host, {track.x + 2, track.center().y}, {track.x + track.width * 0.5 + 0.0, track.center().y});
    loop.runUntilIdle();
    EXPECT_NEAR(audio->musicVolume(), 0.5f, 0.05f);
    EXPECT_NEAR(audio->soundEffectsVolume(), 1.0f, 1e-6);
}

TEST_F(OptionsFixture, TheLanguageSwitchesAtOnceAndIsRemembered) {
    auto host = show(OptionsView(services(), [] {}));
    const std::string english = platform::QFString::localized("Menu.Settings.AudioButtonLabel").description();
    ASSERT_TRUE(tap(*host, "options.language"));
    ASSERT_TRUE(tap(*host, "language.picker.1"));
    EXPECT_EQ(platform::AppLanguage::current(), "de");
    EXPECT_EQ(settings->value(platform::AppLanguage::settingKey()), std::optional<std::string>("de"));
    ASSERT_TRUE(tap(*host, "menu.back"));
    const std::string german = platform::QFString::localized("Menu.Settings.AudioButtonLabel").description();
    EXPECT_NE(german, english);
    // The stored choice applies on the next start; an unknown one is ignored.
    ::setenv("PLAYDEN_LOCALE", "en_US", 1);
    platform::AppLanguage::applyStored(*settings);
    EXPECT_EQ(platform::AppLanguage::current(), "de");
    EXPECT_FALSE(platform::AppLanguage::choose("xx", *settings));
}

TEST_F(OptionsFixture, TheConsentPageShowsWhatIsInEffect) {
    auto gameService = host::LocalGameService::open(dir / "gs.sqlite");
    struct Case { bool signedIn; bool underage; std::optional<bool> stored; int shown; bool canChoose; };
    const Case cases[] = {
        {true, false, std::nullopt, -1, true}, // nothing chosen yet: neither option
        {true, false, true, 1, true},          {true, false, false, 0, true},
        {true, true, true, 0, false},          // an underage player is never tracked
        {false, false, true, 1, false},        // signed out: locked, but shows what is stored
    };
    for (const auto& c : cases) {
        if (c.signedIn) gameService->signIn("Ada"); else gameService->signOut();
        gameService->setFlags(c.underage, false);
        settings->set(c.stored, platform::AppSettings::hasConsentedToAnalytics());
        auto choice = analyticsChoice(*settings, gameService.get());
        EXPECT_EQ(choice.selection, c.shown) << c.signedIn << c.underage;
        EXPECT_EQ(choice.canChoose, c.canChoose) << c.signedIn << c.underage;
    }
    // The first explicit choice is stored, even "off".
    gameService->signIn("Ada");
    gameService->setFlags(false, false);
    settings->set(std::optional<bool>(), platform::AppSettings::hasConsentedToAnalytics());
    auto withService = services();
    withService.gameService = gameService;
    auto host = show(OptionsPathView(OptionsPath::analytics, withService));
    ASSERT_TRUE(tap(*host, "analytics.picker.0"));
    EXPECT_EQ(settings->value(platform::AppSettings::hasConsentedToAnalytics()), std::optional<bool>(false));
}

TEST_F(OptionsFixture, PicturesOfEveryPageInEnglishAndGerman) {
    for (const char* language : {"en", "de"}) {
        platform::AppLanguage::choose(language, *settings);
        auto host = show(OptionsView(services(), [] {}));
        picture(*host, std::string("options-root-") + language);
        for (auto [entry, name] : {std::pair{"options.audio", "audio"}, {"options.language", "language"},
                                   {"options.analytics", "analytics"}, {"options.credits", "credits"},
                                   {"options.notifications", "notifications"}}) {
            ASSERT_TRUE(tap(*host, entry));
            picture(*host, std::string("options-") + name + "-" + language);
            ASSERT_TRUE(tap(*host, "menu.back"));
        }
    }
}

} // namespace
} // namespace ui
