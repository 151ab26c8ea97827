/*
 * Keeps a tree of live elements in step with the current views, then measures, places, draws and
 * hit-tests it. build() stores the new view's data and calls rebuild(); reconcile() matches child
 * views to existing elements by key, so reused elements keep their state. Layout works with final
 * frames, while drawing uses presented ones that may still be moving. An element removed with an
 * animated transition stays among the children until drawElement() reports that it has finished.
 */
#include "host/ui/Element.hpp"

#include "host/ui/ViewHost.hpp"

#include <algorithm>
#include <map>

namespace host::ui {

namespace {

// Has no element of its own: reconcile() flattens the views first, so makeElement() is not reached
// for a group.
struct GroupSpec final : ViewSpec {
    std::vector<View> views;
    std::unique_ptr<Element> makeElement() const override { return nullptr; }
};

void flattenInto(const std::vector<View>& views, const std::string& prefix, std::vector<View>& out) {
    for (const View& v : views) {
        if (v.isEmpty()) {
            continue;
        }
        if (const auto* group = dynamic_cast<const GroupSpec*>(v.spec().get())) {
            // A group puts its id, or the number of views collected so far, in front of its
            // members' ids. Member "x" of group "a" becomes "a/x"; in an unnamed group after two
            // views it becomes "2/x". Two groups can thus both hold an "x".
            std::string inner = prefix + (v.traits().id ? *v.traits().id : std::to_string(out.size())) + "/";
            flattenInto(group->views, inner, out);
            continue;
        }
        // Views without an id stay unnamed and are matched by their position among views of the
        // same kind.
        if (!prefix.empty() && v.traits().id) {
            out.push_back(v.id(prefix + *v.traits().id));
        } else {
            out.push_back(v);
        }
    }
}

} // namespace

View Group(std::vector<View> views) {
    auto spec = std::make_shared<GroupSpec>();
    spec->views = std::move(views);
    return View(spec);
}

std::vector<View> flattenViews(const std::vector<View>& views) {
    std::vector<View> out;
    flattenInto(views, "", out);
    return out;
}

Element::~Element() {
    if (host_) {
        // The host is handed raw element pointers, so it has to hear when one goes away.
        host_->elementDestroyed(this);
    }
}

const Transaction& Element::updateTransaction() const {
    return host_ ? host_->updateTransaction() : Transaction::current();
}

// Serves new and reused elements alike. The fields must be set before rebuild(), which reads them,
// and didUpdate() runs once the children are current.
void Element::build(const View& view, const EnvironmentPtr& env, ViewHost* host, Element* parent) {
    spec_ = view.spec();
    traits_ = view.traits();
    env_ = env;
    host_ = host;
    parent_ = parent;
    rebuild();
    didUpdate();
}

void Element::markNeedsRebuild() {
    if (host_) {
        host_->invalidate(this, Transaction::current());
    }
}

void Element::reconcile(const std::vector<View>& views, const EnvironmentPtr& childEnv) {
    std::vector<View> flat = flattenViews(views);
    std::map<std::string, std::unique_ptr<Element>> old;
    std::vector<std::unique_ptr<Element>> leaving;
    for (auto& child : children_) {
        // Leaving children are not matched again: if their view comes back meanwhile, it gets a
        // new element.
        if (child->removing_) {
            leaving.push_back(std::move(child));
        } else {
            std::string key = child->key_;
            old[key] = std::move(child);
        }
    }
    children_.clear();
    const Transaction& tx = updateTransaction();
    double now = animationClock();
    std::map<std::string, int> ordinals;
    for (const View& v : flat) {
        std::string kind = v.spec()->kind();
        // Two unnamed views of kind K get the keys K@0 and K@1, one with id "a" gets K#a. If the
        // first unnamed view goes, the second takes over K@0 and K@1 is removed, so ids are needed
        // where state must follow a view. Ids must be unique among siblings of one kind.
        std::string key =
            kind + (v.traits().id ? "#" + *v.traits().id : "@" + std::to_string(ordinals[kind]++));
        auto it = old.find(key);
        std::unique_ptr<Element> element;
        if (it != old.end()) {
            element = std::move(it->second);
            old.erase(it);
            element->build(v, childEnv, host_, this);
        } else {
            element = v.spec()->makeElement();
            element->key_ = key;
            element->build(v, childEnv, host_, this);
            // An insertion is animated when the update is, or when the transition brings its own
            // animation, which then also overrides disabled animations.
            if (v.traits().transition && (tx.animates() || v.traits().transition->animation)) {
                Transaction t = tx;
                if (v.traits().transition->animation) {
                    t.animation = v.traits().transition->animation;
                    t.disablesAnimations = false;
                }
                // Jumps to absent first, so that the animation towards 1 has a start.
                element->presence_.reset(0);
                element->presence_.set(1, t, now);
                element->inserting_ = true;
                element->transitionContainer_ = frame_;
            }
            if (host_) {
                host_->elementInserted(element.get());
            }
        }
        children_.push_back(std::move(element));
    }
    // What is left in the map has no matching view. Elements that beginRemoval() turns down are
    // destroyed with the map when this method returns.
    for (auto& [key, element] : old) {
        if (host_) {
            host_->elementRemoved(element.get());
        }
        if (element->beginRemoval(tx, now)) {
            leaving.push_back(std::move(element));
        }
    }
    // Appended last, so with equal zIndex a leaving element is drawn above its siblings.
    for (auto& element : leaving) {
        children_.push_back(std::move(element));
    }
    if (host_) {
        host_->setNeedsLayout();
    }
}

// Returns true if the caller must keep the element alive for its exit animation, false if it can
// be dropped at once.
bool Element::beginRemoval(const Transaction& transaction, double now) {
    if (!traits_.transition) {
        return false;
    }
    Transaction t = transaction;
    if (traits_.transition->animation) {
        t.animation = traits_.transition->animation;
        t.disablesAnimations = false;
    }
    if (!t.animates()) {
        return false;
    }
    removing_ = true;
    inserting_ = false;
    // The effect is given the parent's frame as its container; without a parent the element's own
    // frame stands in.
    transitionContainer_ = parent_ ? parent_->frame_ : frame_;
    presence_.set(0, t, now);
    return true;
}

bool Element::isAnimating(double now) const {
    return presentedFrame_.isAnimating(now) || presence_.isAnimating(now);
}

std::vector<Element*> Element::layoutChildren() const {
    std::vector<Element*> out;
    for (const auto& c : children_) {
        // Leaving elements are still drawn but take up no space, so siblings can close the gap at
        // once.
        if (!c->removing_) {
            out.push_back(c.get());
        }
    }
    return out;
}

Element* Element::onlyChild() const {
    for (const auto& c : children_) {
        if (!c->removing_) {
            return c.get();
        }
    }
    return nullptr;
}

std::vector<Element*> Element::drawingOrder() const {
    std::vector<Element*> out;
    for (const auto& c : children_) {
        out.push_back(c.get());
    }
    // The stable sort keeps child order for equal zIndex. Later entries are painted on top, and
    // hitTest() walks the same order backwards.
    std::stable_sort(out.begin(), out.end(), [](const Element* a, const Element* b) {
        return a->traits_.zIndex < b->traits_.zIndex;
    });
    return out;
}

Size Element::measure(const ProposedSize& proposal) {
    std::uint64_t pass = host_ ? host_->layoutPass() : 0;
    // Sizes are remembered for one layout pass only, since content may change between passes.
    // Within a pass, sizing and placing often ask for the same proposal, and the cache avoids
    // measuring the subtree again.
    if (pass != measuredPass_) {
        measured_.clear();
        measuredPass_ = pass;
    }
    for (const Measured& m : measured_) {
        if (m.proposal == proposal) {
            return m.size;
        }
    }
    Size size = sizeThatFits(proposal);
    measured_.push_back({proposal, size});
    return size;
}

void Element::place(const Rect& rect) {
    frame_ = rect;
    // The first placement jumps to the rectangle; otherwise a new element would slide in from an
    // empty frame.
    if (!placedOnce_ || inserting_) {
        presentedFrame_.reset(rect);
        placedOnce_ = true;
        inserting_ = false;
        // reconcile() may have run before the parent had a frame. The parent stores its frame
        // before placing children, so it is available now.
        if (transitionContainer_.isEmpty() && parent_) {
            transitionContainer_ = parent_->frame_;
        }
    } else {
        const Transaction& tx = updateTransaction();
        presentedFrame_.set(rect, tx, animationClock());
    }
    placeChildren(rect);
}

// By default children lie on top of each other, so the result is the largest width and the largest
// height; without children it is an empty size.
Size Element::sizeThatFits(const ProposedSize& proposal) {
    Size size;
    for (Element* c : layoutChildren()) {
        Size s = c->measure(proposal);
        size.width = std::max(size.width, s.width);
        size.height = std::max(size.height, s.height);
    }
    return size;
}

void Element::placeChildren(const Rect& rect) {
    for (Element* c : layoutChildren()) {
        Size s = c->measure(ProposedSize::of(rect.size()));
        // A child 40 wide in a rectangle 100 wide starts 30 from its left edge.
        c->place({rect.midX() - s.width / 2, rect.midY() - s.height / 2, s.width, s.height});
    }
}

std::optional<double> Element::baseline(bool first, Size size) {
    Element* child = onlyChild();
    if (!child) {
        return std::nullopt;
    }
    Size childSize = child->measure(ProposedSize::of(size));
    auto b = child->baseline(first, childSize);
    if (!b) {
        return std::nullopt;
    }
    // Adds the same centring offset as placeChildren(). A child 20 high with its baseline at 15,
    // inside a height of 40, gives 15 + 10 = 25.
    return *b + (size.height - childSize.height) / 2;
}

void Element::drawChildren(DrawContext& ctx) {
    for (Element* c : drawingOrder()) {
        c->drawElement(ctx);
    }
}

void Element::drawElement(DrawContext& ctx) {
    double now = ctx.now;
    if (isAnimating(now) && host_) {
        host_->markAnimating();
    }
    if (removing_ && !presence_.isAnimating(now)) {
        // Only noted here, because the parent is still walking raw pointers to its children and
        // deleting one now would leave them dangling.
        ctx.finishedRemovals.push_back(this);
        return;
    }
    // The target test also catches an element on its way out, whose target is 0.
    bool transitioning = traits_.transition && (presence_.isAnimating(now) || presence_.target() < 1);
    if (!transitioning) {
        draw(ctx);
        return;
    }
    double p = std::clamp(presence_.presented(now), 0.0, 1.0);
    Transition::Effect e =
        traits_.transition->effect(p, !removing_, presentedFrame(now), transitionContainer_);
    // The host was told about the animation above, so returning without drawing does not stop a
    // fade-in.
    if (e.opacity <= 0.001) {
        return;
    }
    Rect f = presentedFrame(now);
    // Scales about the centre of the frame, then shifts. With centre (50, 50), scale 0.5 and dx
    // 10, the point (90, 50) becomes (40, 0), then (20, 0), then (80, 50).
    AffineTransform t = AffineTransform::translation(e.dx + f.midX(), e.dy + f.midY())
                            .concatenating(AffineTransform::scaling(e.scale, e.scale))
                            .concatenating(AffineTransform::translation(-f.midX(), -f.midY()));
    bool layered = e.opacity < 1;
    // The layer is opened outside the transform, so it must be popped last.
    if (layered) {
        draw::PushLayer layer;
        layer.opacity = e.opacity;
        ctx.list.pushLayer(layer);
    }
    ctx.list.pushTransform(t);
    draw(ctx);
    ctx.list.pop();
    if (layered) {
        ctx.list.pop();
    }
}

bool Element::hitTest(Point p, double now, std::vector<Element*>& path) {
    if (removing_) {
        return false;
    }
    auto order = drawingOrder();
    // The topmost child is asked first and the first hit wins. The path is filled while returning,
    // so the innermost element comes first.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if ((*it)->hitTest(p, now, path)) {
            path.push_back(this);
            return true;
        }
    }
    // The element's own content counts only if no child took the point.
    if (containsContent(p, now)) {
        path.push_back(this);
        return true;
    }
    return false;
}

} // namespace host::ui
