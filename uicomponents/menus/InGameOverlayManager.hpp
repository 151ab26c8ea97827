#pragma once

#include "host/ui/Views.hpp"

#include <functional>

namespace ui {

// The room the game's sheet leaves free at the bottom of the window: `use` so many points, or
// `ignore` the bar and take the whole height.
struct SafeAreaValue {
    enum class Kind { use, ignore };
    Kind kind = Kind::use;
    double value = 0;

    static SafeAreaValue use(double points) { return {Kind::use, points}; }
    static SafeAreaValue ignore() { return {Kind::ignore, 0}; }
    // The bottom padding this value asks of the sheet.
    double bottomPadding() const { return kind == Kind::use ? value : 0; }
    bool operator==(const SafeAreaValue& other) const {
        return kind == other.kind && (kind == Kind::ignore || value == other.value);
    }
};

// What views in the in-game overlay report to the manager above them. `ignore` wins over any
// `use` and the largest `use` wins among them; the highest layer order wins; one `true` hides
// the sheet.
const host::ui::PreferenceKey<SafeAreaValue>& customBottomSafeAreaKey();
const host::ui::PreferenceKey<double>& customLayerOrderKey();
const host::ui::PreferenceKey<bool>& hideViewPortKey();

// The bottom bar asks the sheet to end `points` above the window's bottom edge.
host::ui::View useCustomBottomSafeArea(const host::ui::View& view, double points);
// A full-screen game screen takes the whole height...
host::ui::View ignoreCustomBottomSafeArea(const host::ui::View& view);
// ...and lies over the in-game controls.
host::ui::View raiseOverlayLayerOrder(const host::ui::View& view);
// While this view is up (the confirmation to go home) the sheet is taken out of the tree.
// Report it only from outside the sheet: from inside it would vanish with what it hides.
host::ui::View hideViewPort(const host::ui::View& view);

// The two layers over a running match: the game's sheet (`viewPort`, its own screens) and the
// in-game controls (`inGameView`, the button bar and the notices), stacked in that order. What
// the views inside report decides the sheet's bottom room, which layer is on top and whether
// the sheet is shown; each change lands a turn later, animated. The sheet appears with the
// first report, so a new manager shows only the controls for one turn.
host::ui::View InGameOverlayManager(std::function<host::ui::View()> inGameView,
                                    std::function<host::ui::View()> viewPort);

} // namespace ui
