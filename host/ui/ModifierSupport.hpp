#pragma once

// Building blocks of the modifiers: a spec holding the modified view and the modifier's
// parameters, and an element base that builds the one child. Internal to host/ui.

#include "host/ui/Element.hpp"
#include "host/ui/ViewHost.hpp"

namespace host::ui::detail {

template <class E, class P> struct ModifierSpec final : ViewSpec {
    View content;
    P params;
    std::unique_ptr<Element> makeElement() const override { return std::make_unique<E>(); }
};

template <class E, class P> class ModifierElement : public Element {
public:
    using Spec = ModifierSpec<E, P>;

protected:
    const P& params() const { return specAs<Spec>().params; }
    const View& content() const { return specAs<Spec>().content; }
    virtual EnvironmentPtr childEnvironment() { return environmentPtr(); }
    void rebuild() override { reconcile(content(), childEnvironment()); }
};

template <class E, class P> View modify(const View& content, P params) {
    auto spec = std::make_shared<ModifierSpec<E, P>>();
    spec->content = content.asWrappedContent();
    spec->params = std::move(params);
    return content.wrapped(spec);
}

// A leaf view's spec: parameters and nothing inside.
template <class E, class P> struct LeafSpec final : ViewSpec {
    P params;
    std::unique_ptr<Element> makeElement() const override { return std::make_unique<E>(); }
};

template <class E, class P> class LeafElement : public Element {
public:
    using Spec = LeafSpec<E, P>;

protected:
    const P& params() const { return specAs<Spec>().params; }
};

template <class E, class P> View leaf(P params) {
    auto spec = std::make_shared<LeafSpec<E, P>>();
    spec->params = std::move(params);
    return View(spec);
}

// Places a child of `size` inside `rect` by `alignment` (mirrored right to left).
Rect aligned(Size size, const Rect& rect, Alignment alignment, bool rightToLeft = false);

// Escape handled only while `action` answers true (a navigation stack with pages to pop).
View exitCommandIf(const View& view, std::function<bool()> action);

// Transforms `p` by the inverse of the element-space transform `t` (for hit tests).
inline Point inverse(const AffineTransform& t, Point p) {
    return t.inverted().apply(p);
}

} // namespace host::ui::detail
