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
    auto host = show(PlatformNotificationView(controller));
    controller->show({player("Ada")}, false);
    loop.runUntilIdle();
    host->render();
    const auto banner = host->frameOf("notification.banner");
    ASSERT_TRUE(banner);
    EXPECT_NEAR(banner->height, 70, 1.0);
    EXPECT_TRUE(host::ui::testing::shownText(*host, "ADA"));
    picture(*host, "notification-badge-en");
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
