#include "host/async/Sleep.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "uicomponents/Controls.hpp"
#include "uicomponents/IntroVideo.hpp"
#include "uicomponents/MarkdownView.hpp"
#include "uicomponents/MenuCards.hpp"
#include "uicomponents/Pickers.hpp"

#include <gtest/gtest.h>

namespace ui {
namespace {

using namespace host::ui;
namespace support = host::ui::testing;

TEST(InteractiveControls, IntroVideoIsTheNearestAspectRatio) {
    struct Case {
        double width, height;
        std::optional<std::string> name;
    };
    for (const Case& c :
         {Case{1024, 768, "4x3_Landscape"}, Case{390, 844, "19.5x9_Portrait"},
          Case{768, 1024, "4x3_Portrait"}, Case{100, 149, "3x2_Landscape"},
          Case{100, 63, "16x10.5_Landscape"}, Case{0, 768, std::nullopt}, Case{1024, 0, std::nullopt}}) {
        EXPECT_EQ(IntroHelpers::videoName(c.width, c.height), c.name) << c.width << " x " << c.height;
    }
    EXPECT_EQ(IntroHelpers::table().size(), 17u);
}

// Work shorter than the grace period never shows the spinner; longer work disables the button
// until it ends.
TEST(InteractiveControls, AsyncButtonShowsProgressOnlyForSlowWork) {
    host::TestMainLoop loop;
    int started = 0;
    double duration = 0.1;
    auto action = [&]() -> host::Task<void> {
        ++started;
        co_await host::sleepFor(duration);
    };
    View button = AsyncButton([] { return View(Text("GO").accessibilityIdentifier("label")); },
                              [] { return View(ProgressView().accessibilityIdentifier("spinner")); }, action)
                      .accessibilityIdentifier("button");
    ViewHost host(button, {200, 100});
    host.render();
    support::click(host, support::centerOf(host, "label"));
    loop.advance(0.15);
    host.render();
    EXPECT_TRUE(host.frameOf("label"));
    EXPECT_FALSE(host.frameOf("spinner"));
    loop.advance(0.5);
    host.render();
    EXPECT_TRUE(host.frameOf("label"));

    duration = 2;
    support::click(host, support::centerOf(host, "label"));
    loop.advance(0.3);
    host.render();
    ASSERT_TRUE(host.frameOf("spinner"));
    support::click(host, support::centerOf(host, "spinner")); // disabled: nothing starts
    EXPECT_EQ(started, 2);
    loop.advance(2);
    host.render();
    EXPECT_TRUE(host.frameOf("label"));
}

// The value follows the finger relative to where the drag began, clamped to the range; moves
// under ten points do nothing.
TEST(InteractiveControls, SliderMovesRelativeToTheDragAndClamps) {
    host::TestMainLoop loop;
    auto value = std::make_shared<double>(0.5);
    Binding<double> binding = Binding<double>::cell(value);
    ViewHost host(EmberwickSlider(binding, 0, 1).frame(204, 43).accessibilityIdentifier("slider"), {204, 43});
    host.render();
    support::drag(host, {100, 20}, {105, 20}, 2);
    EXPECT_DOUBLE_EQ(*value, 0.5);
    support::drag(host, {20, 20}, {70, 20});
    EXPECT_NEAR(*value, 0.75, 1e-9); // 50 points of a 200-point track
    support::drag(host, {100, 20}, {0, 20});
    EXPECT_NEAR(*value, 0.25, 1e-9);
    support::drag(host, {10, 20}, {300, 20});
    EXPECT_DOUBLE_EQ(*value, 1.0);
}

// The fill grows from the leading end: the left one, or the right one in a right-to-left
// layout, where it is rounded as the track is and a drag to the left raises the value.
TEST(InteractiveControls, TheSlidersFillGrowsFromTheLeadingEndInEitherDirection) {
    for (const bool rtl : {false, true}) {
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        auto value = std::make_shared<double>(0.25);
        ViewHost host(Rectangle()
                          .fill(host::Rgba::black())
                          .overlay(EmberwickSlider(Binding<double>::cell(value), 0, 1).frame(204, 43)),
                      {204, 43});
        if (rtl)
            host.setEnvironment(
                [](EnvironmentValues& e) { e.layoutDirection = host::WritingDirection::rightToLeft; });
        host.render();
        const auto lit = [&](int x, int y) {
            return host.layer().pixel(x, y).r > 0.5f;
        };
        const int start = rtl ? 190 : 13, beyond = rtl ? 13 : 190;
        EXPECT_TRUE(lit(start, 21)) << "the fill at its leading end";
        EXPECT_FALSE(lit(beyond, 21)) << "no fill at the far end";
        EXPECT_FALSE(lit(rtl ? 201 : 2, 3)) << "the leading end's corner is rounded";
        support::drag(host, {100, 20}, {rtl ? 50.0 : 150.0, 20});
        EXPECT_NEAR(*value, 0.5, 1e-9);
    }
}

TEST(InteractiveControls, TransitionViewSwapsUnderTheBlackCover) {
    host::TestMainLoop loop;
    auto route = std::make_shared<std::string>("menu");
    // The view as its owner builds it again on every change of the route.
    const auto transition = [&route] {
        return TransitionView<std::string>(Binding<std::string>::cell(route), [](const std::string& r) {
            return View(Text(r).accessibilityIdentifier(r));
        });
    };
    ViewHost host(transition(), {300, 200});
    host.render();
    *route = "game";
    host.setRoot(transition());
    host.render();
    loop.advance(0.19);
    host.render();
    EXPECT_TRUE(host.frameOf("menu"));
    loop.advance(0.02);
    host.render();
    EXPECT_TRUE(host.frameOf("game"));
    EXPECT_FALSE(host.frameOf("menu"));
}

// The card's gradient runs from light through the card's own colour to dark, top to bottom; the
// light and dark ends are opaque, the middle keeps the colour's own opacity: over a white page a
// half-transparent grey shows lighter there than the opaque grey does (half of the page, darkened
// by the card's own soft shadow, seen through it).
TEST(InteractiveControls, AMenuCardsGradientPassesThroughItsOwnColour) {
    struct Case {
        host::Rgba color;
        float top, middle, bottom;
    };
    for (const Case& c :
         {Case{host::Rgba{0.5f, 0.5f, 0.5f, 1}, 0.7f, 0.5f, 0.3f},
          Case{host::Rgba{0.5f, 0.5f, 0.5f, 0.5f}, 0.7f, 0.5f * 0.5f + 0.5f * (1 - 0.33f * 0.5f), 0.3f}}) {
        SCOPED_TRACE(c.color.a);
        const auto image = renderToImage(
            ZStack({host::ui::Color(host::Rgba::white()), MenuCardView(c.color, Spacer())}), {300, 200});
        const auto at = [&](int y) {
            return image.pixel(150, y).r;
        };
        EXPECT_NEAR(at(1), c.top, 0.03);
        EXPECT_NEAR(at(100), c.middle, 0.03);
        EXPECT_NEAR(at(198), c.bottom, 0.03);
    }
}
TEST(InteractiveControls, DropdownPickerWritesThePickedRowAndCloses) {
    host::TestMainLoop loop;
    auto value = std::make_shared<int>(3);
    std::vector<int> choices = {1, 3, 5, 7};
    View picker =
        DropdownPicker<int>(Binding<int>::cell(value), choices,
                            [](const int& n) { return platform::QFString::verbatim(std::to_string(n)); })
            .frame(200, 40)
            .accessibilityIdentifier("picker");
    ViewHost host(VStack({picker, Spacer()}).padding(EdgeInsets{300, 0, 0, 0}), {400, 700});
    host.render();
    Rect control = *host.frameOf("picker");
    support::click(host, control.center());
    loop.advance(1);
    host.render();
    // Rows are 50 high, the list centred on the control: the last row lies 75 below its centre.
    support::click(host, {control.midX(), control.midY() + 75});
    loop.advance(1);
    host.render();
    EXPECT_EQ(*value, 7);
    support::click(host, {control.midX(), control.midY() + 75}); // closed: nothing there now
    EXPECT_EQ(*value, 7);
}

// A screen under a dropdown overlay: a button on the right, a picker on the left and a second
// picker on the right that the model can take away; the first's list lies clear of the other two.
struct DropdownScreen : ObservableObject {
    bool showSecond = true;
    int otherTaps = 0;
    int writes = 0;
    std::shared_ptr<int> first = std::make_shared<int>(3);
    std::shared_ptr<int> second = std::make_shared<int>(1);

