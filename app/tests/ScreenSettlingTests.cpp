// When a picture of the screen may be taken: what counts as motion on a screen, and how long
// the screen must be still.
#include "app/ScreenSettling.hpp"

#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace app {
namespace {

using host::ui::View;

// One screen and the motion expected of it. The rows fill the fields by position, so their order
// matters: "{}, true" sets loading, while "redrawn, false, true" sets layerChanging. A row that
// stops early expects a still screen.
struct ScreenCase {
    const char* name;
    View tree;
    FrameChanges changes;
    bool loading = false;
    bool layerChanging = false;
    bool viewsMoving = false;
};

// A frame of a screen that has views. For `due`, 0.0 means at once, host::notDue means no further
// frame is wanted, and std::nullopt means the views cannot tell; only in that last case do the
// rows let `changed` decide.
FrameChanges views(host::FrameDue due, bool changed) {
    FrameChanges changes;
    changes.hasViews = true;
    changes.viewsDue = due;
    changes.viewsChanged = changed;
    return changes;
}

View plain() {
    return host::ui::Color(host::Rgba::hex(0x604020));
}

// The plain colour always goes in first, so loader() with no argument still has something to draw.
// The identifier on the stack is what the rows turn on: "loader" counts as loading, unless
// "loader.cannotOpen" is found inside.
View loader(std::vector<View> inside = {}) {
    inside.insert(inside.begin(), plain());
    return host::ui::ZStack(std::move(inside)).accessibilityIdentifier("loader");
}

TEST(ScreenSettling, LoadingScreensChangingLayersAndMovingViewsKeepTheScreenUnsettled) {
    FrameChanges redrawn;
    redrawn.layerRedrawn = true;
    // Only the due time is set, not hasViews, so a wish for frames at once must not count as
    // moving views.
    FrameChanges dueWithoutViews;
    dueWithoutViews.viewsDue = 0.0;
    const std::vector<ScreenCase> cases{
        {"a still screen without views", plain(), {}},
        {"the loader over a table on its way", loader(), {}, true},
        {"the loader saying the table cannot open",
         loader({host::ui::Text("Cannot open").accessibilityIdentifier("loader.cannotOpen")}),
         {}},
        {"the curtain before the loader", plain().accessibilityIdentifier("loader.curtain"), {}, true},
        {"a layer redrawn by what a job brought", plain(), redrawn, false, true},
        {"a table fading in, due every frame", plain(), views(0.0, true), false, false, true},
        {"a table due again only at a caret's blink", plain(), views(0.5, true)},
        {"a table waiting for nothing", plain(), views(host::notDue, false)},
        {"a table that cannot tell, changing", plain(), views(std::nullopt, true), false, false, true},
        {"a table that cannot tell, unchanged", plain(), views(std::nullopt, false)},
        {"no views, though something asked for frames", plain(), dueWithoutViews},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host::ui::ViewHost ui(c.tree, {320, 240});
        // An undrawn tree counts as a changing layer, so without this the still rows would fail.
        ui.render();
        const FrameStillness frame = stillnessOf(ui, c.changes, true);
        EXPECT_FALSE(frame.firstScreenMissing);
        EXPECT_EQ(frame.loading, c.loading);
        EXPECT_EQ(frame.layerChanging, c.layerChanging);
        EXPECT_EQ(frame.viewsMoving, c.viewsMoving);
        // The text must be empty exactly when no flag is expected, so a reason can neither be left
        // out nor made up.
        EXPECT_EQ(frame.reasons().empty(), !c.loading && !c.layerChanging && !c.viewsMoving)
            << frame.reasons();
    }
}

TEST(ScreenSettling, ATreeNotYetDrawnAndAMissingFirstScreenAreMotion) {
    // There is no render() before the question here: with empty changes, the undrawn tree alone
    // has to make layerChanging true.
    host::ui::ViewHost ui(plain(), {320, 240});
    const FrameStillness frame = stillnessOf(ui, {}, false);
    EXPECT_TRUE(frame.layerChanging);
    EXPECT_TRUE(frame.firstScreenMissing);
    EXPECT_NE(frame.reasons().find("first screen"), std::string::npos) << frame.reasons();
}

// One call to the watch: a time in seconds, and still unless told otherwise.
struct Frame {
    double at;
    bool moving = false;
};

struct SettleCase {
    const char* name;
    std::vector<Frame> frames;
    // The time of the frame after which the screen counts as settled; none: it never does.
    std::optional<double> settledAt;
};

TEST(ScreenSettling, TheScreenSettlesAfterEnoughStillTimeAndFrames) {
    // Still for half a second, over at least five frames.
    const std::vector<SettleCase> cases{
        {"fast still frames", {{0.0}, {0.1}, {0.2}, {0.3}, {0.4}, {0.5}, {0.6}}, 0.5},
        {"a slow machine's few frames wait for the fifth", {{0.0}, {0.4}, {0.8}, {1.2}, {1.6}, {2.0}}, 1.6},
        {"many frames in less than the still time",
         {{0.0}, {0.05}, {0.1}, {0.15}, {0.2}, {0.25}},
         std::nullopt},
        {"a motion starts the wait again",
         {{0.0}, {0.1}, {0.2}, {0.3}, {0.4}, {0.45, true}, {0.5}, {0.6}, {0.7}, {0.8}, {0.9}, {1.0}},
         1.0},
        {"moving to the end",
         {{0.0, true}, {0.5, true}, {1.0, true}, {1.5, true}, {2.0, true}, {2.5, true}},
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The watch carries time and frame count from call to call, so each row needs a fresh one.
        SettleWatch watch(0.5, 5);
        std::optional<double> settledAt;
        for (const auto& frame : c.frames) {
            FrameStillness stillness;
            stillness.viewsMoving = frame.moving;
            // Stopping at the first yes keeps the earliest time; running on would let later frames
            // overwrite it.
            if (watch.settledAfter(stillness, frame.at)) {
                settledAt = frame.at;
                break;
            }
        }
        // Exact comparison is fine for these doubles: the time is copied from the row, never
        // computed.
        EXPECT_EQ(settledAt, c.settledAt);
    }
}

TEST(ScreenSettling, TheLastMotionIsToldForAScreenThatNeverSettles) {
    SettleWatch watch(0.5, 5);
    EXPECT_EQ(watch.lastMotion(), "");
    FrameStillness loading;
    loading.loading = true;
    loading.layerChanging = true;
    EXPECT_FALSE(watch.settledAfter(loading, 0));
    EXPECT_EQ(watch.lastMotion(), "a loading screen is up, the interface changes");
    // An empty FrameStillness is a still frame. It must not wipe the reasons kept from the last
    // moving one, which are what can be told when the wait is given up.
    EXPECT_FALSE(watch.settledAfter({}, 0.1));
    EXPECT_EQ(watch.lastMotion(), "a loading screen is up, the interface changes") << "kept while still";
}

} // namespace
} // namespace app
