/*
 * Turns a body function into an element that keeps its state between builds, and builds
 * size-dependent content during layout. A component's element owns the slots and a link; each
 * rebuild lends both to a fresh Context, whose calls claim slots in order, and the resulting view
 * is reconciled into the children. State cells hold the link weakly and reach the element through
 * it.
 */
#include "host/ui/Component.hpp"

#include "host/log/Log.hpp"
#include "host/ui/ModifierSupport.hpp"

#include <cstdlib>

namespace host::ui {

namespace {

struct ComponentParams {
    std::string name;
    std::function<View(Context&)> body;
};

class ComponentElement;

struct ComponentSpec final : ViewSpec {
    ComponentParams params;
    std::unique_ptr<Element> makeElement() const override;
    std::string kind() const override { return "Component:" + params.name; }
};

// Keeps the state slots of one component identity and rebuilds its body.
class ComponentElement final : public Element {
public:
    ComponentElement() : link_(std::make_shared<detail::ComponentLink>()) { link_->element = this; }
    // Whoever has locked the link may hold it past the element's life, so the pointer is cleared
    // here.
    ~ComponentElement() override { link_->element = nullptr; }

    void rebuild() override {
        const auto& spec = specAs<ComponentSpec>();
        // A new Context starts at slot 0, so the nth slot call finds what the nth call of the
        // previous build stored.
        Context ctx(slots_, link_, environment());
        View body = spec.params.body ? spec.params.body(ctx) : View();
        reconcile(body, environmentPtr());
    }

private:
    std::vector<std::any> slots_;
    std::shared_ptr<detail::ComponentLink> link_;
};

std::unique_ptr<Element> ComponentSpec::makeElement() const {
    return std::make_unique<ComponentElement>();
}

// Calls its content with the size it was given, at layout time.
class GeometryReaderElement final
    : public detail::LeafElement<GeometryReaderElement, std::function<View(const GeometryProxy&)>> {
    void rebuild() override { build(); }
    void build() {
        GeometryProxy proxy{frame().size(), frame()};
        reconcile(params() ? params()(proxy) : View(), environmentPtr());
        built_ = frame();
    }
    Size sizeThatFits(const ProposedSize& p) override { return p.orDefault(10); }
    // Moving without resizing also rebuilds, because the proxy carries the position as well as the
    // size.
    void placeChildren(const Rect& r) override {
        if (r != built_) {
            build(); // the content depends on the size: build it again for this one
        }
        for (Element* c : layoutChildren()) {
            Size s = c->measure(ProposedSize::of(r.size()));
            c->place({r.x, r.y, s.width, s.height});
        }
    }
    Rect built_{-1, -1, -1, -1};
};

} // namespace

std::any& Context::nextSlot() {
    // Growing the vector may reallocate it, so a returned reference holds only until a later call
    // appends.
    if (cursor_ >= slots_.size()) {
        slots_.emplace_back();
    }
    return slots_[cursor_++];
}

void Context::missingEnvironmentObject(const char* typeName) {
    Logger("host", "ui")
        .fault(std::string("No environment object of type ") + typeName +
               " was put into the environment above this view");
    std::abort();
}

View Component(std::string name, std::function<View(Context&)> body) {
    auto spec = std::make_shared<ComponentSpec>();
    spec->params = {std::move(name), std::move(body)};
    return View(spec);
}

View GeometryReader(std::function<View(const GeometryProxy&)> content) {
    return detail::leaf<GeometryReaderElement>(std::move(content));
}

} // namespace host::ui