    View view(const std::shared_ptr<DropdownScreen>& self) {
        return dropdownPickerOverlay(Component("Screen", [self](Context& ctx) {
            ctx.observe(self);
            auto name = [](const int& n) {
                return platform::QFString::verbatim(std::to_string(n));
            };
            auto counted = Binding<int>::custom([self] { return *self->first; },
                                                [self](const int& v) {
                                                    ++self->writes;
                                                    *self->first = v;
                                                });
            std::vector<View> rows{HStack({Spacer(), Button(Text("Other"), [self] { ++self->otherTaps; })
                                                         .accessibilityIdentifier("other")}),
                                   HStack({DropdownPicker<int>(counted, {1, 3, 5, 7}, name)
                                               .frame(120, 40)
                                               .accessibilityIdentifier("first"),
                                           Spacer()})};
            if (self->showSecond)
                rows.push_back(
                    HStack({Spacer(), DropdownPicker<int>(Binding<int>::cell(self->second), {1, 2}, name)
                                          .frame(120, 40)
                                          .accessibilityIdentifier("second")}));
            rows.push_back(Spacer());
            return VStack(HorizontalAlignment::center, 20, rows)
                .padding(EdgeInsets{200, 0, 0, 0})
                .background(host::ui::Color(host::Rgba::hex(0x2E4A3C)));
        }));
    }
};

struct DropdownOverlay : ::testing::Test {
    host::TestMainLoop loop;
    std::shared_ptr<DropdownScreen> screen = std::make_shared<DropdownScreen>();
    ViewHost host{screen->view(screen), {400, 700}};
    void SetUp() override { settle(); }
    void settle() {
        host.render();
        loop.advance(1);
        host.render();
    }
    void clickAt(Point p) {
        support::click(host, p);
        settle();
    }
    std::optional<Rect> list() { return host.frameOf("dropdown.list"); }
    // The centre of row `i` of the open list.
    Point row(std::size_t i) {
        const Rect l = *list();
        return {l.midX(), l.minY() + 25 + 50.0 * static_cast<double>(i)};
    }
};

// The list opens centred on its control both ways, as wide as the screen less the default padding
// on either side, even where that reaches past the screen's edge; the names are those of the
// choices in order, the current one shaded.
TEST_F(DropdownOverlay, TheListOpensCentredOnItsControlAsWideAsTheScreenLessThePadding) {
    const Rect control = *host.frameOf("first");
    EXPECT_FALSE(list());
    clickAt(control.center());
    ASSERT_TRUE(list());
    EXPECT_NEAR(list()->midX(), control.midX(), 0.5);
    EXPECT_NEAR(list()->midY(), control.midY(), 0.5);
    EXPECT_NEAR(list()->width, 400 - 2 * defaultPadding, 0.5);
    EXPECT_NEAR(list()->height, 4 * 50, 0.5);
    support::keepPicture(host, "dropdown-open-under-overlay.png");
}

// While a list is open nothing else of the screen takes a click: not a button, not another
// picker, not the empty layer around the list; a row does, and then the screen takes clicks again.
TEST_F(DropdownOverlay, WhileAListIsOpenOnlyItsRowsTakeClicks) {
    const Rect control = *host.frameOf("first");
    const Point other = host.frameOf("other")->center();
    const Point second = host.frameOf("second")->center();
    clickAt(control.center());
    const Rect opened = *list();
    for (const Point elsewhere : {other, second, Point{390, 690}}) {
        clickAt(elsewhere);
        ASSERT_TRUE(list()) << "a click beside the list leaves it open";
        EXPECT_EQ(*list(), opened) << "only one list, where it opened";
    }
    EXPECT_EQ(screen->otherTaps, 0);
    EXPECT_EQ(*screen->second, 1);
    clickAt(row(3));
    EXPECT_EQ(*screen->first, 7);
    EXPECT_FALSE(list());
    clickAt(other);
    EXPECT_EQ(screen->otherTaps, 1);
}

// Choosing the row that is already chosen writes it again and closes the list; choosing another
// writes that one.
TEST_F(DropdownOverlay, EveryChosenRowIsWrittenAlsoTheCurrentOne) {
    struct Case {
        std::size_t row;
        int value;
    };
    const Rect control = *host.frameOf("first");
    int writes = 0;
    for (const Case c : {Case{1, 3}, Case{0, 1}, Case{0, 1}}) {
        clickAt(control.center());
        ASSERT_TRUE(list());
        clickAt(row(c.row));
        EXPECT_EQ(*screen->first, c.value);
        EXPECT_EQ(screen->writes, ++writes);
        EXPECT_FALSE(list());
    }
}

// A picker that goes away closes the open list, whichever picker it belongs to.
TEST_F(DropdownOverlay, APickerThatGoesAwayClosesTheOpenList) {
    clickAt(host.frameOf("first")->center());
    ASSERT_TRUE(list());
    screen->objectWillChange();
    screen->showSecond = false;
    settle();
    EXPECT_FALSE(host.frameOf("second"));
    EXPECT_FALSE(list());
    clickAt(host.frameOf("other")->center());
    EXPECT_EQ(screen->otherTaps, 1) << "the screen takes clicks again";
}

TEST(InteractiveControls, OnlyRunsOfInlineContentMakeOneText) {
    using M = IntermediateMarkdownResult;
    M plain = M::text{"a"};
    struct Case {
        M node;
        bool inlineOnly;
    };
    const std::vector<Case> cases = {
        {plain, true},
        {M::paragraph{{plain, M::strong{{plain}}, M::emphasis{{plain}}}}, true},
        {M::paragraph{{}}, true},
        {M::unknown{{M::paragraph{{plain}}}}, true},
        {M::paragraph{{plain, M::softbreak{}, plain}}, false},
        {M::paragraph{{plain, M::linebreak{}}}, false},
        {M::heading{1, {plain}}, false},
        {M::document{{M::paragraph{{plain}}}}, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(isInlineOnly(cases[i].node), cases[i].inlineOnly) << i;
    }
}

TEST(InteractiveControls, ATableLaysItsCellsOutInRowsAndLinedUpColumns) {
    const auto article = IntermediateMarkdownResult::parseText(
        "| Box | Score |\n|---|---|\n| Ones to sixes | the sum of the dice showing that number, and a long "
        "explanation that has to wrap |\n| Yacht | 50 |",
        "/");
    ViewHost host(MarkdownView(article), {420, 600});
    host.render();
    std::vector<std::vector<Rect>> cells(3);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c) {
            auto frame = host.frameOf("tableCell." + std::to_string(r) + "." + std::to_string(c));
            ASSERT_TRUE(frame) << r << "," << c;
            cells[r].push_back(*frame);
        }
    }
    for (int r = 0; r < 3; ++r) {
        // Side by side, inside the window.
        EXPECT_LT(cells[r][0].maxX(), cells[r][1].minX()) << r;
        EXPECT_LE(cells[r][1].maxX(), 420.0) << r;
        EXPECT_GE(cells[r][0].minX(), 0.0) << r;
        // The columns line up.
        EXPECT_DOUBLE_EQ(cells[r][0].minX(), cells[0][0].minX()) << r;
        EXPECT_DOUBLE_EQ(cells[r][1].minX(), cells[0][1].minX()) << r;
        if (r > 0) {
            EXPECT_GE(cells[r][0].minY(), cells[r - 1][0].maxY()) << r;
        }
    }
    // The long cell wraps onto more lines than its neighbour.
    EXPECT_GT(cells[1][1].height, 1.5 * cells[2][1].height);
    support::keepPicture(host, "markdown-table.png");
}

} // namespace
} // namespace ui

