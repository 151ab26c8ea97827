#include "uicomponents/menus/PlatformNotificationView.hpp"

#include "MenuTestSupport.hpp"

namespace ui {
namespace {

struct BannerFixture : testing::MenuFixture {
    std::shared_ptr<platform::PlatformNotificationController> controller =
        std::make_shared<platform::PlatformNotificationController>();
    static platform::NetworkPlayer player(const std::string& name) {
        platform::NetworkPlayer p;
        p.playerData.name = platform::PlayerName::custom(name);
        p.playerData.color = platform::PlayerColor::blue;
        return p;
    }
    // A host showing the banner of Ada joining.
    std::unique_ptr<host::ui::ViewHost> showAdaJoining() {
        auto host = show(PlatformNotificationView(controller));
        controller->show({player("Ada")}, false);
        loop.runUntilIdle();
        host->render();
        return host;
    }
};

TEST_F(BannerFixture, ABannerShowsForThreeSecondsAndEmptyListsShowNothing) {
    auto host = show(PlatformNotificationView(controller));
    controller->show({}, false);
    loop.runUntilIdle();
    host->render();
    EXPECT_FALSE(controller->showing());
    controller->show({player("Ada")}, false);
    loop.runUntilIdle();
    host->render();
    EXPECT_TRUE(host->frameOf("notification.banner"));
    picture(*host, "notification-banner-en");
    loop.advance(3.1);
    host->render();
    EXPECT_FALSE(controller->showing());
}

// Players joining or leaving are told on the first player's badge: the 70-point plate with the
// sentence upper-cased; other notices keep the plain banner.
TEST_F(BannerFixture, PlayersAreAnnouncedOnTheirBadge) {
    auto host = showAdaJoining();
    const auto banner = host->frameOf("notification.banner");
    ASSERT_TRUE(banner);
    EXPECT_NEAR(banner->height, 70, 1.0);
    EXPECT_TRUE(host::ui::testing::shownText(*host, "ADA"));
    picture(*host, "notification-badge-en");
}

// A join notice that names nobody is still a player badge: white, with the default person image.
TEST_F(BannerFixture, AJoinNamingNobodyIsAWhiteBadge) {
    auto host = show(PlatformNotificationView(controller));
    using Notification = platform::PlatformNotification;
    controller->show(Notification{Notification::playersJoined{{}}});
    loop.runUntilIdle();
    host->render();
    const auto banner = host->frameOf("notification.banner");
    ASSERT_TRUE(banner);
    EXPECT_NEAR(banner->height, 70, 1.0);
}

// A drag of the banner: dismissed only when let go more than 70 points above the banner's resting
// top edge (the pointer stays captured, so above the window's top too); a downward drag or a short
// one leaves it up until its three seconds are over.
TEST_F(BannerFixture, AnUpwardSwipeLetGoHighEnoughDismissesTheBanner) {
    using host::ui::testing::drag;
    struct Case {
        const char* name;
        double fromTop;     // where the pointer goes down, below the banner's top edge
        double endAboveTop; // where it is let go, above the banner's top edge (negative: below)
        bool dismissed;
    };
    const Case cases[] = {
        {"swiped up past the distance", 35, 71, true},
        {"swiped up from near the bottom", 65, 90, true},
        {"let go exactly at the distance", 35, 70, false},
        {"a short swipe up", 35, 40, false},
        {"dragged down", 35, -200, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto host = showAdaJoining();
        const auto banner = host->frameOf("notification.banner");
        ASSERT_TRUE(banner);
        const double x = banner->center().x;
        drag(*host, {x, banner->y + c.fromTop}, {x, banner->y - c.endAboveTop});
        loop.runUntilIdle();
        loop.advance(0.5);
        host->render();
        EXPECT_EQ(!controller->showing(), c.dismissed);
        loop.advance(3.0);
        EXPECT_FALSE(controller->showing());
    }
}

// Only a swipe dismisses the banner: a tap on it leaves it for its three seconds, and it lies at
// the top of the screen, centred.
TEST_F(BannerFixture, ATapLeavesTheBannerAtTheTop) {
    auto host = showAdaJoining();
    const auto banner = host->frameOf("notification.banner");
    ASSERT_TRUE(banner);
    EXPECT_LT(banner->y, 60);
    EXPECT_NEAR(banner->center().x, 512, 1.0);
    ASSERT_TRUE(tap(*host, "notification.banner"));
    EXPECT_TRUE(controller->showing());
    loop.advance(3.0);
    EXPECT_FALSE(controller->showing());
}

// A move under 10 points does not start the drag. Dragged up, the banner follows the pointer;
// dragged back down below where it started, it stays raised; let go, it springs back.
TEST_F(BannerFixture, TheBannerFollowsAnUpwardDragAndSpringsBack) {
    using host::ui::testing::pointer;
    using Phase = host::PointerEvent::Phase;
    auto host = showAdaJoining();
    const auto banner = host->frameOf("notification.banner");
    ASSERT_TRUE(banner);
    // The badge's plate at its bottom centre: the backdrop shows there once the badge is raised.
    const host::Rgba backdrop = host::Rgba::hex(0x2A2F38);
    auto bottomIsBackdrop = [&] {
        // The change starts its spring, which settles well before the banner's three seconds.
        host->render();
        loop.advance(0.4);
        host->render();
        const host::Rgba p = host->layer().pixel(static_cast<int>(banner->center().x),
                                                 static_cast<int>(banner->y + banner->height - 12));
        return std::abs(p.r - backdrop.r) < 0.02f && std::abs(p.g - backdrop.g) < 0.02f &&
               std::abs(p.b - backdrop.b) < 0.02f;
    };
    ASSERT_FALSE(bottomIsBackdrop()) << "the badge covers its own bottom edge";
    const host::ui::Point start{banner->center().x, banner->y + 35};
    host->handle(pointer(start, Phase::down, 0));
    host->handle(pointer({start.x, start.y - 8}, Phase::moved, 0.05));
    EXPECT_FALSE(bottomIsBackdrop()) << "8 points start no drag";
    host->handle(pointer({start.x, start.y - 40}, Phase::moved, 0.1));
    EXPECT_TRUE(bottomIsBackdrop()) << "raised by 40 points";
    host->handle(pointer({start.x, start.y + 30}, Phase::moved, 0.2));
    EXPECT_TRUE(bottomIsBackdrop()) << "dragged back down, it stays raised";
    host->handle(pointer({start.x, start.y + 30}, Phase::up, 0.3));
    EXPECT_FALSE(bottomIsBackdrop()) << "let go, it is back in its place";
    EXPECT_TRUE(controller->showing());
    picture(*host, "notification-badge-after-drag");
}

TEST_F(BannerFixture, ANewBannerIsNotClearedByTheOneItReplaced) {
    controller->show({player("Ada")}, false);
    loop.advance(2.0);
    controller->show({player("Bo")}, true);
    loop.advance(1.5); // past the first banner's end
    ASSERT_TRUE(controller->showing());
    EXPECT_TRUE(
        std::holds_alternative<platform::PlatformNotification::playersLeft>(controller->showing()->value));
    loop.advance(2.0);
    EXPECT_FALSE(controller->showing());
}

} // namespace
} // namespace ui
