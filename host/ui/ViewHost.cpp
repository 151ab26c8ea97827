/*
 * Keeps a tree of elements up to date for one window and paints it into an image layer. render()
 * runs three stages in order: update() rebuilds dirty elements until state settles, layout()
 * measures and places the tree, and drawChanges() makes a new display list and replays only the
 * regions that differ from the last one. Requests between frames mostly set flags or add to
 * dirty_, so many of them share one pass. Several members hold raw element pointers, and
 * elementDestroyed() has to purge an element from them.
 */
#include "host/ui/ViewHost.hpp"

#include "host/graphics/GradientRasters.hpp"
#include "host/ui/CatalogImagesDrawn.hpp"
#include "host/ui/Component.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace host::ui {

namespace {

// A child of the window is offered the window and centred in it.
Rect centered(Element* child, const Rect& window) {
    // In an 800 by 600 window at the origin, a 200 by 100 child lands at (300, 250). A child 1000
    // wide gets x = -100 and overhangs both sides equally.
    Size s = child->measure(ProposedSize::of(window.size()));
    return {window.midX() - s.width / 2, window.midY() - s.height / 2, s.width, s.height};
}

// The window's root: the application's view, then each presentation above it.
class RootElement final : public Element {
public:
    std::vector<View> views;
    // update() refills views before this runs, so the reconciliation sees the current list of
    // presentations.
    void rebuild() override { reconcile(views, environmentPtr()); }
    void placeChildren(const Rect& rect) override {
        for (Element* c : layoutChildren()) {
            c->place(centered(c, rect));
        }
    }
};

struct RootSpec final : ViewSpec {
    // The ViewHost constructor creates the root element itself and update() hands it this spec, so
    // there is nothing to make here.
    std::unique_ptr<Element> makeElement() const override { return nullptr; }
};

// Holds one presentation's views at the window's root.
class PresentationSlotElement final : public Element {
public:
    const void* owner() const;
    void rebuild() override;
    void placeChildren(const Rect& rect) override {
        for (Element* c : layoutChildren()) {
            c->place(centered(c, rect));
        }
    }
};

struct PresentationSlotSpec final : ViewSpec {
    const void* owner = nullptr;
    std::unique_ptr<Element> makeElement() const override {
        return std::make_unique<PresentationSlotElement>();
    }
};

// Defined after PresentationSlotSpec because specAs needs the complete type, while that spec in
// turn needs the element class.
const void* PresentationSlotElement::owner() const {
    return specAs<PresentationSlotSpec>().owner;
}

// Looks its presentation up by owner on each rebuild instead of storing a pointer, which would
// dangle when presentations_ grows or shrinks. An inactive presentation reconciles to an empty
// View while the slot itself stays, which leaves its old content a parent to leave from.
void PresentationSlotElement::rebuild() {
    const ViewHost::Presentation* p = host() ? host()->presentation(owner()) : nullptr;
    reconcile(p && p->active ? p->view : View(), environmentPtr());
}

View slotView(const void* owner) {
    auto spec = std::make_shared<PresentationSlotSpec>();
    spec->owner = owner;
    // The owner's address serves as the identity, so a slot keeps its element when other
    // presentations come or go. handleKey() builds the same string to find the slot, so the two
    // must stay alike.
    return View(spec).id(std::to_string(reinterpret_cast<std::uintptr_t>(owner)));
}

// Starts at the parent, so an element is not its own ancestor. update() relies on that: it tests
// each element against a set that contains the element itself.
bool isAncestor(const Element* maybeAncestor, const Element* element) {
    for (const Element* e = element->parent(); e; e = e->parent()) {
        if (e == maybeAncestor) {
            return true;
        }
    }
    return false;
}

// Visits a parent before its children. The visitor must not add or remove children, since the loop
// is iterating over them.
void forEachElement(Element* e, const std::function<void(Element*)>& visit) {
    visit(e);
    for (const auto& c : e->children()) {
        forEachElement(c.get(), visit);
    }
}

} // namespace