namespace ui {
namespace {

using namespace host::ui;
namespace support = host::ui::testing;

// The fill under the selection is one view that moves between segments of different widths.
TEST(InteractiveControls, SegmentedPickerFillGlidesToTheTappedSegment) {
    host::TestMainLoop loop;
    auto chosen = std::make_shared<std::string>("a");
    View picker = Component("Owner", [chosen](Context& ctx) {
        auto value = ctx.state(std::string("a"));
        *chosen = *value;
        return SegmentedPicker<std::string>(
            value.binding(), {"a", "bbbbbbbb", "cc"},
            [](const std::string& s) { return View(Text(s).accessibilityIdentifier(s)); });
    });
    ViewHost host(picker, {400, 100});
    auto settle = [&] {
        for (int i = 0; i < 3; ++i) {
            host.render();
            loop.runUntilIdle();
        }
    };
    settle();
    auto fillFrame = [&] {
        return host.find("segmented.selection")->presentedFrame(loop.now());
    };
    ASSERT_TRUE(host.find("segmented.selection"));
    const Rect first = fillFrame();
    EXPECT_NEAR(first.center().x, host.frameOf("a")->center().x, 1);

    support::click(host, host.frameOf("cc")->center());
    host.render();
    EXPECT_EQ(*chosen, "cc");
    loop.advance(0.03);
    host.render();
    const Rect midway = fillFrame();
    const double target = host.frameOf("cc")->center().x;
    EXPECT_GT(midway.center().x, first.center().x + 1);
    EXPECT_LT(midway.center().x, target - 1);
    loop.advance(1);
    settle();
    EXPECT_NEAR(fillFrame().center().x, target, 1);
    EXPECT_GT(fillFrame().width, first.width); // it takes the new segment's width

    // A row that opens on a later segment shows the fill there at once (a menu opened on "medium").
    auto later = std::make_shared<std::string>("cc");
    ViewHost opened(SegmentedPicker<std::string>(
                        Binding<std::string>::cell(later), {"a", "bbbbbbbb", "cc"},
                        [](const std::string& s) { return View(Text(s).accessibilityIdentifier(s)); }),
                    {400, 100});
    for (int i = 0; i < 3; ++i) {
        opened.render();
        loop.runUntilIdle();
    }
    ASSERT_TRUE(opened.find("segmented.selection"));
    const Rect openedFill = opened.find("segmented.selection")->presentedFrame(loop.now());
    EXPECT_NEAR(openedFill.center().x, opened.frameOf("cc")->center().x, 1);
    EXPECT_GT(openedFill.width, 1);

    // A value equal to no option: no fill at all.
    *chosen = "z";
    ViewHost other(SegmentedPicker<std::string>(Binding<std::string>::cell(chosen), {"a", "cc"},
                                                [](const std::string& s) { return View(Text(s)); }),
                   {400, 100});
    other.render();
    loop.runUntilIdle();
    other.render();
    EXPECT_FALSE(other.find("segmented.selection"));
}

// A segment lightens while the pointer rests on it, as buttons answer a hovering pointer, and
// settles back when the pointer leaves; the others keep their look.
TEST(InteractiveControls, ASegmentLightensUnderTheRestingPointer) {
    auto chosen = std::make_shared<std::string>("a");
    ViewHost host(Rectangle()
                      .fill(host::Rgba::hex(0x40302A))
                      .overlay(SegmentedPicker<std::string>(
                          Binding<std::string>::cell(chosen), {"a", "cc", "ddd"},
                          [](const std::string& s) { return View(Text(s).accessibilityIdentifier(s)); })),
                  {400, 100});
    host.render();
    // The segment's padding beside its text, where only its background shows.
    const auto level = [&](const std::string& id) {
        const Rect text = *host.frameOf(id);
        const auto p =
            host.layer().pixel(static_cast<int>(text.minX() - 4), static_cast<int>(text.center().y));
        return std::max({p.r, p.g, p.b});
    };
    const float resting = level("cc"), other = level("ddd");
    const auto moveTo = [&](Point p) {
        host::PointerEvent e;
        e.phase = host::PointerEvent::Phase::moved;
        e.x = static_cast<float>(p.x);
        e.y = static_cast<float>(p.y);
        host.handle(e);
        host.render();
    };
    moveTo(host.frameOf("cc")->center());
    EXPECT_GT(level("cc"), resting + 0.05f);
    EXPECT_NEAR(level("ddd"), other, 0.01f);
    moveTo({-5, -5});
    EXPECT_NEAR(level("cc"), resting, 0.01f);
}

// Every drawn frame of a picker shows the light fill on the selected segment and on no other,
// from the very first one, whichever segment it opens on: a still window may draw only once.
TEST(InteractiveControls, SegmentedPickerDrawsItsFillFromTheFirstFrame) {
    host::TestMainLoop loop;
    const std::vector<std::string> options{"a", "bbbbbbbb", "cc"};
    for (const std::string& opened : options) {
        SCOPED_TRACE("opened on " + opened);
        auto value = std::make_shared<std::string>(opened);
        ViewHost host(SegmentedPicker<std::string>(
                          Binding<std::string>::cell(value), options,
                          [](const std::string& s) { return View(Text(s).accessibilityIdentifier(s)); }),
                      {400, 100});
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE("frame " + std::to_string(frame));
            host.render();
            for (const std::string& option : options) {
                // Inside the segment's padding, left of its text: the fill or the bare layer.
                const Rect text = *host.frameOf(option);
                const host::Rgba seen =
                    host.layer().pixel(static_cast<int>(text.x - 4), static_cast<int>(text.center().y));
                if (option == opened) {
                    EXPECT_GT(seen.a, 0.7) << option;
                    EXPECT_GT(seen.r, 0.9) << option;
                } else {
                    EXPECT_LT(seen.a, 0.1) << option;
                }
            }
            loop.runUntilIdle();
        }
    }
}

// A sheet shown for an item keeps its content's state while the item keeps its identity; an item
// of another identity is another sheet, whose content starts afresh.
TEST(InteractiveControls, ACardSheetForAnotherItemIsAnotherSheet) {
    host::TestMainLoop loop;
    enum class Page { options, news };
    auto item = std::make_shared<std::optional<Page>>(Page::options);
    const View page = Component("SheetPage", [](Context& ctx) {
        auto taps = ctx.state(0);
        return View(Button(Text(std::to_string(*taps)), [taps] {
                        taps.set(*taps + 1);
                    }).accessibilityIdentifier("taps." + std::to_string(*taps)));
    });
    ViewHost host(cardSheet<Page>(host::ui::Color(host::Rgba::black()),
                                  Binding<std::optional<Page>>::cell(item),
                                  [page](const Page&) { return page; }),
                  {400, 300});
    host.render();
    support::click(host, host.frameOf("taps.0")->center());
    loop.advance(1);
    host.render();
    ASSERT_TRUE(host.frameOf("taps.1"));
    *item = Page::options;
    host.setNeedsLayout();
    host.render();
    EXPECT_TRUE(host.frameOf("taps.1")) << "the same item keeps its sheet";
    *item = Page::news;
    host.setRoot(cardSheet<Page>(host::ui::Color(host::Rgba::black()),
                                 Binding<std::optional<Page>>::cell(item),
                                 [page](const Page&) { return page; }));
    host.render();
    loop.advance(1);
    host.render();
    EXPECT_TRUE(host.frameOf("taps.0")) << "another item's sheet starts afresh";
    EXPECT_FALSE(host.frameOf("taps.1"));
}

// The chosen tab's raised outline and the base line it runs on are drawn in the foreground style
// of the picker's surroundings, not in the chosen caption's black: in a red screen the line under
// the other tabs is red.
TEST(InteractiveControls, TheTabOutlineTakesTheSurroundingsForegroundStyle) {
    const auto caption = [](const std::string& s) {
        return View(Text(s).accessibilityIdentifier("tab." + s));
    };
    const auto content = [](const std::string& s) {
        return View(Text(s));
    };
    ViewHost host(
        TabbedPicker<std::string>({"one", "two"}, caption, content).foregroundColor(host::Rgba{1, 0, 0, 1}),
        {400, 200});
    host.render();
    const auto two = host.frameOf("tab.two");
    ASSERT_TRUE(two);
    // The base line lies 2 points under the tabs, which end 16 points under their caption.
    bool red = false;
    for (int y = static_cast<int>(two->maxY() + 16); y < static_cast<int>(two->maxY() + 22); ++y) {
        const host::Rgba p = host.layer().pixel(static_cast<int>(two->center().x), y);
        red = red || (p.a > 0.3f && p.r > 0.6f && p.g < 0.3f && p.b < 0.3f);
    }
    EXPECT_TRUE(red);
}

// A theme tile is known by its item's identifier: when the items come in another order, each
// picture keeps its own tile (the view of "b" is still the one it was), and a tapped tile writes
// its own item. Items with an identifier of their own are known by it.
TEST(InteractiveControls, AThemeTileIsKnownByItsItemsIdentifier) {
    struct Deck {
        std::string id;
        int shade = 0;
        bool operator==(const Deck&) const = default;
    };
    auto chosen = std::make_shared<Deck>(Deck{"b", 2});
    const auto picker = [&chosen](std::vector<Deck> decks) {
        return ThemePicker<Deck>(Binding<Deck>::cell(chosen), std::move(decks), [](const Deck& deck) {
            return View(host::ui::Color(host::Rgba::white()).accessibilityIdentifier("deck." + deck.id));
        });
    };
    ViewHost host(picker({{"a", 1}, {"b", 2}, {"c", 3}}), {400, 200});
    host.render();
    host::ui::Element* before = host.find("deck.b");
    ASSERT_NE(before, nullptr);
    host.setRoot(picker({{"c", 3}, {"a", 1}, {"b", 2}}));
    host.render();
    EXPECT_EQ(host.find("deck.b"), before);
    support::click(host, host.frameOf("deck.c")->center());
    EXPECT_EQ(chosen->id, "c");
}

} // namespace
} // namespace ui
