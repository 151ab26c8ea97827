#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/NavigationModels.hpp"
#include "uicomponents/Panels.hpp"
#include "uicomponents/PlayerBadge.hpp"
#include "uicomponents/RoundButton.hpp"
#include "uicomponents/UIAssets.hpp"

#include <gtest/gtest.h>

namespace ui {
namespace {

using namespace host::ui;

// The brightest channel of a pixel, in the middle of the slab's left padding.
float slabLevel(const host::ImageSurface& image, int x, int y) {
    auto p = image.pixel(x, y);
    return std::max({p.r, p.g, p.b});
}

TEST(Controls, DisabledSlabIsDimmedButKeepsItsLayout) {
    auto draw = [](bool pressed, bool enabled) {
        View v = EmberwickButtonStyle::primary()(ButtonConfiguration{
            Text("PLAY").accessibilityIdentifier("label"), pressed, enabled, false, false, false});
        ViewHost host(v.frame(300, 90), {300, 90});
        host.render();
        return std::make_pair(host.layer(), host.frameOf("label").value_or(Rect{}));
    };
    auto [normal, normalLabel] = draw(false, true);
    auto [disabled, disabledLabel] = draw(false, false);
    EXPECT_GT(slabLevel(normal, 24, 45), 0.45f);
    EXPECT_LT(slabLevel(disabled, 24, 45), slabLevel(normal, 24, 45) * 0.7f);
    EXPECT_EQ(disabledLabel, normalLabel);
}

// A slab lightens while the pointer rests on it and settles back when it leaves; a press shows
// the press, not the highlight, and a disabled button does not answer the pointer.
TEST(Controls, TheSlabLightensUnderTheRestingPointer) {
    ViewHost host(buttonStyle(Button(Text("PLAY"), [] {}), EmberwickButtonStyle::primary())
                      .disabled(false)
                      .frame(300, 90),
                  {300, 90});
    host.render();
    const float resting = slabLevel(host.layer(), 24, 45);
    auto moveTo = [&](Point p) {
        host::PointerEvent e;
        e.phase = host::PointerEvent::Phase::moved;
        e.x = static_cast<float>(p.x);
        e.y = static_cast<float>(p.y);
        e.buttonHeld = false;
        host.handle(e);
        host.render();
    };
    moveTo({150, 45});
    const float hovered = slabLevel(host.layer(), 24, 45);
    EXPECT_GT(hovered, resting + 0.03f);
    moveTo({-5, -5}); // off the button
    EXPECT_NEAR(slabLevel(host.layer(), 24, 45), resting, 0.01f);

    ViewHost disabled(buttonStyle(Button(Text("PLAY"), [] {}), EmberwickButtonStyle::primary())
                          .disabled(true)
                          .frame(300, 90),
                      {300, 90});
    disabled.render();
    const float dimmed = slabLevel(disabled.layer(), 24, 45);
    host::PointerEvent over;
    over.phase = host::PointerEvent::Phase::moved;
    over.x = 150;
    over.y = 45;
    disabled.handle(over);
    disabled.render();
    EXPECT_NEAR(slabLevel(disabled.layer(), 24, 45), dimmed, 0.01f);
}

TEST(Controls, ClearPanelShowsItsBackButtonOnlyWithACloseAction) {
    int closed = 0;
    auto panelWith = [&](std::function<void()> close) {
        return ClearPanel(Text("Hello").accessibilityIdentifier("text"), std::move(close))
            .accessibilityIdentifier("panel");
    };
    ViewHost without(panelWith(nullptr), {800, 400});
    without.render();
    ViewHost with(panelWith([&] { ++closed; }), {800, 400});
    with.render();
    auto panel = with.frameOf("panel");
    ASSERT_TRUE(panel);
    EXPECT_GE(panel->height, 200);
    EXPECT_LE(panel->width, 700);
    // The back button straddles the top-left corner: a click there closes, inside "Hello" does not.
    EXPECT_TRUE(host::ui::testing::click(with, {panel->x + 5, panel->y + 25}));
    EXPECT_EQ(closed, 1);
    host::ui::testing::click(without, {panel->x + 5, panel->y + 25});
    host::ui::testing::click(with, host::ui::testing::centerOf(with, "text"));
    EXPECT_EQ(closed, 1);
}

// A button is as tall as its content wherever it stands: in a page's column offered a whole
// window, with an icon, a tick box or neither, it keeps its slab (its 40-point row in 20 points
// of padding) and the panel around the column keeps to its content, off the window's edges.
TEST(Controls, AButtonInAPageOfferedTheWholeWindowIsAsTallAsItsContent) {
    const struct {
        const char* what;
        EmberwickButtonStyle style;
    } cases[] = {
        {"icon", EmberwickButtonStyle(EmberwickButtonStyle::Style::secondary,
                                      View(UIAssets::RoundButtons::reset.image()), std::nullopt,
                                      EmberwickButtonStyle::Weight::thin)},
        {"tick box", EmberwickButtonStyle(EmberwickButtonStyle::Style::primary, std::nullopt, true,
                                          EmberwickButtonStyle::Weight::regular)},
        {"plain", EmberwickButtonStyle::destructive()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        View column =
            VStack(HorizontalAlignment::center, 20,
                   {Text("Won").accessibilityIdentifier("title"),
                    buttonStyle(Button(Text("Restart"), [] {}), c.style).accessibilityIdentifier("first"),
                    buttonStyle(Button(Text("Home"), [] {}), c.style).accessibilityIdentifier("second")});
        ViewHost host(ClearPanel(column).accessibilityIdentifier("panel"), {1280, 800});
        host.render();
        for (const char* id : {"first", "second"}) {
            const auto button = host.frameOf(id);
            ASSERT_TRUE(button) << id;
            EXPECT_LE(button->height, 81) << id;
            EXPECT_GE(button->height, 75) << id;
        }
        const auto panel = host.frameOf("panel");
        ASSERT_TRUE(panel);
        EXPECT_GT(panel->minY(), 100);
        EXPECT_LT(panel->maxY(), 700);
    }
}

// A title too long for its slab shrinks rather than reach the icon: at the widths a page gives
// its buttons, the room between the icon and the title stays at least 8 points. (In a row as
// narrow as a small phone's, the slots give way to the title so that it is drawn whole.)
TEST(Controls, ALongTitleKeepsClearOfItsIcon) {
    for (const double width : {420.0, 600.0, 700.0}) {
        SCOPED_TRACE(width);
        View button = buttonStyle(
            Button(Text("Back to the games").accessibilityIdentifier("title"), [] {}),
            EmberwickButtonStyle(EmberwickButtonStyle::Style::destructive,
                                 View(UIAssets::RoundButtons::home.image()).accessibilityIdentifier("icon"),
                                 std::nullopt, EmberwickButtonStyle::Weight::thin));
        ViewHost host(button.frame(width, 90), {width, 90});
        host.render();
        const auto icon = host.frameOf("icon");
        const auto title = host.frameOf("title");
        ASSERT_TRUE(icon && title);
        EXPECT_GE(title->minX() - icon->maxX(), 8);
    }
}

TEST(Controls, EveryKitPictureShipsInTheBundle) {
    // The kit's bundle is found once and kept: every read gives the same one.
    const auto& kit = BundleToken::bundle();
    ASSERT_TRUE(kit);
    EXPECT_EQ(kit->path().filename(), uiComponentsBundleName);
    EXPECT_EQ(&BundleToken::bundle(), &kit);
    for (const ImageAsset& asset : UIAssets::all()) {
        auto image = asset.bitmap();
        ASSERT_TRUE(image) << asset.name;
        EXPECT_GT(image->image.width(), 0) << asset.name;
    }
    for (int i = 0; i <= static_cast<int>(RoundButtonIcon::bearOff); ++i) {
        EXPECT_TRUE(assetOf(static_cast<RoundButtonIcon>(i)).bitmap());
    }
}

TEST(Controls, StackNavigationPushesPopsAndIgnoresPoppingNothing) {
    host::TestMainLoop loop;
    auto nav = std::make_shared<StackNavigation<int>>();
    int changes = 0;
    auto subscription = nav->willChange().sink([&](const host::Void&) { ++changes; });
    nav->pop();
    nav->popWithoutAnimation();
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(nav->current());
    nav->push(1);
    nav->push(2);
    nav->push(2);
    EXPECT_EQ(nav->stack(), (std::vector<int>{1, 2, 2}));
    nav->pop();
    nav->pop();
    EXPECT_EQ(nav->current(), 1);
    EXPECT_EQ(changes, 5);
    StackNavigation<int>::binding(nav).set({7, 8});
    EXPECT_EQ(nav->current(), 8);
}

TEST(Controls, TreeNavigationResetCompletesWhenTheSpringSettles) {
    host::TestMainLoop loop;
    TreeNavigation<std::string> nav;
    int changes = 0;
    auto subscription = nav.willChange().sink([&](const host::Void&) { ++changes; });
    nav.navigate("options");
    nav.navigate("options");
    EXPECT_EQ(changes, 2);
    bool done = false;
    nav.reset([&] { done = true; });
    EXPECT_FALSE(nav.current());
    EXPECT_FALSE(done);
    loop.advance(3);
    EXPECT_TRUE(done);
    nav.resetAlias(); // at the root already: still notifies
    EXPECT_EQ(changes, 4);
}

// Every seat row of the lobby has the same plate, whatever the length of the name: a name of up
// to three letters once got a plate of half the row, moved off the row's edge.
TEST(Controls, SeatRowsHaveOnePlateWidthWhateverTheName) {
    host::TestMainLoop loop;
    auto plateOf = [&](const char* name) {
        auto seat = [] {
            return host::Task<void>([]() -> host::Task<void> {
                co_return;
            }());
        };
        ViewHost host(ui::PlayerBadgeSeat(platform::QFString::verbatim(name), host::Rgba::hex(0x638BC7),
                                          Image::symbol("person.fill").renderingTemplate(), seat)
                          .frame(400, std::nullopt),
                      {400, 100});
        host::ui::testing::settle(host, loop);
        return host.frameOf("playerBadge");
    };
    const auto reference = plateOf("Maximiliane Ale");
    ASSERT_TRUE(reference);
    EXPECT_GT(reference->width, 300);
    for (const char* name : {"A", "Bo", "Bob", "Alice", "Empty"}) {
        SCOPED_TRACE(name);
        const auto plate = plateOf(name);
        ASSERT_TRUE(plate);
        EXPECT_DOUBLE_EQ(plate->x, reference->x);
        EXPECT_DOUBLE_EQ(plate->width, reference->width);
    }
}

} // namespace
} // namespace ui