void detail::ComponentLink::invalidate(const Transaction& transaction) const {
    if (element && element->host()) {
        element->host()->invalidate(element, transaction);
    }
}

ViewHost::ViewHost(View root, Size windowPoints, double pixelScale)
    : root_(std::move(root)), rootElement_(std::make_unique<RootElement>()) {
    resize(windowPoints, pixelScale);
}

ViewHost::~ViewHost() {
    // Elements tell the host they go away: let them find it no more.
    std::function<void(Element*)> detach = [&](Element* e) {
        e->host_ = nullptr;
        for (const auto& c : e->children()) {
            detach(c.get());
        }
    };
    // Members are destroyed in reverse order of declaration, so the sets and vectors that
    // elementDestroyed() edits die before rootElement_. An element still able to reach the host
    // would touch them after their end.
    detach(rootElement_.get());
}

void ViewHost::setRoot(View root) {
    root_ = std::move(root);
    needsBuild_ = true;
}

void ViewHost::resize(Size windowPoints, double pixelScale) {
    // Written as a negated comparison so that NaN is caught along with zero and negative scales.
    if (!(pixelScale > 0) || !std::isfinite(pixelScale)) {
        pixelScale = 1;
    }
    windowPoints.width = std::max(1.0, std::isfinite(windowPoints.width) ? windowPoints.width : 1.0);
    windowPoints.height = std::max(1.0, std::isfinite(windowPoints.height) ? windowPoints.height : 1.0);
    // An unchanged size keeps the layer and its pixels. Going on would allocate a blank surface
    // and force a full redraw.
    if (windowPoints == size_ && pixelScale == pixelScale_ && layer_.isValid()) {
        return;
    }
    size_ = windowPoints;
    pixelScale_ = pixelScale;
    // Rounded up so that a fractional last pixel still has room: 333 points at scale 1.5 are 499.5
    // pixels, giving a layer 500 wide.
    layer_ = ImageSurface(static_cast<int>(std::ceil(size_.width * pixelScale_)),
                          static_cast<int>(std::ceil(size_.height * pixelScale_)));
    needsBuild_ = true; // the environment (size class, orientation) follows the window
    fullRedraw_ = true;
}

void ViewHost::setEnvironment(std::function<void(EnvironmentValues&)> transform) {
    environmentTransform_ = std::move(transform);
    needsBuild_ = true;
}

EnvironmentPtr ViewHost::rootEnvironment() const {
    auto env = std::make_shared<EnvironmentValues>();
    env->windowSize = size_;
    env->pixelScale = pixelScale_;
    // A square window counts as landscape. The class limits are exclusive: a width of 599 is
    // compact and 600 is regular.
    env->orientation = size_.width >= size_.height ? Orientation::landscape : Orientation::portrait;
    env->horizontalSizeClass = size_.width < 600 ? SizeClass::compact : SizeClass::regular;
    env->verticalSizeClass = size_.height < 500 ? SizeClass::compact : SizeClass::regular;
    // Runs last, so the application can override the values derived from the window.
    if (environmentTransform_) {
        environmentTransform_(*env);
    }
    return env;
}

void ViewHost::invalidate(Element* element, const Transaction& transaction) {
    dirty_.insert(element);
    // A plain transaction does not replace a pending one, so an ordinary state change cannot
    // cancel an animation asked for in the same frame. Between two that do carry settings, the
    // later wins for the whole update.
    if (transaction.animation || transaction.disablesAnimations) {
        pendingTransaction_ = transaction;
    }
}

