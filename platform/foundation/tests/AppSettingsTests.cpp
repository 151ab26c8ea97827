/*
 * Runs AppSettings over a temporary store and a main loop on a manual clock, then reuses that
 * fixture for AppReview, and ends with the version reader. Writes go through typed keys and are
 * checked both through the settings and directly in the store, so key texts and stored kinds are
 * covered as well as values. Change announcements travel through the loop, so a test has to run it
 * before counting them. The review tests also depend on state that is not held by the fixture,
 * namely the due flag and the installed controller, and put it back when they end.
 */
#include "platform/foundation/AppReview.hpp"
#include "platform/foundation/AppSettings.hpp"

#include "TemporaryDefaults.hpp"
#include "host/async/MainLoop.hpp"

#include <gtest/gtest.h>

namespace {

using platform::AppSettings;

// Declaration order matters: settings_ is built from both the store and the loop, so these must be
// constructed before it and destroyed after it.
class AppSettingsTest : public ::testing::Test {
protected:
    TemporaryDefaults defaults_;
    host::MainLoop loop_{std::make_shared<host::ManualClock>()};
    std::shared_ptr<AppSettings> settings_ = std::make_shared<AppSettings>(defaults_.store, &loop_);
};

TEST_F(AppSettingsTest, EmptyStoreReadsTheDefaults) {
    // The default is -1 rather than 0, so a missing batch number can be told from a stored 0.
    EXPECT_EQ(settings_->value(AppSettings::telemetryLastBatchNumber()), -1);
    EXPECT_TRUE(settings_->value(AppSettings::firstSessionEver()));
    // Consent has three states: an absent key reads as nullopt, which differs from a stored false.
    EXPECT_EQ(settings_->value(AppSettings::hasConsentedToAnalytics()), std::nullopt);
    EXPECT_TRUE(settings_->value(AppSettings::volumes()).empty());
    EXPECT_TRUE(settings_->value(AppSettings::shownNews()).empty());
    EXPECT_EQ(settings_->value(AppSettings::latestAskForAppReview()), 0.0);
    // Like firstSessionEver, this key defaults to true, so reading each missing boolean as false
    // would break both.
    EXPECT_TRUE(settings_->value(AppSettings::gloabalEmotesEnabled()));
}

// Values are stored under these exact texts. Changing a single letter would leave existing values
// under the old key, and the setting would read as its default.
TEST_F(AppSettingsTest, KeyTextsAreExact) {
    EXPECT_EQ(AppSettings::shouldAskForGDPRAndAnalytis().name, "shouldAskForGDPRAndAnalytis");
    EXPECT_EQ(AppSettings::telemetryUnsubmittedBatchNumbers().name, "telemetryUnsubmittedBatchNumbers");
    // Keys kept per game end in the number of the session type, here 14 for backgammon and 1 for
    // chess. Renumbering the enumerators would make one game read what another stored.
    EXPECT_EQ(AppSettings::lastGameTheme(platform::SessionType::backgammon).name, "lastGameTheme-14");
    EXPECT_EQ(AppSettings::lastGameSeat(platform::SessionType::chess).name, "lastGameSeat-1");
    EXPECT_EQ(AppSettings::lastSeaBattleTheme().name, "lastSeaBattleTheme");
    EXPECT_EQ(AppSettings::notificationInGameFlowLastPassthroughTime().name,
              "notificationInGameFlowLastPassthroughTime");
}

TEST_F(AppSettingsTest, ValuesOfTheWrongKindReadAsTheDefault) {
    defaults_.store->setString("menuStateCount", "many");
    EXPECT_EQ(settings_->value(AppSettings::menuStateCount()), 0);
    // One element of the wrong kind discards the whole array: [1, "x"] reads as empty, not as {1}.
    defaults_.store->setObject("telemetryUnsubmittedBatchNumbers", nlohmann::json::array({1, "x"}));
    EXPECT_TRUE(settings_->value(AppSettings::telemetryUnsubmittedBatchNumbers()).empty());
    defaults_.store->setInteger("hasSeenWinScreen", 1);
    EXPECT_TRUE(settings_->value(AppSettings::hasSeenWinScreen()));
}

TEST_F(AppSettingsTest, WritesAreReadBackAtOnceAndAnnouncedLaterOncePerWrite) {
    int announcements = 0;
    settings_->addChangeObserver([&] { ++announcements; });

    settings_->set(7, AppSettings::telemetryLastBatchNumber());
    EXPECT_EQ(settings_->value(AppSettings::telemetryLastBatchNumber()), 7);
    // The announcement is queued on the loop, which has not run yet, although the new value can
    // already be read.
    EXPECT_EQ(announcements, 0);
    settings_->set({1, 2}, AppSettings::telemetryUnsubmittedBatchNumbers());
    // A modify that changes nothing still counts as a write. It stores the empty default, so the
    // key exists afterwards, and it brings the third announcement.
    settings_->modify(AppSettings::shownNews(), [](std::vector<std::string>&) {});
    loop_.runUntilIdle();
    EXPECT_EQ(announcements, 3);
    EXPECT_EQ(settings_->value(AppSettings::telemetryUnsubmittedBatchNumbers()),
              (std::vector<std::int64_t>{1, 2}));
    EXPECT_TRUE(defaults_.store->contains("shownNews"));

    // Removing a key restores its default without an announcement, so the count stays at 3.
    settings_->remove(AppSettings::telemetryLastBatchNumber());
    loop_.runUntilIdle();
    EXPECT_EQ(announcements, 3);
    EXPECT_EQ(settings_->value(AppSettings::telemetryLastBatchNumber()), -1);
}

TEST_F(AppSettingsTest, AnAbsentOptionalRemovesTheKey) {
    settings_->set(true, AppSettings::hasConsentedToAnalytics());
    EXPECT_EQ(settings_->value(AppSettings::hasConsentedToAnalytics()), true);
    // Setting nullopt erases the key instead of storing a null, which is why the store no longer
    // contains it.
    settings_->set(std::nullopt, AppSettings::hasConsentedToAnalytics());
    EXPECT_FALSE(defaults_.store->contains("hasConsentedToAnalytics"));
    EXPECT_EQ(settings_->value(AppSettings::hasConsentedToAnalytics()), std::nullopt);
    settings_->set(3, AppSettings::lastGameSeat(platform::SessionType::reversi));
    EXPECT_EQ(defaults_.store->integerValue("lastGameSeat-12"), 3);
}

class AppReviewTest : public AppSettingsTest {
protected:
    // The due flag is static and outlives each test, so it is cleared before and after to keep the
    // tests independent of their order.
    void SetUp() override { platform::AppReview::resetReviewDue(); }
    void TearDown() override { platform::AppReview::resetReviewDue(); }
    platform::RecordingStoreReviewController controller_;
};

TEST_F(AppReviewTest, RequestsOnceAfterTheMomentWasMarked) {
    platform::AppReview::requestIfDue(*settings_, controller_);
    EXPECT_EQ(controller_.requestCount, 0);

    platform::AppReview::markReviewDue();
    // The date is passed in so that the stored time can be compared exactly, as seconds since
    // 1970.
    platform::AppReview::requestIfDue(*settings_, controller_, host::Date::fromUnixSeconds(1700000000));
    EXPECT_EQ(controller_.requestCount, 1);
    EXPECT_EQ(settings_->value(AppSettings::latestAskForAppReview()), 1700000000.0);
    // The flag is still set after the first request, so it is the stored time that holds back this
    // one.
    platform::AppReview::requestIfDue(*settings_, controller_);
    EXPECT_EQ(controller_.requestCount, 1);
    EXPECT_TRUE(platform::AppReview::isReviewDue());
}

TEST_F(AppReviewTest, ZeroOrNegativeStoredTimesCountAsNeverAsked) {
    platform::AppReview::markReviewDue();
    // The last value is positive, yet so close to zero that it also counts as never asked.
    for (const double stored : {0.0, -5.0, 1e-17}) {
        settings_->set(stored, AppSettings::latestAskForAppReview());
        // A request stores its time, so each round overwrites that time first and starts its count
        // from zero again.
        controller_.requestCount = 0;
        platform::AppReview::requestIfDue(*settings_, controller_);
        EXPECT_EQ(controller_.requestCount, 1) << stored;
    }
}

TEST_F(AppReviewTest, WithoutAWindowNothingIsStoredAndALaterCallCanAsk) {
    platform::AppReview::markReviewDue();
    controller_.hasWindow = false;
    // Without a window the time must stay unstored. Storing it here would hold back the later
    // call, although nobody had been asked.
    platform::AppReview::requestIfDue(*settings_, controller_);
    EXPECT_FALSE(defaults_.store->contains("latestAskForAppReview"));
    controller_.hasWindow = true;
    platform::AppReview::requestIfDue(*settings_, controller_);
    EXPECT_EQ(controller_.requestCount, 1);
}

// The program's own calls go through what the application installed once its window opened.
TEST_F(AppReviewTest, TheInstalledSheetIsAskedOnlyOnceInstalled) {
    auto controller = std::make_shared<platform::RecordingStoreReviewController>();
    platform::AppReview::markReviewDue();
    // With nothing installed, the call without arguments does nothing, even though the review is
    // due.
    platform::AppReview::requestIfDue();
    EXPECT_FALSE(defaults_.store->contains("latestAskForAppReview"));
    platform::AppReview::install(controller, settings_);
    platform::AppReview::requestIfDue();
    platform::AppReview::requestIfDue();
    // Installing null pointers undoes the installation, so later tests do not start with this
    // controller and these settings.
    platform::AppReview::install(nullptr, nullptr);
    EXPECT_EQ(controller->requestCount, 1);
    // No date was passed, so the exact time is unknown and can only be checked as positive.
    EXPECT_GT(settings_->value(AppSettings::latestAskForAppReview()), 0.0);
}

TEST_F(AppReviewTest, TheFlagIsSafeToMarkFromOtherThreads) {
    std::vector<std::thread> threads;
    for (int n = 0; n < 4; ++n) {
        threads.emplace_back([] { platform::AppReview::markReviewDue(); });
    }
    // Joining makes every mark happen before the flag is read. It is also required because
    // destroying a joinable std::thread terminates the program.
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_TRUE(platform::AppReview::isReviewDue());
}

TEST(AppVersion, ReadsTextsOnlyFromTheInformationDictionary) {
    // The build number is a JSON number here and is not converted to text, so it reads as nullopt,
    // while the string "311" below is accepted.
    const nlohmann::json info = {{"CFBundleShortVersionString", "2.4"}, {"CFBundleVersion", 311}};
    EXPECT_EQ(platform::AppVersion::shortVersion(info), "2.4");
    EXPECT_EQ(platform::AppVersion::buildNumber(info), std::nullopt);
    EXPECT_EQ(platform::AppVersion::buildNumber(nlohmann::json{{"CFBundleVersion", "311"}}), "311");
    // A value that is not a dictionary gives nullopt instead of an exception.
    EXPECT_EQ(platform::AppVersion::shortVersion(nlohmann::json::array()), std::nullopt);
}

} // namespace
