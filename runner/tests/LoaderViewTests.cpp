#include "runner/SimpleGameRunnerLoaderView.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "localizations/Localizations.hpp"
#include "platform/assets/QFAssetLoadError.hpp"
#include "platform/foundation/QFString.hpp"

#include <gtest/gtest.h>

#include <string>

namespace runner {
namespace {

using namespace host::ui;

// Bright pixels (a card's face; the table's wood and the lamp light stay well below) in a band
// a few points outside each side of `box`, where neither the text nor its shadow draws.
double brightShareAround(const ViewHost& view, const Rect& box, bool above = true) {
    int bright = 0, total = 0;
    auto look = [&](double x, double y) {
        if (x < 0 || y < 0 || x >= view.size().width || y >= view.size().height)
            return;
        const host::Rgba p = view.layer().pixel(static_cast<int>(x), static_cast<int>(y));
        ++total;
        if (0.2126f * p.r + 0.7152f * p.g + 0.0722f * p.b > 0.8f)
            ++bright;
    };
    for (double d = 8; d <= 16; d += 2) {
        for (double x = box.x - d; x <= box.maxX() + d; x += 2) {
            if (above)
                look(x, box.y - d);
            look(x, box.maxY() + d + 4); // below the shadow
        }
        for (double y = box.y; y <= box.maxY(); y += 2) {
            look(box.x - d, y);
            look(box.maxX() + d, y);
        }
    }
    return total ? static_cast<double>(bright) / total : 0;
}

// The loading text lies on bare table, never on the artwork's cards, whatever the window's
// shape crops of the artwork.
TEST(LoaderView, TheLoadingTextLiesClearOfTheArtwork) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    const std::string loading = platform::QFString::localized("Menu.Loading").description();
    std::string shown = loading;
    for (auto& ch : shown)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (const Size window :
         {Size{1280, 800}, Size{320, 320}, Size{1280, 320}, Size{500, 900}, Size{1920, 1080}}) {
        SCOPED_TRACE(std::to_string(int(window.width)) + "x" + std::to_string(int(window.height)));
        ViewHost view(
            SimpleGameRunnerLoaderView(std::make_shared<platform::NetworkParticipantDatabase>(), {}, [] {}),
            window);
        host::ui::testing::settle(view, loop);
        const auto text = host::ui::testing::visibleText(view, shown.substr(0, 4));
        ASSERT_TRUE(text);
        EXPECT_LT(brightShareAround(view, *text), 0.02);
        host::ui::testing::keepPicture(view, "loader-" + std::to_string(int(window.width)) + "x" +
                                                 std::to_string(int(window.height)) + ".png");
    }
    platform::installQFStringLocalizer(nullptr);
}

// Told that a file cannot be read, the card keeps a long file name clear of the artwork's cards
// and inside the window: it wraps.
TEST(LoaderView, ALongUnreadableFileNameStaysClearOfTheArtwork) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    const std::string file =
        "file:///r/VirtualTables3DAssets_VirtualTables3DAssetsSmall.bundle/VirtualTables/"
        "SeaBattleHoles/GameBoardOccluderLargeWithAVeryLongNameIndeed_BaseColor.glb";
    const SessionLoadError failure(
        platform::QFAssetLoadError(platform::QFAssetLoadError::fileNotFound{file}));
    for (const Size window : {Size{1280, 800}, Size{640, 800}, Size{1280, 320}, Size{500, 900}}) {
        SCOPED_TRACE(std::to_string(int(window.width)) + "x" + std::to_string(int(window.height)));
        ViewHost view(SimpleGameRunnerLoaderView(
                          std::make_shared<platform::NetworkParticipantDatabase>(), {}, [] {}, failure),
                      window);
        host::ui::testing::settle(view, loop);
        host::ui::testing::keepPicture(view, "cannot-open-" + std::to_string(int(window.width)) + "x" +
                                                 std::to_string(int(window.height)) + ".png");
        const auto text = host::ui::testing::visibleText(view, "GameBoardOccluder");
        ASSERT_TRUE(text);
        EXPECT_GE(text->x, 0);
        EXPECT_LE(text->maxX(), window.width);
        // The card's title stands right above the line; the artwork lies beside and below it.
        EXPECT_LT(brightShareAround(view, *text, false), 0.02);
    }
    platform::installQFStringLocalizer(nullptr);
}

} // namespace
} // namespace runner
