// The win pages' two buttons as drawn: the title of each stands clear of its round icon.
#include "uicomponents/WinScreen.hpp"

#include "host/ui/UI.hpp"
#include "runner/legibility/TableWindow.hpp"
#include "host/ui/tests/TestSupport.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace ui {
namespace {

using host::ui::View;

bool nearColour(const host::Rgba& a, const host::Rgba& b) {
    constexpr float tolerance = 0.1f;
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
           std::abs(a.b - b.b) < tolerance;
}

// The width of the clear slab between the button's icon and its title, in pixels: from the
// content's leading edge, past the icon's columns, the first run of columns that show only the
// slab across the middle rows (where icon and title are drawn). Nothing when there is no such
// run before the button's middle.
std::optional<int> gapAfterIcon(const host::ImageSurface& layer, const host::Rect& button) {
    const int middle = static_cast<int>(button.midY());
    // The slab under the title, below its letters and their shadow.
    const host::Rgba slab =
        layer.pixel(static_cast<int>(button.midX()), static_cast<int>(button.maxY()) - 14);
    auto clear = [&](int x) {
        for (int y = middle - 12; y <= middle + 12; ++y)
            if (!nearColour(layer.pixel(x, y), slab))
                return false;
        return true;
    };
    int x = static_cast<int>(button.minX()) + 20; // the slab's padding
    const int end = static_cast<int>(button.midX());
    while (x < end && clear(x))
        ++x;
    while (x < end && !clear(x))
        ++x; // the icon
    const int start = x;
    while (x < end && clear(x))
        ++x;
    if (x >= end || x == start)
        return std::nullopt;
    return x - start;
}

// Side by side as the yacht win page sets them, and each alone across a narrow page.
TEST(WinScreenButtons, EachTitleStandsClearOfItsIcon) {
    struct Case {
        double width;
        bool sideBySide;
        const char* language;
    };
    for (const Case c : {Case{660, true, "en"}, Case{660, true, "de"}, Case{1280, true, "en"},
                         Case{320, false, "en"}, Case{320, false, "de"}}) {
        const std::string shown = std::to_string(int(c.width)) + "-" + c.language;
        SCOPED_TRACE(shown + (c.sideBySide ? " side by side" : " alone"));
        runner::legibility::ScopedLanguage words(c.language);
        View restart = winScreenRestartButton([] {}, "page");
        View home = winScreenHomeButton([] {}, "page");
        View buttons =
            c.sideBySide ? View(host::ui::HStack(host::ui::VerticalAlignment::center, 12, {restart, home}))
                         : View(host::ui::VStack(host::ui::HorizontalAlignment::center, 12, {restart, home}));
        host::ui::ViewHost view(buttons.padding(10), {c.width, c.sideBySide ? 100.0 : 200.0});
        view.render();
        host::ui::testing::keepPicture(view, "win-buttons-" + shown + ".png");
        for (const char* id : {"page.restart", "page.home"}) {
            SCOPED_TRACE(id);
            const auto frame = view.frameOf(id);
            ASSERT_TRUE(frame);
            const auto gap = gapAfterIcon(view.layer(), *frame);
            ASSERT_TRUE(gap) << "a clear gap between the icon and the title";
            EXPECT_GE(*gap, 4);
        }
    }
}

} // namespace
} // namespace ui