void ViewHost::setPresentation(const void* owner, std::optional<Presentation> presentation) {
    auto it = std::find_if(presentations_.begin(), presentations_.end(),
                           [owner](const Presentation& p) { return p.owner == owner; });
    if (it == presentations_.end()) {
        if (!presentation) {
            return;
        }
        // Later lookups compare the owner stored in the value, so it has to equal the `owner`
        // argument.
        presentations_.push_back(std::move(*presentation));
        dirty_.insert(rootElement_.get()); // a new slot at the root
        return;
    }
    if (presentation) {
        // A presentation shown again after being hidden reuses its entry, and so keeps its old
        // place in the stacking order.
        it->view = presentation->view;
        it->dismiss = presentation->dismiss;
        it->active = true;
    } else {
        if (!it->active) {
            return;
        }
        // The entry is kept, not erased: erasing it would drop the slot from the root's views on
        // the next root rebuild.
        it->active = false;
        it->view = View();
    }
    for (const auto& c : rootElement_->children()) {
        if (auto* slot = dynamic_cast<PresentationSlotElement*>(c.get()); slot && slot->owner() == owner) {
            dirty_.insert(slot);
        }
    }
}

void ViewHost::removePresentation(const void* owner) {
    auto it = std::find_if(presentations_.begin(), presentations_.end(),
                           [owner](const Presentation& p) { return p.owner == owner; });
    if (it != presentations_.end()) {
        presentations_.erase(it);
        // The root's next rebuild no longer lists a slot for this owner.
        dirty_.insert(rootElement_.get());
    }
}

// The pointer goes into a vector, so it holds only until a presentation is next added or removed.
const ViewHost::Presentation* ViewHost::presentation(const void* owner) const {
    for (const Presentation& p : presentations_) {
        if (p.owner == owner) {
            return &p;
        }
    }
    return nullptr;
}

void ViewHost::elementInserted(Element* element) {
    // Each element is inserted by its parent's reconciliation, so its descendants come on their own.
    appeared_.push_back(element);
}

void ViewHost::elementRemoved(Element* element) {
    forEachElement(element, [this](Element* e) {
        // Without this, an element removed before its turn would get didAppear() after
        // willDisappear().
        appeared_.erase(std::remove(appeared_.begin(), appeared_.end(), e), appeared_.end());
        e->willDisappear();
    });
}

void ViewHost::elementDestroyed(Element* element) {
    dirty_.erase(element);
    // An element rebuilt earlier in this round can destroy others still waiting in it.
    roundDirty_.erase(element);
    updateWatchers_.erase(element);
    appeared_.erase(std::remove(appeared_.begin(), appeared_.end(), element), appeared_.end());
    hovered_.erase(std::remove(hovered_.begin(), hovered_.end(), element), hovered_.end());
    // Cleared directly, because setFocus() would mark the dying element for a rebuild.
    if (focused_ == element) {
        focused_ = nullptr;
    }
    if (tracking_) {
        auto& path = tracking_->path;
        path.erase(std::remove(path.begin(), path.end(), element), path.end());
        if (tracking_->drag == element) {
            tracking_->drag = nullptr;
        }
        if (tracking_->pressed == element) {
            tracking_->pressed = nullptr;
        }
    }
}

void ViewHost::addViewport(std::shared_ptr<SceneViewport> viewport, const Rect& rect) {
    viewports_.push_back({std::move(viewport), rect});
}

void ViewHost::setFocus(Element* element) {
    if (focused_ == element) {
        return;
    }
    Element* old = focused_;
    // Set before either element is marked, so both rebuild against the new focus.
    focused_ = element;
    if (old) {
        old->markNeedsRebuild();
    }
    if (element) {
        element->markNeedsRebuild();
    }
}

View ViewHost::rootView() const {
    return View(std::make_shared<RootSpec>());
}

