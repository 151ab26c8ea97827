#pragma once

#include "host/ui/Shape.hpp"
#include "host/ui/View.hpp"

#include <functional>

namespace ui {

// The basic card: a dark rounded slab with a warm glow, at most 700 wide and at least 200 high,
// holding `content` in the body text style with secondary buttons and tick toggles. With
// `didPressClose`, a round back button straddles its top-left corner.
//     ClearPanel(VStack({QFText(title), Button(QFText(ok), done)}), [] { close(); })
host::ui::View ClearPanel(host::ui::View content, std::function<void()> didPressClose = nullptr);

// A clear panel centred over a black dimming layer that covers the window (a short modal
// dialog). A close action is forwarded to the clear panel, which then shows its back button.
host::ui::View Panel(host::ui::View content, std::function<void()> didPressClose = nullptr);

// A sheet rising from the bottom edge: rounded upper corners, the title picture on decorative
// lines, and with `didPressDismiss` a chevron at the left that calls it. It shares the height with
// the space above it; with `fitsContent` it rises only as far as its content needs (for a short
// content that must not scroll out of sight).
host::ui::View BottomPanel(host::ui::View titleIcon, host::ui::View content,
                           std::function<void()> didPressDismiss = nullptr, bool fitsContent = false);

// The bottom panel asking whether to forfeit the running game: cancel on the left, forfeit on
// the right.
host::ui::View ForfeitPanel(host::ui::View titleImage, std::function<void()> confirm,
                            std::function<void()> cancel);

// A single line along the bottom (top) edge of the frame; stroke it to draw a rule.
host::ui::Shape BottomBorderShape();
host::ui::Shape TopBorderShape();

// A see-through blur of whatever lies behind `view` (the 3D table), with a faint white wash.
host::ui::View glassBackground(const host::ui::View& view);

} // namespace ui
