#pragma once

#include "host/events/InputEvent.hpp"
#include "host/ui/Animation.hpp"
#include "host/ui/DisplayList.hpp"
#include "host/ui/Environment.hpp"
#include "host/ui/View.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace host::ui {

class ViewHost;

// What drawing sees: the list being built and the animation clock.
struct DrawContext {
    DisplayListBuilder& list;
    double now;
    std::vector<Element*> finishedRemovals{};
};

// The retained node of one view. The framework keeps one Element per view identity across
// rebuilds, so state, animations and measurements survive while the description changes.
// Subclasses implement one kind of view; users never see them.
class Element {
public:
    virtual ~Element();

    ViewHost* host() const { return host_; }
    Element* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Element>>& children() const { return children_; }
    const std::shared_ptr<const ViewSpec>& spec() const { return spec_; }
    const ViewTraits& traits() const { return traits_; }
    const EnvironmentValues& environment() const { return *env_; }
    const EnvironmentPtr& environmentPtr() const { return env_; }
    bool isRemoving() const { return removing_; }

    // (Re)builds from a view: stores it and calls rebuild().
    void build(const View& view, const EnvironmentPtr& env, ViewHost* host, Element* parent);
    // Reads spec() and reconciles the children.
    virtual void rebuild() {}

    // Layout: the size for a proposal (cached for one layout pass), then the final rectangle.
    Size measure(const ProposedSize& proposal);
    void place(const Rect& rect);
    const Rect& frame() const { return frame_; }
    Rect presentedFrame(double now) const { return presentedFrame_.presented(now); }
    virtual std::optional<double> baseline(bool first, Size size);
    virtual bool isSpacer(double* minLength) const {
        (void)minLength;
        return false;
    }

    // Drawing with the insertion/removal transition applied.
    void drawElement(DrawContext& ctx);
    virtual void draw(DrawContext& ctx) { drawChildren(ctx); }

    // Appends this element and the descendants under `p` (window points), innermost first.
    // False when nothing here takes the point.
    virtual bool hitTest(Point p, double now, std::vector<Element*>& path);
    virtual bool containsContent(Point p, double now) const {
        (void)p;
        (void)now;
        return false;
    }

    // Input capabilities, asked along the hit path from the innermost element outwards.
    virtual bool handlesTap() const { return false; }
    virtual void tap() {}
    virtual void setPressed(bool pressed) { (void)pressed; }
    virtual DragGesture* dragGesture() { return nullptr; }
    virtual bool scroll(const ScrollEvent& event) {
        (void)event;
        return false;
    }
    virtual bool handlesHover() const { return false; }
    virtual void hover(bool inside) { (void)inside; }
    virtual bool isFocusable() const { return false; }
    virtual bool activate() { return false; } // Enter or Space while focused
    virtual bool isDefaultAction() const { return false; }
    virtual bool key(const KeyEvent& event) {
        (void)event;
        return false;
    }
    virtual bool text(const TextEvent& event) {
        (void)event;
        return false;
    }
    virtual bool exitCommand() { return false; } // Escape
    virtual bool wantsTextInput() const { return false; }

    // Life cycle, called by the host after the build that inserted or removed the element.
    virtual void didAppear() {}
    virtual void willDisappear() {}
    // After each build of this element (changes seen, preferences collected).
    virtual void didUpdate() {}

    // Starts the removal transition; false when the element can go at once.
    bool beginRemoval(const Transaction& transaction, double now);
    bool isAnimating(double now) const;
    void markNeedsRebuild();

protected:
    Element() = default;
    template <class S> const S& specAs() const { return static_cast<const S&>(*spec_); }
    // The transaction of the update in progress: the host's, else the current one.
    const Transaction& updateTransaction() const;

    // Matches `views` against the current children by kind and identity: kept children are
    // rebuilt, new ones made, missing ones removed (with their transition when animated).
    void reconcile(const std::vector<View>& views, const EnvironmentPtr& childEnv);
    void reconcile(const View& view, const EnvironmentPtr& childEnv) {
        reconcile(std::vector<View>{view}, childEnv);
    }
    // Children taking part in layout (not those leaving).
    std::vector<Element*> layoutChildren() const;
    Element* onlyChild() const;

    virtual Size sizeThatFits(const ProposedSize& proposal);
    virtual void placeChildren(const Rect& rect);
    void drawChildren(DrawContext& ctx);
    // Layout children and those leaving, in drawing order (by z-index, then position).
    std::vector<Element*> drawingOrder() const;

    std::vector<std::unique_ptr<Element>> children_;

private:
    friend class ViewHost;
    ViewHost* host_ = nullptr;
    Element* parent_ = nullptr;
    std::shared_ptr<const ViewSpec> spec_;
    ViewTraits traits_;
    EnvironmentPtr env_;
    Rect frame_;
    Animated<Rect> presentedFrame_;
    bool placedOnce_ = false;
    Animated<double> presence_{1};
    bool removing_ = false;
    bool inserting_ = false;
    Rect transitionContainer_;
    std::string key_;
    struct Measured {
        ProposedSize proposal;
        Size size;
    };
    std::vector<Measured> measured_;
    std::uint64_t measuredPass_ = 0;
};

// Flattens groups and drops empty views, giving every view an identity among its siblings.
std::vector<View> flattenViews(const std::vector<View>& views);

} // namespace host::ui