void ViewHost::update() {
    auto* root = static_cast<RootElement*>(rootElement_.get());
    // Needed again whenever the root rebuilds in a later round, since presentations_ may have
    // changed since the first call.
    auto rootViews = [&] {
        root->views.clear();
        root->views.push_back(root_.id("root"));
        for (const Presentation& p : presentations_) {
            root->views.push_back(slotView(p.owner));
        }
    };
    rootViews();
    if (needsBuild_) {
        needsBuild_ = false;
        // The build starts at the root and replaces the marks made so far. Marks made during the
        // build land in dirty_ and are settled by the loop below.
        dirty_.clear();
        rootElement_->build(rootView(), rootEnvironment(), this, nullptr);
    }
    // Rebuilding can change more state (on-change actions, appearing views): settle it.
    for (int round = 0; round < 16 && (!dirty_.empty() || !appeared_.empty()); ++round) {
        // Moved aside so that invalidations made during this round wait for the next one. The
        // clear() follows because a moved-from set has no guaranteed content.
        roundDirty_ = std::move(dirty_);
        dirty_.clear();
        // A copy to iterate over, because elementDestroyed() erases from roundDirty_ while the
        // loop runs. The count() check must come before the pointer is used.
        const std::vector<Element*> order(roundDirty_.begin(), roundDirty_.end());
        for (Element* e : order) {
            if (!roundDirty_.count(e)) {
                continue; // destroyed by an earlier rebuild of this round
            }
            // If a parent and its child are both dirty, only the parent is rebuilt here and the
            // child is left to it. Elements already handled stay in roundDirty_, so the set's
            // pointer order does not affect the outcome.
            bool coveredByAncestor = std::any_of(roundDirty_.begin(), roundDirty_.end(),
                                                 [e](const Element* other) { return isAncestor(other, e); });
            if (coveredByAncestor) {
                continue;
            }
            if (e == rootElement_.get()) {
                rootViews();
            }
            e->rebuild();
            e->didUpdate();
        }
        roundDirty_.clear();
        // Taken out first, since didAppear() can lead to further insertions, which then belong to
        // the next round.
        std::vector<Element*> appeared = std::move(appeared_);
        appeared_.clear();
        for (Element* e : appeared) {
            e->didAppear();
        }
    }
    needsLayout_ = true;
}

void ViewHost::layout() {
    ++layoutPass_;
    rootElement_->measure(ProposedSize::of(size_));
    rootElement_->place(Rect::fromSize(size_));
    // Watchers (preference readers) look once the tree is placed: a value that reports a frame
    // is only true then. Before the first layout every frame is empty, and a reader told then
    // would hand on an empty frame for the next build to draw with.
    for (Element* e : std::vector<Element*>(updateWatchers_.begin(), updateWatchers_.end())) {
        if (updateWatchers_.count(e)) {
            e->didUpdate();
        }
    }
}

FrameResult ViewHost::render() {
    FrameResult result;
    if (needsBuild_ || !dirty_.empty() || !appeared_.empty()) {
        // The pending transaction becomes current for update() and layout(), then is cleared
        // before drawing, so it does not leak into a later frame.
        updateTransaction_ = pendingTransaction_;
        pendingTransaction_ = {};
        update();
    }
    if (needsLayout_) {
        // Cleared before the call, so a layout request made during layout() survives for the next
        // frame.
        needsLayout_ = false;
        layout();
        needsDraw_ = true;
    }
    updateTransaction_ = {};
    if (needsDraw_ || animating_ || fullRedraw_) {
        drawChanges(result);
    }
    return result;
}

Size ViewHost::sizeThatFits(const ProposedSize& proposal) {
    if (needsBuild_ || !dirty_.empty() || !appeared_.empty()) {
        updateTransaction_ = pendingTransaction_;
        pendingTransaction_ = {};
        update();
        updateTransaction_ = {};
    }
    const auto& children = rootElement_->children();
    // The first child is the application's view, and presentations come after it, so they do not
    // affect the size. needsLayout_ stays set after an update here, which makes the next render
    // place the tree.
    return children.empty() ? Size{} : children.front()->measure(proposal);
}

bool ViewHost::needsFrame() const {
    return needsBuild_ || !dirty_.empty() || !appeared_.empty() || needsLayout_ || needsDraw_ || animating_ ||
           fullRedraw_;
}

