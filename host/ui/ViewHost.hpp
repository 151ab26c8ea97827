#pragma once

#include "host/events/InputEvent.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "host/ui/DisplayList.hpp"
#include "host/ui/Element.hpp"
#include "host/ui/SceneViewport.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace host::ui {

// A 3D viewport as laid out in the window: the application renders it under the 2D layer.
struct ViewportPlacement {
    std::shared_ptr<SceneViewport> viewport;
    Rect rect; // window points
};

// A rectangle whose 3D frame the renderer blurs before the 2D layer goes on top (glass panels).
struct GlassRegion {
    Rect rect;  // window points
    Path shape; // window points
    double radius = 20;
    bool operator==(const GlassRegion&) const = default;
};

struct FrameResult {
    std::vector<Rect> redrawn; // window points; empty for an idle frame
    bool didDraw() const { return !redrawn.empty(); }
};

// The root of a view tree in a window. Each frame the application gives it the window's
// events and calls render(): it applies state changes, lays the tree out at the window's size,
// and redraws only the rectangles that changed into its premultiplied ARGB32 layer.
//     host::ui::ViewHost ui(MainMenu(model), {1280, 800}, 2.0);
//     bool taken = ui.handle(event);      // false: give the event to the 3D view under it
//     FrameResult frame = ui.render();    // upload frame.redrawn of ui.layer()
class ViewHost {
public:
    explicit ViewHost(View root, Size windowPoints = {1280, 800}, double pixelScale = 1);
    ~ViewHost();
    ViewHost(const ViewHost&) = delete;
    ViewHost& operator=(const ViewHost&) = delete;

    void setRoot(View root);
    void resize(Size windowPoints, double pixelScale);
    Size size() const { return size_; }
    double pixelScale() const { return pixelScale_; }
    // Adjusts the environment every view starts from (locale, size class, right-to-left...).
    void setEnvironment(std::function<void(EnvironmentValues&)> transform);

    // True when the 2D tree took the event; otherwise it belongs to the 3D view underneath.
    bool handle(const InputEvent& event);
    FrameResult render();
    // The size the root view takes when offered `proposal`, as a window fitted to its content
    // would ask: the tree is built where it was not yet, measured, and neither placed nor drawn.
    Size sizeThatFits(const ProposedSize& proposal);
    // A state change, animation or layout is pending: the next render will draw.
    bool needsFrame() const;

    const ImageSurface& layer() const { return layer_; }
    std::vector<ViewportPlacement> viewports() const { return viewports_; }
    std::vector<GlassRegion> glassRegions() const { return glass_; }
    // A text field has the focus: the application should turn SDL text input on.
    bool wantsTextInput() const;

    // The laid-out frame (window points) of the view with this accessibility identifier.
    std::optional<Rect> frameOf(const std::string& accessibilityIdentifier) const;
    Element* find(const std::string& accessibilityIdentifier) const;
    // The laid-out tree, one element per line: kind, identifier, frame.
    std::string dumpTree() const;
    const std::vector<DisplayItem>& displayList() const { return items_; }

    // For elements.
    void invalidate(Element* element, const Transaction& transaction);
    void setNeedsLayout() { needsLayout_ = true; }
    // The next render draws the whole layer again (after the layer's pixels were lost).
    void setNeedsFullRedraw() { fullRedraw_ = true; }
    void setNeedsDraw() { needsDraw_ = true; }
    const Transaction& updateTransaction() const { return updateTransaction_; }
    std::uint64_t layoutPass() const { return layoutPass_; }
    void elementInserted(Element* element);
    void elementRemoved(Element* element);
    void elementDestroyed(Element* element);
    void addViewport(std::shared_ptr<SceneViewport> viewport, const Rect& rect);
    void addGlass(const GlassRegion& region) { glass_.push_back(region); }
    void markAnimating() { animating_ = true; }
    Element* focused() const { return focused_; }
    // The click count of the press being handled (2 for a double click).
    int lastClickCount() const { return lastClickCount_; }
    // Makes the rest of this update animate as `transaction` says (an animation(_:value:) modifier).
    void overrideTransaction(const Transaction& transaction) { updateTransaction_ = transaction; }
    // Elements told after every layout (preference readers).
    void watchUpdates(Element* element) { updateWatchers_.insert(element); }
    void setFocus(Element* element);

    // Presentations over the root (sheets, covers, overlay layers), in order of presentation.
    struct Presentation {
        const void* owner;
        View view;
        std::function<void()> dismiss;
        bool active = true;
    };
    // Shows or updates (a presentation) or hides (nothing) what `owner` presents; hiding plays
    // the presentation's removal transitions.
    void setPresentation(const void* owner, std::optional<Presentation> presentation);
    // The owner is gone: its presentation leaves at once.
    void removePresentation(const void* owner);
    const Presentation* presentation(const void* owner) const;

private:
    void update();
    void layout();
    void drawChanges(FrameResult& result);
    bool handlePointer(const PointerEvent& event);
    bool handleKey(const KeyEvent& event);
    void collectFocusable(Element* element, std::vector<Element*>& out) const;
    EnvironmentPtr rootEnvironment() const;
    View rootView() const;

    View root_;
    std::unique_ptr<Element> rootElement_;
    Size size_;
    double pixelScale_;
    std::function<void(EnvironmentValues&)> environmentTransform_;
    ImageSurface layer_;
    std::vector<DisplayItem> items_;
    bool needsBuild_ = true;
    bool needsLayout_ = true;
    bool needsDraw_ = true;
    bool fullRedraw_ = true;
    bool animating_ = false;
    std::set<Element*> dirty_;
    std::set<Element*> roundDirty_; // the round of rebuilds in progress
    Transaction pendingTransaction_;
    Transaction updateTransaction_;
    std::uint64_t layoutPass_ = 0;
    std::vector<Element*> appeared_;
    std::vector<ViewportPlacement> viewports_;
    std::vector<GlassRegion> glass_;
    std::vector<Presentation> presentations_;

    // Pointer tracking.
    struct Tracking {
        std::vector<Element*> path;
        Point start;
        Point last;
        double lastTime = 0;
        Point velocity;
        Element* drag = nullptr;
        Element* pressed = nullptr;
    };
    std::optional<Tracking> tracking_;
    std::vector<Element*> hovered_;
    Element* focused_ = nullptr;
    int lastClickCount_ = 1;
    std::set<Element*> updateWatchers_;
};

// Renders a view off-screen at `size` points and `pixelScale`, for tests, 3D labels and
// pictures of screens.
ImageSurface renderToImage(const View& view, Size size, double pixelScale = 1,
                           std::function<void(EnvironmentValues&)> environment = nullptr);

} // namespace host::ui
