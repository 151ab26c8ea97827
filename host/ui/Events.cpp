/*
 * Turns view modifiers for life cycle, change tracking, gestures, hit testing, focus and
 * preferences into elements that wrap the modified view. The View functions at the end pack their
 * arguments into a parameter struct, and modify() pairs it with an element class that reads it
 * back through params(). The host then drives these elements through the virtual hooks of Element.
 * Those that compare against an earlier value keep it in the element, which outlives the rebuilt
 * descriptions. Values and preferences travel as untyped pointers, so the functions passed with
 * them must know the real type.
 */
#include "host/async/Spawn.hpp"
#include "host/ui/ModifierSupport.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"

namespace host::ui {

using detail::ModifierElement;
using detail::modify;

namespace {

// ---- life cycle

struct LifecycleParams {
    // Each public modifier fills one of these three and leaves the others null, which is why every
    // use tests first.
    std::function<void()> appear;
    std::function<void()> disappear;
    std::function<host::Task<void>()> task;
};

// Only didAppear() starts the task, so a rebuild with a new closure does not restart it. The
// disappear closure is read when the element leaves, so the one from the latest build runs.
class LifecycleElement final : public ModifierElement<LifecycleElement, LifecycleParams> {
    std::optional<host::TaskHandle<void>> task_;
    void didAppear() override {
        if (params().appear) {
            params().appear();
        }
        // Without a main loop on this thread the task is not started, and task_ stays empty.
        if (params().task && host::MainLoop::currentOrNull()) {
            task_ = host::spawn(params().task);
        }
    }
    void willDisappear() override {
        // The task is cancelled before the disappear action runs. Resetting the handle keeps the
        // destructor from cancelling a second time.
        if (task_) {
            task_->cancel();
            task_.reset();
        }
        if (params().disappear) {
            params().disappear();
        }
    }

public:
    // Covers an element destroyed while its task handle is still held. The disappear action is not
    // run from here.
    ~LifecycleElement() override {
        if (task_) {
            task_->cancel();
        }
    }
};

struct ChangeParams {
    std::function<bool(const void*)> equals; // compares with the stored value
    std::shared_ptr<const void> value;
    std::function<void()> action;
};

// Runs the action when the value differs from the one seen at the previous update. The first
// update only records the value: with builds giving 1, 1, 2, the action runs once, at the third.
class ChangeElement final : public ModifierElement<ChangeElement, ChangeParams> {
    std::shared_ptr<const void> last_;
    void didUpdate() override {
        if (last_ && !params().equals(last_.get()) && params().action) {
            // Stored before the action is called, so an update triggered from inside the action
            // compares with the new value and does not fire again for the same change.
            last_ = params().value;
            params().action();
            return;
        }
        last_ = params().value;
    }
};

struct AnimationParams {
    // When empty, a change of the value turns animations off for that update instead of leaving
    // the transaction as it was.
    std::optional<Animation> animation;
    std::function<bool(const void*)> equals;
    std::shared_ptr<const void> value;
};

// Changes made in the update where the value changed animate with this animation.
class AnimationElement final : public ModifierElement<AnimationElement, AnimationParams> {
    std::shared_ptr<const void> last_;
    void rebuild() override {
        // The override must be in place before ModifierElement::rebuild(), because the elements
        // below take the host's transaction while they are reconciled. The first build has no
        // last_ and overrides nothing.
        if (last_ && !params().equals(last_.get()) && host()) {
            Transaction t;
            t.animation = params().animation;
            t.disablesAnimations = !params().animation;
            host()->overrideTransaction(t);
        }
        last_ = params().value;
        ModifierElement::rebuild();
    }
};

// ---- gestures and hit testing

struct TapParams {
    std::function<void()> action;
    int count;
};

class TapElement final : public ModifierElement<TapElement, TapParams> {
    bool handlesTap() const override { return environment().isEnabled; }
    void tap() override {
        // The click count is a minimum: with count 2, the first click does nothing, while the
        // second and also a third in the same series run the action. Without a host there is no
        // count to ask for, and every tap runs it.
        if (params().action && (!host() || host()->lastClickCount() >= params().count)) {
            params().action();
        }
    }
};

class DragElement final : public ModifierElement<DragElement, DragGesture> {
    // The element's own copy, since dragGesture() hands out a mutable pointer. The pointer stays
    // good while the element lives, but each rebuild replaces the contents.
    DragGesture gesture_;
    void rebuild() override {
        gesture_ = params();
        ModifierElement::rebuild();
    }
    DragGesture* dragGesture() override { return environment().isEnabled ? &gesture_ : nullptr; }
};

// Unlike taps and drags, hover is reported even where the environment is disabled.
class HoverElement final : public ModifierElement<HoverElement, std::function<void(bool)>> {
    bool handlesHover() const override { return true; }
    void hover(bool inside) override {
        if (params()) {
            params()(inside);
        }
    }
};

class ContentShapeElement final : public ModifierElement<ContentShapeElement, Shape> {
    bool hitTest(Point p, double now, std::vector<Element*>& path) override {
        Rect f = presentedFrame(now);
        // The path is built from the presented frame, so during an animation the hit area follows
        // what is on screen. A point outside the shape is refused for the descendants too.
        if (!f.contains(p) || !params().path(f).contains(p)) {
            return false;
        }
        // Inside the shape the view is hit even where nothing is drawn.
        if (!Element::hitTest(p, now, path)) {
            path.push_back(this);
        }
        return true;
    }
};

// When the flag is false the whole subtree is skipped, as the descendants are never asked.
class HitTestingElement final : public ModifierElement<HitTestingElement, bool> {
    bool hitTest(Point p, double now, std::vector<Element*>& path) override {
        return params() && Element::hitTest(p, now, path);
    }
};

class ExitCommandElement final : public ModifierElement<ExitCommandElement, std::function<bool()>> {
    bool exitCommand() override { return params() && params()(); }
};

// Marks its button as the one Enter presses.
class DefaultActionElement final : public ModifierElement<DefaultActionElement, bool> {
    EnvironmentPtr childEnvironment() override {
        // The inherited environment is shared and const, so the flag is set on a copy that only
        // the views below see.
        auto env = std::make_shared<EnvironmentValues>(environment());
        env->isDefaultAction = true;
        return env;
    }
    bool isDefaultAction() const override { return true; }
    bool activate() override { return activateFirst(this); }
    // Searches depth first and taps the first descendant that accepts taps. A disabled tap element
    // reports false, so the search goes on below it and then to its siblings.
    static bool activateFirst(Element* e) {
        for (const auto& c : e->children()) {
            if (c->handlesTap()) {
                c->tap();
                return true;
            }
            if (activateFirst(c.get())) {
                return true;
            }
        }
        return false;
    }
};

class FocusableElement final : public ModifierElement<FocusableElement, bool> {
    bool isFocusable() const override { return params(); }
    bool activate() override {
        // Only direct children are tried here; there is no search further down.
        for (const auto& c : children()) {
            if (c->handlesTap()) {
                c->tap();
                return true;
            }
        }
        return false;
    }
};

// ---- preferences

struct PreferenceParams {
    const void* key;
    std::shared_ptr<const void> value;
};

class PreferenceElement final : public ModifierElement<PreferenceElement, PreferenceParams> {
public:
    // Makes the parameters readable for PreferenceReaderElement, which finds writers by walking
    // the tree.
    const PreferenceParams& preference() const { return params(); }
};

struct PreferenceReaderParams {
    const void* key;
    std::function<std::shared_ptr<const void>(const std::vector<std::shared_ptr<const void>>&)> reduce;
    std::function<bool(const void*, const void*)> equals;
    std::function<void(const void*)> action;
};

class PreferenceReaderElement final
    : public ModifierElement<PreferenceReaderElement, PreferenceReaderParams> {
    std::shared_ptr<const void> last_;
    void didAppear() override {
        if (host()) {
            host()->watchUpdates(this);
        }
    }
    // Gathers values in tree order, an outer writer before those nested in it, and both count.
    // Subtrees on their way out are left out, so their values vanish as soon as removal begins.
    void collect(const Element* e, std::vector<std::shared_ptr<const void>>& values) const {
        if (e->isRemoving()) {
            return;
        }
        if (const auto* writer = dynamic_cast<const PreferenceElement*>(e);
            writer && writer->preference().key == params().key) {
            values.push_back(writer->preference().value);
        }
        for (const auto& c : e->children()) {
            collect(c.get(), values);
        }
    }
    // Values are collected once the tree is placed (the host tells its watchers after each
    // layout), so values that carry frames are the laid-out ones. Right after a build of this
    // reader the frames below still belong to the last layout or to none.
    std::uint64_t builtInPass_ = 0;
    void rebuild() override {
        ModifierElement::rebuild();
        builtInPass_ = host() ? host()->layoutPass() : 0;
    }
    void didUpdate() override {
        // If the reader was built during pass 7, an update still in pass 7 is ignored, and values
        // are collected once the host's pass has moved on.
        if (host() && host()->layoutPass() == builtInPass_) {
            return;
        }
        std::vector<std::shared_ptr<const void>> values;
        for (const auto& c : children()) {
            collect(c.get(), values);
        }
        // With no writers below, reduce gets an empty list and must still supply the value to
        // report.
        auto value = params().reduce(values);
        // The first collected value is reported too, as there is nothing to compare it with.
        if (!last_ || !params().equals(last_.get(), value.get())) {
            last_ = value;
            // Reported after the build, as a state change made then would be.
            auto action = params().action;
            host::MainLoop* loop = host::MainLoop::currentOrNull();
            if (loop) {
                // The closure owns copies of the action and value, so it does not depend on this
                // element still existing when it runs.
                loop->post([action, value] { action(value.get()); });
            } else {
                action(value.get());
            }
        }
    }
};

} // namespace

View View::onAppear(std::function<void()> action) const {
    return modify<LifecycleElement>(*this, LifecycleParams{std::move(action), nullptr, nullptr});
}
View View::onDisappear(std::function<void()> action) const {
    return modify<LifecycleElement>(*this, LifecycleParams{nullptr, std::move(action), nullptr});
}
View View::task(std::function<host::Task<void>()> makeTask) const {
    return modify<LifecycleElement>(*this, LifecycleParams{nullptr, nullptr, std::move(makeTask)});
}
View View::onChangeErased(std::function<bool(const void*)> equals, std::shared_ptr<const void> value,
                          std::function<void()> action) const {
    return modify<ChangeElement>(*this, ChangeParams{std::move(equals), std::move(value), std::move(action)});
}
View View::animationErased(const std::optional<Animation>& animation, std::function<bool(const void*)> equals,
                           std::shared_ptr<const void> value) const {
    return modify<AnimationElement>(*this, AnimationParams{animation, std::move(equals), std::move(value)});
}
View View::onTapGesture(std::function<void()> action, int count) const {
    // A count of 0 or less is raised to 1.
    return modify<TapElement>(*this, TapParams{std::move(action), std::max(1, count)});
}
View View::gesture(DragGesture drag) const {
    return modify<DragElement>(*this, std::move(drag));
}
View View::onHover(std::function<void(bool)> action) const {
    return modify<HoverElement>(*this, std::move(action));
}
View View::contentShape(const Shape& shape) const {
    return modify<ContentShapeElement>(*this, shape);
}
View View::allowsHitTesting(bool enabled) const {
    return modify<HitTestingElement>(*this, enabled);
}
View View::onExitCommand(std::function<void()> action) const {
    return modify<ExitCommandElement>(*this, std::function<bool()>([action] {
        if (action) {
            action();
        }
        // Escape counts as handled even when the action is empty; exitCommandIf() lets its action
        // decide instead.
        return true;
    }));
}
View View::defaultAction() const {
    return modify<DefaultActionElement>(*this, true);
}
View View::focusable(bool focusable) const {
    return modify<FocusableElement>(*this, focusable);
}

View detail::exitCommandIf(const View& view, std::function<bool()> action) {
    return modify<ExitCommandElement>(view, std::move(action));
}

View preferenceErased(const View& view, const void* key, std::shared_ptr<const void> value) {
    return modify<PreferenceElement>(view, PreferenceParams{key, std::move(value)});
}

View onPreferenceChangeErased(
    const View& view, const void* key,
    std::function<std::shared_ptr<const void>(const std::vector<std::shared_ptr<const void>>&)> reduce,
    std::function<bool(const void*, const void*)> equals, std::function<void(const void*)> action) {
    return modify<PreferenceReaderElement>(
        view, PreferenceReaderParams{key, std::move(reduce), std::move(equals), std::move(action)});
}

} // namespace host::ui
