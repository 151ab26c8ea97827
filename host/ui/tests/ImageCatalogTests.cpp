#include "host/ui/tests/TestSupport.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace host::ui {
namespace {

using namespace testing;

// A catalogue of one-colour pictures that counts how often each was decoded.
class CountingCatalog {
public:
    CountingCatalog() {
        ImageCatalog::setResolver(
            [decodes = decodes_](const std::string& name) -> std::optional<CatalogImage> {
                ++(*decodes)[name];
                return CatalogImage{solid(colourOf(name)), 1};
            });
    }
    ~CountingCatalog() { ImageCatalog::setResolver(nullptr); }
    int decodes(const std::string& name) const { return decodes_->contains(name) ? decodes_->at(name) : 0; }

    static std::uint32_t colourOf(const std::string& name) { return name == "list" ? 0xCC2200 : 0x0044CC; }

private:
    static ImageSurface solid(std::uint32_t rgb) {
        RgbaBitmap bitmap{8, 8, {}};
        for (int i = 0; i < 64; ++i) {
            bitmap.pixels.insert(bitmap.pixels.end(),
                                 {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                                  static_cast<std::uint8_t>(rgb), 255});
        }
        return ImageSurface::fromRgba(bitmap);
    }
    std::shared_ptr<std::map<std::string, int>> decodes_ = std::make_shared<std::map<std::string, int>>();
};

// The game list's picture, or the table's once the switch is pressed.
View twoScreens() {
    return Component("Screens", [](Context& ctx) {
        auto onTable = ctx.state(false);
        return VStack(
            {Button("Switch", [onTable] { onTable.set(!*onTable); }).accessibilityIdentifier("switch"),
             Image::named(*onTable ? "table" : "list")
                 .resizable()
                 .frame(40, 40)
                 .accessibilityIdentifier("picture")});
    });
}

::testing::AssertionResult shows(ViewHost& host, const std::string& name) {
    const Rect picture = *host.frameOf("picture");
    const Rgba got = host.layer().pixel(static_cast<int>(picture.midX()), static_cast<int>(picture.midY()));
    const Rgba want = Rgba::hex(CountingCatalog::colourOf(name));
    if (std::abs(got.r - want.r) < 0.02f && std::abs(got.g - want.g) < 0.02f &&
        std::abs(got.b - want.b) < 0.02f) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "the picture shows (" << got.r << ", " << got.g << ", " << got.b << ")";
}

// A picture no screen has drawn for three draw passes is let go and decoded again when a screen
// asks for it (and then drawn as before); one on screen stays however many passes go by, and so
// does one decoded ahead for a screen not shown yet.
TEST(ImageCatalogTests, APictureNoScreenDrawsAnyMoreIsDecodedAgainOnlyAfterThreeDrawPasses) {
    const struct {
        int passesWithoutIt;
        int listDecodes; // once shown again
    } cases[] = {{1, 1}, {2, 1}, {3, 2}, {9, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.passesWithoutIt) + " passes without the list's picture");
        CountingCatalog catalog;
        ASSERT_TRUE(ImageCatalog::image("ahead")); // decoded ahead, as the game list's boxes are
        ViewHost host(twoScreens(), {200, 200});
        for (int pass = 0; pass < 5; ++pass) {
            host.setNeedsDraw();
            host.render();
        }
        EXPECT_EQ(catalog.decodes("list"), 1); // on screen: never decoded again
        ASSERT_TRUE(shows(host, "list"));
        click(host, centerOf(host, "switch")); // the first pass without it
        for (int pass = 1; pass < c.passesWithoutIt; ++pass) {
            host.setNeedsDraw();
            host.render();
        }
        click(host, centerOf(host, "switch"));
        EXPECT_EQ(catalog.decodes("list"), c.listDecodes);
        EXPECT_TRUE(shows(host, "list"));
        EXPECT_EQ(catalog.decodes("table"), 1);
        EXPECT_TRUE(ImageCatalog::image("ahead"));
        EXPECT_EQ(catalog.decodes("ahead"), 1);
    }
}

// While one picture decodes, another is decoded or one decoded before is looked up at once:
// the slow picture's decoding goes on only after that lookup, so a catalogue that decodes under
// its lock would never finish it (the slow decoding gives up waiting, and the test fails).
TEST(ImageCatalogTests, APictureBeingDecodedHoldsUpNoLookupOfAnotherOne) {
    const struct {
        const char* description;
        bool otherDecodedBefore;
    } cases[] = {{"another picture decoded meanwhile", false}, {"a picture decoded before", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        std::mutex mutex;
        std::condition_variable changed;
        bool slowStarted = false, otherReturned = false;
        std::atomic<int> decodes{0};
        ImageCatalog::setResolver([&](const std::string& name) -> std::optional<CatalogImage> {
            ++decodes;
            std::unique_lock lock(mutex);
            if (name == "slow") {
                slowStarted = true;
                changed.notify_all();
                if (!changed.wait_for(lock, std::chrono::seconds(20), [&] { return otherReturned; }))
                    return std::nullopt;
            }
            return CatalogImage{ImageSurface(4, 4), 1};
        });
        if (c.otherDecodedBefore) {
            ASSERT_TRUE(ImageCatalog::image("other"));
        }
        auto slow = std::async(std::launch::async, [] { return ImageCatalog::image("slow"); });
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return slowStarted; });
        }
        EXPECT_TRUE(ImageCatalog::image("other"));
        {
            std::lock_guard lock(mutex);
            otherReturned = true;
        }
        changed.notify_all();
        EXPECT_TRUE(slow.get()) << "the slow picture was held up until the other lookup returned";
        EXPECT_EQ(decodes.load(), 2);
        ImageCatalog::setResolver(nullptr);
    }
}

// Asked for on several threads at once, a picture is decoded once and every one of them gets it.
TEST(ImageCatalogTests, APictureAskedForOnSeveralThreadsAtOnceIsDecodedOnce) {
    std::atomic<int> decodes{0};
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    ImageCatalog::setResolver([&](const std::string&) -> std::optional<CatalogImage> {
        ++decodes;
        released.wait();
        return CatalogImage{ImageSurface(4, 4), 1};
    });
    std::vector<std::future<std::optional<CatalogImage>>> askers;
    for (int i = 0; i < 4; ++i)
        askers.push_back(std::async(std::launch::async, [] { return ImageCatalog::image("shared"); }));
    while (decodes.load() == 0)
        std::this_thread::yield();
    release.set_value();
    for (auto& asker : askers) {
        const auto picture = asker.get();
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->image.width(), 4);
    }
    EXPECT_EQ(decodes.load(), 1);
    ImageCatalog::setResolver(nullptr);
}

} // namespace
} // namespace host::ui