void ViewHost::drawChanges(FrameResult& result) {
    // Reset before drawing, because elements raise them again while drawing, through
    // markAnimating() for one. The viewports and glass regions are likewise collected afresh on
    // each draw.
    needsDraw_ = false;
    animating_ = false;
    viewports_.clear();
    glass_.clear();
    DisplayListBuilder builder;
    DrawContext ctx{builder, animationClock()};
    rootElement_->drawElement(ctx);
    std::vector<DisplayItem> items = builder.take();
    Rect window = Rect::fromSize(size_);
    // A full redraw skips the comparison: the layer's pixels are new or lost, so a matching
    // display list proves nothing about them.
    std::vector<Rect> regions = fullRedraw_ ? std::vector<Rect>{window} : changedRegions(items_, items);
    fullRedraw_ = false;
    items_ = std::move(items);
    noteCatalogImagesDrawn(); // pictures no screen draws any more can go
    if (!regions.empty() && layer_.isValid()) {
        Canvas canvas(layer_, pixelScale_);
        for (Rect r : regions) {
            r = r.intersected(window);
            if (r.isEmpty()) {
                continue;
            }
            // Whole device pixels, so that clipped edges leave no seams.
            Rect device{r.x * pixelScale_, r.y * pixelScale_, r.width * pixelScale_, r.height * pixelScale_};
            // Whole points are not enough at fractional scales: x = 1 at scale 1.5 is device pixel
            // 1.5. The snapped rectangle is converted back to points and is also the one reported,
            // so the caller uploads what was painted.
            device = device.integral();
            r = {device.x / pixelScale_, device.y / pixelScale_, device.width / pixelScale_,
                 device.height / pixelScale_};
            replay(items_, canvas, r);
            result.redrawn.push_back(r);
        }
    }
    host::noteGradientRastersDrawPass(); // backdrops of screens no longer shown can go
    // Views whose removal transition ended leave the tree now.
    for (Element* e : ctx.finishedRemovals) {
        Element* parent = e->parent();
        if (!parent) {
            continue;
        }
        auto& siblings = parent->children_;
        siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                      [e](const std::unique_ptr<Element>& c) { return c.get() == e; }),
                       siblings.end());
        needsDraw_ = true;
    }
}

bool ViewHost::wantsTextInput() const {
    return focused_ && focused_->wantsTextInput();
}

Element* ViewHost::find(const std::string& identifier) const {
    Element* found = nullptr;
    forEachElement(rootElement_.get(), [&](Element* e) {
        // Leaving views are passed over, so a view on its way out does not hide its replacement
        // with the same identifier. Otherwise the first match in tree order wins.
        if (!found && !e->isRemoving() && e->traits().accessibilityIdentifier == identifier) {
            found = e;
        }
    });
    return found;
}

std::optional<Rect> ViewHost::frameOf(const std::string& identifier) const {
    Element* e = find(identifier);
    if (!e) {
        return std::nullopt;
    }
    // This is the frame from the last layout, so changes made since the last render() do not show
    // in it.
    return e->frame();
}

std::string ViewHost::dumpTree() const {
    std::ostringstream out;
    std::function<void(const Element*, int)> dump = [&](const Element* e, int depth) {
        out << std::string(static_cast<std::size_t>(depth) * 2, ' ')
            << (e->spec() ? e->spec()->kind() : "root");
        if (!e->traits().accessibilityIdentifier.empty()) {
            out << " '" << e->traits().accessibilityIdentifier << "'";
        }
        const Rect& f = e->frame();
        out << " (" << f.x << ", " << f.y << ", " << f.width << ", " << f.height << ")";
        if (e->isRemoving()) {
            out << " leaving";
        }
        out << "\n";
        for (const auto& c : e->children()) {
            dump(c.get(), depth + 1);
        }
    };
    dump(rootElement_.get(), 0);
    return out.str();
}

ImageSurface renderToImage(const View& view, Size size, double pixelScale,
                           std::function<void(EnvironmentValues&)> environment) {
    ViewHost host(view, size, pixelScale);
    // Nothing is built until render(), so the first build already uses this environment.
    if (environment) {
        host.setEnvironment(std::move(environment));
    }
    host.render();
    // Views that appear can change state once more: settle before taking the picture.
    for (int i = 0; i < 4 && host.needsFrame(); ++i) {
        host.render();
    }
    // Copied because the host and its layer are destroyed on return.
    return host.layer().copy();
}

} // namespace host::ui
