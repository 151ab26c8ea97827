/*
 * Follows the local player's photo from a file named in an environment variable, through the game
 * service and the waiting view, to the content callback that receives the icon data. The fixture
 * writes a plain red photo, and each case points the variable at a different file before building
 * the view. The callback's icon then tells whether bytes arrived, how large the picture is and
 * whether its colour survived.
 */
#include "uicomponents/menus/WaitForIconDataView.hpp"

#include "MenuTestSupport.hpp"

#include "host/gameservice/LocalGameService.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "host/image/Jpeg.hpp"

#include <fstream>

namespace ui {
namespace {

struct WaitForIconFixture : testing::MenuFixture {
    std::shared_ptr<host::LocalGameService> service = host::LocalGameService::open(dir / "gs.sqlite");
    std::filesystem::path photo = dir / "photo.png";
    WaitForIconFixture() {
        service->signIn("Ada");
        host::ImageSurface picture(300, 200);
        // Rows are reached through the stride, counted in bytes, because a row may take more
        // memory than its 300 pixels.
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 300; ++x)
                reinterpret_cast<std::uint32_t*>(picture.data() + y * picture.stride())[x] = 0xFFCC2222;
        picture.markDirty();
        picture.writePng(photo);
    }
    // The variable belongs to the whole process, so it would otherwise reach tests that run later.
    ~WaitForIconFixture() override { ::unsetenv("PLAYDEN_PLAYER_PHOTO"); }
};

// The local player's picture reaches the content as small JPEG bytes of its colours; a missing
// or damaged picture gives icon data without bytes, and a load within the second never shows
// the loading text.
TEST_F(WaitForIconFixture, ThePhotoReachesTheContentShrunkToAnIcon) {
    std::filesystem::path damaged = dir / "damaged.png";
    std::ofstream(damaged) << "\x89PNG not really";
    struct Case {
        const char* name;
        std::optional<std::filesystem::path> file;
        bool bytes;
    };
    const Case cases[] = {
        {"a PNG photo", photo, true},
        {"no photo", dir / "missing.png", false},
        {"a damaged photo", damaged, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::setenv("PLAYDEN_PLAYER_PHOTO", c.file->c_str(), 1);
        // Declared ahead of the view and its host, so both outlive the callback that writes
        // through references.
        std::optional<platform::GameCenterIconData> shown;
        bool sawLoadingText = false;
        auto view = WaitForIconDataView(
            service, service->localPlayer().player, [&](const platform::GameCenterIconData& icon) {
                shown = icon;
                return host::ui::View(host::ui::Text("seats").accessibilityIdentifier("content"));
            });
        host::ui::ViewHost host(view, {400, 300});
        host.render();
        // At most 20 turns of 0.02 s, 0.4 s on the test clock, which stays within the second
        // before the loading text is due. Each turn also looks for that text, but one laid out
        // without width does not count as seen.
        for (int i = 0; i < 20 && !shown; ++i) {
            loop.runUntilSettled();
            loop.advance(0.02);
            host.render();
            if (auto text = host.find("iconwait.text"); text && host.frameOf("iconwait.text")->width > 1)
                sawLoadingText = true;
        }
        host.render();
        ASSERT_TRUE(shown);
        EXPECT_TRUE(host.frameOf("content"));
        EXPECT_FALSE(sawLoadingText);
        EXPECT_EQ(shown->rawBitData.has_value(), c.bytes);
        if (c.bytes) {
            const auto decoded = host::decodeJpeg(*shown->rawBitData);
            ASSERT_TRUE(decoded);
            // The photo is 300 by 200, so its width is the side that must come out as iconSide.
            EXPECT_EQ(std::max(decoded->width, decoded->height), iconSide);
            // The bounds are loose because JPEG does not keep colours exactly: the photo has red
            // 204 and green 34.
            EXPECT_GT(decoded->pixels[0], 150); // red stays red
            EXPECT_LT(decoded->pixels[1], 100);
        }
    }
    // Another player's photo is not ours to show.
    ::setenv("PLAYDEN_PLAYER_PHOTO", photo.c_str(), 1);
    // The variable names the good photo again at this point, so only the player's identity can
    // explain the refusal.
    host::GameServicePlayer stranger;
    stranger.playerID = "someone-else";
    EXPECT_FALSE(service->photoFile(stranger));
}

} // namespace
} // namespace ui
