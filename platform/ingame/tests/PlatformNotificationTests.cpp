/*
 * Checks the text, colour, symbol and player names of notifications, then the controller that
 * shows banners for a limited time, then the icon cache. Notifications are plain values that can
 * be inspected at once. The controller's work runs on the main loop, so its tests let the loop go
 * idle after a call before they look at what is showing, and advance the clock to reach the end of
 * a banner.
 */
#include "host/async/TestMainLoop.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/ingame/PlatformNotificationController.hpp"
#include "platform/ingame/PlayerIconManager.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

// An absent name and an empty one are different cases: the first is later shown as the default
// name, the second as nothing at all.
NetworkPlayer player(std::int64_t id, std::optional<std::string> name,
                     PlayerColor color = PlayerColor::green) {
    NetworkPlayer p;
    p.networkParticipant.id = id;
    p.playerData.name.customName = std::move(name);
    p.playerData.color = color;
    return p;
}

TEST(PlatformNotification, JoinedAndLeftNamesUseTheirOwnSeparatorsAndLongNamesAreShortened) {
    PlatformNotification joined{PlatformNotification::playersJoined{{player(1, "Ann"), player(2, "Bo")}}};
    PlatformNotification left{PlatformNotification::playersLeft{{player(1, "Ann"), player(2, std::nullopt)}}};
    EXPECT_EQ(joined.text(),
              QFString::localized("Multiplayer.Notification.SomeoneHasJoined", {std::string("Ann,Bo")}));
    const auto defaultName = QFString::localized("Nametag.DefaultName").description();
    EXPECT_EQ(left.text(),
              QFString::localized("Multiplayer.Notification.SomeoneLeft", {"Ann, " + defaultName}));

    // A name that is empty still stands in its place between the separators.
    PlatformNotification unnamed{PlatformNotification::playersJoined{{player(1, ""), player(2, "Bo")}}};
    EXPECT_EQ(unnamed.text(), loc::QFString::Multiplayer::Notification::SomeoneHasJoined(std::string(",Bo")));

    // The 400 characters are cut to the limit itself, with no ellipsis added.
    PlatformNotification longName{PlatformNotification::playersJoined{{player(1, std::string(400, 'x'))}}};
    EXPECT_EQ(longName.playerNames().front(), std::string(PlatformNotification::maximumNameLength, 'x'));
}

TEST(PlatformNotification, TheFirstPlayerColoursTheBannerAndNobodyGivesWhite) {
    PlatformNotification some{PlatformNotification::playersJoined{
        {player(1, "A", PlayerColor::red), player(2, "B", PlayerColor::blue)}}};
    // Red comes from the first player; the second player's blue has no influence.
    EXPECT_EQ(some.color(), color(PlayerColor::red));
    PlatformNotification nobody{PlatformNotification::playersLeft{}};
    EXPECT_EQ(nobody.color(), SwatchColor{0xFFFFFF});
    EXPECT_TRUE(nobody.playerNames().empty());
}

TEST(PlatformNotification, AMatchNotRecordedNamesNobodyAndWarnsWhereJoinsShowAPerson) {
    const PlatformNotification notRecorded{PlatformNotification::matchNotRecorded{}};
    EXPECT_EQ(notRecorded.text(), QFString::localized("Notifications.MatchNotRecorded"));
    EXPECT_TRUE(notRecorded.players().empty());
    EXPECT_EQ(notRecorded.symbolName(), "exclamationmark.triangle.fill");
    EXPECT_EQ(PlatformNotification{PlatformNotification::playersLeft{{player(1, "Ann")}}}.symbolName(),
              "person.fill");
}

struct ControllerFixture : ::testing::Test {
    host::TestMainLoop loop;
    std::shared_ptr<PlatformNotificationController> controller =
        std::make_shared<PlatformNotificationController>();
    // False when no banner shows or when the banner names nobody; the order of the tests keeps
    // front() off an empty list.
    bool showsPlayer(std::int64_t id) const {
        const auto& shown = controller->showing();
        return shown && !shown->players().empty() && shown->players().front().networkParticipant.id == id;
    }
};

TEST_F(ControllerFixture, ABannerStaysThreeSecondsAndDismissTakesItDownAtOnce) {
    controller->dismiss(); // nothing running: nothing happens
    controller->show({player(3, "C")}, false);
    loop.runUntilIdle();
    ASSERT_TRUE(controller->showing());
    // 2.9 seconds is still within the three, and 0.2 more makes 3.1, just past the end.
    loop.advance(2.9);
    EXPECT_TRUE(controller->showing());
    loop.advance(0.2);
    EXPECT_FALSE(controller->showing());

    controller->show({player(1, "A")}, true);
    loop.runUntilIdle();
    controller->dismiss();
    loop.runUntilIdle();
    EXPECT_FALSE(controller->showing());
}

TEST_F(ControllerFixture, ANewerBannerReplacesTheOldAndKeepsItsOwnThreeSeconds) {
    controller->show({player(1, "A")}, false);
    loop.runUntilIdle();
    loop.advance(1.0);
    controller->show({player(2, "B")}, true);
    loop.runUntilIdle();
    EXPECT_TRUE(showsPlayer(2));
    // Counted from the first banner, the clock reaches 3.5, past its end at 3.0 but short of the
    // second's at 4.0; the last step reaches 4.1. A timer left over from the first banner would
    // have hidden the second here.
    loop.advance(2.5); // the first banner's time is long over
    EXPECT_TRUE(showsPlayer(2));
    loop.advance(0.6);
    EXPECT_FALSE(controller->showing());
}

TEST(PlayerIconManager, AKnownIconAnswersAtOnceAndOnlyTheLastRequestStaysPending) {
    PlayerIconManager manager;
    int first = 0, second = 0;
    manager.requestIcon("p", [&](const ReadyPlayerIcon&) { ++first; });
    // A second request for the same key replaces the first callback, so providing the icon runs
    // this one alone.
    manager.requestIcon("p", [&](const ReadyPlayerIcon&) { ++second; });
    manager.provideIcon("p", ReadyPlayerIcon{});
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    manager.requestIcon("p", [&](const ReadyPlayerIcon&) { ++first; });
    EXPECT_EQ(first, 1); // answered synchronously from the cache
    // Being answered from the cache does not clear the request; it stays pending until it is
    // cancelled.
    EXPECT_TRUE(manager.hasPendingRequest("p"));
    manager.cancelRequest("p");
    manager.cancelRequest("nobody");
    EXPECT_FALSE(manager.hasPendingRequest("p"));
}

} // namespace
} // namespace platform
