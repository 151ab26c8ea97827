#include "uicomponents/menus/OptionsPages.hpp"
#include "uicomponents/menus/OptionsView.hpp"

#include "MenuTestSupport.hpp"

#include "host/gameservice/LocalGameService.hpp"
#include "host/text/Locale.hpp"
#include "host/text/TextTransforms.hpp"

namespace ui {
namespace {

struct OptionsFixture : testing::MenuFixture {
    std::shared_ptr<platform::AudioEnginePlayer> audio = makePlayer();
    int backs = 0;
    OptionsServices services() {
        OptionsServices s;
        s.audioEngine = audio;
        s.settings = settings;
        s.openURL = [this](const std::string& url) {
            opened.push_back(url);
        };
        s.communityURL = "https://example.org/community";
        s.surveyURL = "";
        return s;
    }
    std::vector<std::string> opened;
};

TEST_F(OptionsFixture, EntriesOpenTheirPagesAndTheCardGoesBackThenCloses) {
    auto host = show(OptionsView(services(), [this] { ++backs; }));
    for (const char* entry : {"options.audio", "options.notifications", "options.language",
                              "options.analytics", "options.credits"})
        EXPECT_TRUE(host->frameOf(entry)) << entry;
    EXPECT_TRUE(host->frameOf("options.community"));
    EXPECT_FALSE(host->frameOf("options.survey")); // no address, no link
    ASSERT_TRUE(tap(*host, "options.community"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/community"});

    const auto creditsEntry = [&] {
        const std::string title = platform::QFString::localized("Menu.Settings.Credits.Title").description();
        return host::ui::testing::shownText(*host, title) ||
               host::ui::testing::shownText(*host, host::uppercased(title, host::Locale::current()));
    };
    EXPECT_TRUE(creditsEntry());
    ASSERT_TRUE(tap(*host, "options.audio"));
    EXPECT_TRUE(host->frameOf("audio.music"));
    // The root list stays under the page, unseen.
    EXPECT_FALSE(creditsEntry());
    ASSERT_TRUE(tap(*host, "menu.back"));
    EXPECT_TRUE(host->frameOf("options.audio"));
    EXPECT_EQ(backs, 0);
    ASSERT_TRUE(tap(*host, "menu.close"));
    EXPECT_EQ(backs, 1);
}

// The options card is a card navigation in its own colour under the menu emblem; its two links
// are round picture buttons with their titles, not wide slabs.
TEST_F(OptionsFixture, TheCardIsACardNavigationInItsColourWithRoundLinks) {
    auto withLinks = services();
    withLinks.surveyURL = "https://example.org/survey";
    auto host = show(OptionsView(withLinks, [] {}));
    const auto close = host->frameOf("menu.close");
    ASSERT_TRUE(close);
    // Beside the title bar's cross, towards the card's middle, the card shows its own colour.
    const host::Rgba top =
        host->layer().pixel(static_cast<int>(close->x - 60), static_cast<int>(close->center().y));
    EXPECT_NEAR(top.r, 80.0f / 255.0f, 0.06f);
    EXPECT_NEAR(top.g, 65.0f / 255.0f, 0.06f);
    EXPECT_NEAR(top.b, 56.0f / 255.0f, 0.06f);
    const auto audio = host->frameOf("options.audio");
    ASSERT_TRUE(audio);
    for (const char* link : {"options.community", "options.survey"}) {
        const auto frame = host->frameOf(link);
        ASSERT_TRUE(frame) << link;
        EXPECT_LT(frame->width, audio->width / 2) << link;
        EXPECT_GE(frame->height, 50) << link << ": the picture with its title under it";
    }
    const auto community = host->frameOf("options.community");
    EXPECT_LT(community->x, host->frameOf("options.survey")->x) << "the community page first";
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
        if (c.storedCommunity)
            settings->set(*c.storedCommunity, communityURLSetting());
        if (c.storedSurvey)
            settings->set(*c.storedSurvey, surveyURLSetting());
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

// A slider follows the drag from where it began; a press, or a wobble under ten points, leaves the
// volume alone (a nine-point slip while reaching for a slider used to set it).
TEST_F(OptionsFixture, SlidersFollowTheDragAndIgnoreSmallSlips) {
    auto host = show(OptionsPathView(OptionsPath::audio, services()));
    const auto track = *host->frameOf("audio.music");
    const double y = track.center().y, x = track.center().x, span = track.width - 4;
    struct Step {
        double from, by;
        float music;
    };
    const Step steps[] = {
        {x, 9, 1.0f},           // under the threshold: nothing
        {track.x + 5, 0, 1.0f}, // a press alone: nothing
        {x, -9, 1.0f},
        {x, -(track.width + 40), 0.0f}, // past the start clamps
        {x, span * 0.25, 0.25f},        // moves by the distance dragged, not to the pointer
        {track.x + 10, span * 0.25, 0.5f},
        {x, 9.5, 0.5f},
    };
    for (const auto& step : steps) {
        host::ui::testing::drag(*host, {step.from, y}, {step.from + step.by, y});
        loop.runUntilIdle();
        EXPECT_NEAR(audio->musicVolume(), step.music, 1e-3) << step.from << " by " << step.by;
    }
    EXPECT_NEAR(audio->soundEffectsVolume(), 1.0f, 1e-6);
}

TEST_F(OptionsFixture, TheLanguageSwitchesAtOnceAndIsRemembered) {
    auto host = show(OptionsView(services(), [] {}));
    const std::string english = platform::QFString::localized("Menu.Settings.AudioButtonLabel").description();
    ASSERT_TRUE(tap(*host, "options.language"));
    // The page switches the whole interface, so it is headed for that, not for the puzzle alone.
    EXPECT_TRUE(host::ui::testing::shownText(*host, "Language"));
    EXPECT_FALSE(host::ui::testing::visibleText(*host, "Puzzle language"));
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

// Only a signed-in adult may choose, starting from what is stored (no answer: off); everybody
// else sees the choice off and locked, also with "on" stored.
TEST_F(OptionsFixture, TheConsentPageShowsTheStoredChoiceOnlyToWhoMayChoose) {
    auto gameService = host::LocalGameService::open(dir / "gs.sqlite");
    struct Case {
        bool signedIn;
        bool underage;
        std::optional<bool> stored;
        bool shown;
        bool canChoose;
    };
    const Case cases[] = {
        {true, false, std::nullopt, false, true}, {true, false, true, true, true},
        {true, false, false, false, true},        {true, true, true, false, false},
        {false, false, true, false, false},
    };
    for (const auto& c : cases) {
        if (c.signedIn)
            gameService->signIn("Ada");
        else
            gameService->signOut();
        gameService->setFlags(c.underage, false);
        settings->set(c.stored, platform::AppSettings::hasConsentedToAnalytics());
        auto choice = analyticsChoice(*settings, gameService.get());
        EXPECT_EQ(choice.consented, c.shown) << c.signedIn << c.underage;
        EXPECT_EQ(choice.canChoose, c.canChoose) << c.signedIn << c.underage;
    }
}

// The picker draws the choice (an option's white fill shows beside its label). With no answer
// "off" is chosen, and tapping it stores nothing; "on" stores true, "off" then false. A player
// who is signed out sees "off" locked, with "on" stored, and stores nothing with a tap.
TEST_F(OptionsFixture, TheConsentPickerStoresEveryChangeAndOnlyAChange) {
    auto gameService = host::LocalGameService::open(dir / "gs.sqlite");
    gameService->signIn("Ada");
    gameService->setFlags(false, false);
    auto withService = services();
    withService.gameService = gameService;
    // The picker's fill takes its place once the row has been measured: settle before reading.
    auto brightness = [this](host::ui::ViewHost& host, const std::string& option) {
        for (int i = 0; i < 2; ++i) {
            loop.runUntilIdle();
            host.render();
        }
        const auto frame = *host.frameOf(option);
        return host.layer().pixel(static_cast<int>(frame.x + 5), static_cast<int>(frame.center().y)).r;
    };
    auto filled = [&](host::ui::ViewHost& host, const std::string& option) {
        return brightness(host, option) > 0.6f;
    };
    struct Case {
        std::optional<bool> stored;
        bool offFilled, onFilled;
    };
    const Case cases[] = {{std::nullopt, true, false}, {false, true, false}, {true, false, true}};
    for (const auto& c : cases) {
        settings->set(c.stored, platform::AppSettings::hasConsentedToAnalytics());
        auto host = show(OptionsPathView(OptionsPath::analytics, withService));
        EXPECT_EQ(filled(*host, "analytics.picker.0"), c.offFilled) << c.stored.value_or(-1);
        EXPECT_EQ(filled(*host, "analytics.picker.1"), c.onFilled) << c.stored.value_or(-1);
    }
    const auto stored = [this] {
        return settings->value(platform::AppSettings::hasConsentedToAnalytics());
    };
    settings->set(std::optional<bool>(), platform::AppSettings::hasConsentedToAnalytics());
    auto host = show(OptionsPathView(OptionsPath::analytics, withService));
    ASSERT_TRUE(tap(*host, "analytics.picker.0"));
    EXPECT_EQ(stored(), std::nullopt) << "off was chosen already";
    ASSERT_TRUE(tap(*host, "analytics.picker.1"));
    EXPECT_EQ(stored(), std::optional<bool>(true));
    EXPECT_TRUE(filled(*host, "analytics.picker.1"));
    ASSERT_TRUE(tap(*host, "analytics.picker.0"));
    EXPECT_EQ(stored(), std::optional<bool>(false));

    gameService->signOut();
    settings->set(std::optional<bool>(true), platform::AppSettings::hasConsentedToAnalytics());
    auto locked = show(OptionsPathView(OptionsPath::analytics, withService));
    // Drawn dimmed, "off" filled.
    EXPECT_GT(brightness(*locked, "analytics.picker.0"), brightness(*locked, "analytics.picker.1") + 0.15f);
    tap(*locked, "analytics.picker.0");
    EXPECT_EQ(stored(), std::optional<bool>(true));
}

// The maker's logo keeps its proportions and is never wider than 120 points.
TEST_F(OptionsFixture, TheCreditsLogoIsAtMostOneHundredTwentyPointsWide) {
    auto host = show(OptionsPathView(OptionsPath::credits, services()));
    const auto logo = host->frameOf("credits.logo");
    ASSERT_TRUE(logo);
    EXPECT_LE(logo->width, 120.5);
    EXPECT_GT(logo->width, 60);
    EXPECT_NEAR(logo->width, logo->height, 1.0) << "the square logo stays square";
}

TEST_F(OptionsFixture, PicturesOfEveryPageInEnglishAndGerman) {
    for (const char* language : {"en", "de"}) {
        platform::AppLanguage::choose(language, *settings);
        auto host = show(OptionsView(services(), [] {}));
        picture(*host, std::string("options-root-") + language);
        for (auto [entry, name] : {std::pair{"options.audio", "audio"},
                                   {"options.language", "language"},
                                   {"options.analytics", "analytics"},
                                   {"options.credits", "credits"},
                                   {"options.notifications", "notifications"}}) {
            ASSERT_TRUE(tap(*host, entry));
            picture(*host, std::string("options-") + name + "-" + language);
            ASSERT_TRUE(tap(*host, "menu.back"));
        }
    }
}

} // namespace
} // namespace ui
