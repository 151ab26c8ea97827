/*
 * Builds the interactive controls: buttons, toggles, text fields, a spinner and 3D viewports.
 * Buttons and toggles gather their state into a configuration and let a style from the environment
 * turn it into child views; the text field and spinner draw straight into the display list, and a
 * viewport is handed to the host. Input arrives through element overrides, which mark the element
 * for a rebuild or write through a binding and ask the host for layout or drawing. Positions come
 * from presentedFrame, so drawing and hit-testing follow a control that is moving.
 */
#include "host/ui/Clipboard.hpp"
#include "host/ui/ModifierSupport.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"

#include <cmath>
#include <numbers>

namespace host::ui {

namespace {

const Rgba focusRingColor = Rgba::hex(0x3B82F6);

void drawFocusRing(DrawContext& ctx, const Rect& frame) {
    StrokeStyle ring;
    ring.lineWidth = 2;
    ctx.list.stroke(Path::roundedRect(frame.outsetBy(3), 8, true), focusRingColor, ring);
}

// ---- buttons

// What buttons and toggles share: focus with the keyboard, activation by Enter or Space as a
// tap, hit-testing by their presented frame, and a focus ring over their content.
template <class Derived, class Params> class FocusableControl : public detail::LeafElement<Derived, Params> {
public:
    using detail::LeafElement<Derived, Params>::LeafElement;
    bool isFocusable() const override { return this->environment().isEnabled; }
    // Calls tap() without asking handlesTap(), which is why the derived tap() methods test
    // isEnabled themselves. The key counts as handled even when tap() does nothing.
    bool activate() override {
        this->tap();
        return true;
    }
    bool containsContent(Point p, double now) const override { return this->presentedFrame(now).contains(p); }
    void draw(DrawContext& ctx) override {
        this->drawChildren(ctx);
        if (this->host() && this->host()->focused() == this) {
            drawFocusRing(ctx, this->presentedFrame(ctx.now));
        }
    }
};

struct ButtonParams {
    View label;
    std::function<void()> action;
};

class ButtonElement final : public FocusableControl<ButtonElement, ButtonParams> {
public:
    // The style sees a snapshot, so a change of press or hover shows only after another rebuild;
    // setPressed and hover request one. Without a style in the environment the plain one is used.
    void rebuild() override {
        const EnvironmentValues& env = environment();
        ButtonConfiguration config;
        config.label = params().label;
        config.isPressed = pressed_;
        config.isEnabled = env.isEnabled;
        config.isFocused = host() && host()->focused() == this;
        config.isDefault = env.isDefaultAction;
        // Hover is tracked even while disabled and masked here, so a button enabled under a
        // resting pointer shows as hovered at its next rebuild.
        config.isHovered = hovered_ && env.isEnabled;
        ButtonStyle style = env.buttonStyle ? env.buttonStyle : plainButtonStyle;
        reconcile(style(config), environmentPtr());
    }

private:
    bool handlesTap() const override { return environment().isEnabled; }
    void tap() override {
        if (environment().isEnabled && params().action) {
            params().action();
        }
    }
    void setPressed(bool pressed) override {
        // Repeated reports of the same state cost no rebuild.
        if (pressed != pressed_) {
            pressed_ = pressed;
            markNeedsRebuild();
        }
    }
    bool handlesHover() const override { return true; }
    void hover(bool inside) override {
        if (inside != hovered_) {
            hovered_ = inside;
            markNeedsRebuild();
        }
    }
    bool pressed_ = false;
    bool hovered_ = false;
};

// ---- toggles

struct ToggleParams {
    View label;
    Binding<bool> isOn;
};

class ToggleElement final : public FocusableControl<ToggleElement, ToggleParams> {
public:
    void rebuild() override {
        const EnvironmentValues& env = environment();
        ToggleConfiguration config;
        config.label = params().label;
        // Passes the binding itself, not its value, so a style can write to it as well as read it.
        config.isOn = params().isOn;
        config.isEnabled = env.isEnabled;
        config.isFocused = host() && host()->focused() == this;
        ToggleStyle style = env.toggleStyle ? env.toggleStyle : switchToggleStyle;
        reconcile(style(config), environmentPtr());
    }

private:
    bool handlesTap() const override { return environment().isEnabled; }
    void tap() override {
        if (!environment().isEnabled) {
            return;
        }
        bool next = !params().isOn.get();
        // The write must happen inside this call: Binding::set takes the current transaction,
        // which is how the change gets its animation. Damping 1 lets the knob slide over without
        // overshooting.
        withAnimation(Animation::spring(0.3, 1.0), [&] {
            params().isOn.set(next);
            markNeedsRebuild(); // a binding that is not view state still redraws
        });
    }
};

// ---- text fields

struct TextFieldParams {
    std::string placeholder;
    Binding<std::string> text;
    std::function<void()> onSubmit;
};

// Removes one code point, not one byte. For "é" (C3 A9) it pops A9, a continuation byte, goes on,
// then pops C3 and stops. A letter followed by a combining mark loses just the mark. An empty
// string is left alone.
void eraseLastCharacter(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) {
            break; // removed the lead byte of a UTF-8 sequence
        }
    }
}

// Holds no copy of the text: edits and drawing read the binding afresh. There is no caret position
// either; editing happens at the end of the value, or on the whole of it when selectedAll_ is set.
class TextFieldElement final : public detail::LeafElement<TextFieldElement, TextFieldParams> {
    bool selectedAll_ = false; // Ctrl+A: the next typing, paste or erase replaces the whole value
    bool focused() const { return host() && host()->focused() == this; }
    // A font size of 16 gives 20.8, rounded up to 21, and so a field 37 high.
    double lineHeight() const { return std::ceil(environment().font.size * 1.3); }
    Size sizeThatFits(const ProposedSize& p) override {
        // An absent or infinite width proposal falls back to 220.
        return {p.width && std::isfinite(*p.width) ? *p.width : 220, lineHeight() + 16};
    }
    bool handlesTap() const override { return environment().isEnabled; }
    void tap() override {
        if (host() && environment().isEnabled) {
            host()->setFocus(this);
            host()->setNeedsDraw();
        }
    }
    bool isFocusable() const override { return environment().isEnabled; }
    bool wantsTextInput() const override { return true; }
    bool containsContent(Point p, double now) const override { return presentedFrame(now).contains(p); }
    // Layout is requested whatever the setter does with the value, since a binding need not be
    // view state that rebuilds anything.
    void changed(const std::string& value) {
        params().text.set(value);
        if (host()) {
            host()->setNeedsLayout();
        }
    }
    // Typed or pasted text replaces a selection, else it is added at the end.
    void insert(const std::string& typed) {
        // The flag is read before it is cleared. With "abc" in the field, typing "x" gives "x"
        // when all is selected and "abcx" otherwise.
        changed(selectedAll_ ? typed : params().text.get() + typed);
        selectedAll_ = false;
    }
    bool text(const TextEvent& event) override {
        insert(event.text);
        return true;
    }
    bool key(const KeyEvent& event) override {
        if (event.phase != KeyEvent::Phase::down) {
            return false;
        }
        // Shortcuts are taken before the switch, and other Control or Super characters are also
        // consumed without effect.
        if (event.key == Key::character && (event.modifiers.control || event.modifiers.super)) {
            if (event.character == U'a') {
                // An empty value has nothing to select, so the flag stays false.
                selectedAll_ = !params().text.get().empty();
                if (host())
                    host()->setNeedsDraw();
            } else if (event.character == U'v') {
                if (auto pasted = readClipboardText()) {
                    // The field has a single line, so breaks and tabs are dropped, not replaced:
                    // "a\nb" is pasted as "ab".
                    std::erase_if(*pasted, [](char c) { return c == '\n' || c == '\r' || c == '\t'; });
                    insert(*pasted);
                }
            }
            return true;
        }
        switch (event.key) {
        case Key::backspace:
        // With everything selected either key empties the field. Otherwise just backspace shortens
        // it, as nothing lies after a caret that stays at the end.
        case Key::deleteForward: {
            std::string value = params().text.get();
            if (selectedAll_)
                value.clear();
            else if (event.key == Key::backspace)
                eraseLastCharacter(value);
            selectedAll_ = false;
            changed(value);
            return true;
        }
        case Key::enter:
            if (params().onSubmit) {
                params().onSubmit();
            }
            return true;
        case Key::escape:
            if (host()) {
                host()->setFocus(nullptr);
                host()->setNeedsDraw();
            }
            return true;
        case Key::left:
        case Key::right:
        case Key::home:
        case Key::end:
            // With the caret fixed at the end, these keys merely drop the selection. The test
            // comes before the flag is cleared, so a redraw is requested only if a highlight was
            // showing.
            if (selectedAll_ && host())
                host()->setNeedsDraw();
            selectedAll_ = false;
            return true;
        case Key::character:
        case Key::space:
            return true; // typed characters arrive as text events
        default:
            return false;
        }
    }
    void draw(DrawContext& ctx) override {
        Rect f = presentedFrame(ctx.now);
        const EnvironmentValues& env = environment();
        Path box = Path::roundedRect(f, 8, true);
        ctx.list.fill(box, Rgba::white(env.isEnabled ? 1.0f : 0.6f));
        StrokeStyle border;
        border.lineWidth = focused() ? 2 : 1;
        ctx.list.stroke(box, focused() ? focusRingColor : Rgba::black(0.25f), border);
        std::string value = params().text.get();
        bool empty = value.empty();
        TextAttributes a;
        a.font = env.font;
        // The placeholder is dimmed. A value takes the environment's foreground if that holds a
        // plain colour, and black if it holds another kind of paint.
        a.paint = empty                                ? Rgba::black(0.4f)
                  : std::get_if<Rgba>(&env.foreground) ? *std::get_if<Rgba>(&env.foreground)
                                                       : Rgba::black();
        AttributedText shown = AttributedText::plain(empty ? params().placeholder : value, a);
        TextLayoutOptions options;
        options.lineLimit = 1;
        // Leaves a margin of 10 on both sides; the lower bound keeps the wrap width positive in a
        // very narrow field.
        const double room = std::max(1.0, f.width - 20);
        // A value is laid out whole; one wider than the field shows its end while the caret
        // is there (focused), its start otherwise, clipped to the field.
        if (empty)
            options.wrapWidth = room;
        auto layout = std::make_shared<const TextLayout>(shown, options);
        double scale = env.pixelScale > 0 ? env.pixelScale : 1;
        // In a focused field 220 wide, room is 200; text 250 wide overflows by 52, so it starts at
        // f.x - 42 and ends at f.x + 208, with the caret just after it and inside the border.
        const double overflow = std::max(0.0, layout->size().width - room + 2);
        // Rounds to whole device pixels: at scale 2, 10.3 becomes 21 / 2 = 10.5.
        Point origin{std::round((f.x + 10 - (focused() ? overflow : 0)) * scale) / scale,
                     std::round((f.midY() - layout->size().height / 2) * scale) / scale};
        ctx.list.pushClip(Path::rect({f.x + 8, f.y, f.width - 16, f.height}));
        // Filled before the text, so the highlight lies beneath it.
        if (selectedAll_ && !empty) {
            ctx.list.fill(Path::rect({origin.x - 1, f.midY() - lineHeight() / 2 + 1, layout->size().width + 2,
                                      lineHeight() - 2}),
                          Rgba::hex(0xB3D7FF));
        }
        ctx.list.text(layout, shown, options, origin, Rgba::black());
        // Ends the clip pushed above; the caret drawn next is not cut by it.
        ctx.list.pop();
        if (focused()) {
            // In an empty field the layout is that of the placeholder, so its width is ignored and
            // the caret stands at the start.
            double caretX = origin.x + (empty ? 0 : layout->size().width) + 1;
            ctx.list.fill(Path::rect({caretX, f.midY() - lineHeight() / 2 + 2, 1.5, lineHeight() - 4}),
                          focusRingColor);
        }
    }
};

// ---- spinner

class ProgressElement final : public detail::LeafElement<ProgressElement, bool> {
    Size sizeThatFits(const ProposedSize&) override { return {24, 24}; }
    void draw(DrawContext& ctx) override {
        Rect f = presentedFrame(ctx.now);
        // In a 24 by 24 frame this gives a radius of 10; half the 2.5 line width brings the outer
        // edge to 11.25, within the frame's 12.
        double d = std::min(f.width, f.height) - 4;
        // One turn per second, taken from the clock and not from stored state: at 2.25 seconds the
        // arc starts a quarter turn round. It spans 270 degrees.
        double start = std::fmod(ctx.now, 1.0) * 2 * std::numbers::pi;
        Path arc;
        arc.addArc(f.center(), d / 2, start, start + 1.5 * std::numbers::pi, true);
        StrokeStyle s;
        s.lineWidth = 2.5;
        s.cap = LineCap::round;
        ctx.list.stroke(arc, resolve(environment().foreground, f), s);
        if (host()) {
            // No state changes as the arc turns, so each draw has to tell the host that the
            // animation goes on.
            host()->markAnimating();
        }
    }
};

// ---- 3D viewports

class SceneViewElement final : public detail::LeafElement<SceneViewElement, std::shared_ptr<SceneViewport>> {
    Size sizeThatFits(const ProposedSize& p) override { return p.orDefault(10); }
    void draw(DrawContext& ctx) override {
        if (host() && params()) {
            // Adds nothing to the display list. The host receives the rectangle outside that list,
            // so the list's current transform is applied to it here.
            host()->addViewport(params(), ctx.list.transform().apply(presentedFrame(ctx.now)));
        }
    }
};

} // namespace

View Button(View label, std::function<void()> action) {
    return detail::leaf<ButtonElement>(ButtonParams{std::move(label), std::move(action)});
}
View Button(const std::string& title, std::function<void()> action) {
    return Button(Text(title), std::move(action));
}

View buttonStyle(const View& view, ButtonStyle style) {
    return view.transformEnvironment([style](EnvironmentValues& e) { e.buttonStyle = style; });
}

View plainButtonStyle(const ButtonConfiguration& c) {
    // Disabled wins over pressed: a button that is both gets 0.4.
    double opacity = !c.isEnabled ? 0.4 : c.isPressed ? 0.55 : 1.0;
    return c.label.opacity(opacity).contentShape(Rectangle());
}

View Toggle(View label, Binding<bool> isOn) {
    return detail::leaf<ToggleElement>(ToggleParams{std::move(label), std::move(isOn)});
}
View Toggle(const std::string& title, Binding<bool> isOn) {
    return Toggle(Text(title), std::move(isOn));
}

View toggleStyle(const View& view, ToggleStyle style) {
    return view.transformEnvironment([style](EnvironmentValues& e) { e.toggleStyle = style; });
}

// The knob with its padding is 27 + 2 * 2 = 31 wide, as high as the track, so changing the
// alignment moves it by 51 - 31 = 20.
View switchToggleStyle(const ToggleConfiguration& c) {
    bool on = c.isOn.get();
    View knob = Circle().fill(Rgba::white()).shadow(Rgba::black(0.25f), 2, 0, 1).frame(27, 27);
    View track = Capsule()
                     .fill(on ? Rgba::hex(0x34C759) : Rgba::hex(0xD1D1D6))
                     .frame(51, 31)
                     .overlay(knob.padding(2), on ? Alignment::trailing() : Alignment::leading());
    return HStack({c.label, Spacer(), track}).opacity(c.isEnabled ? 1.0 : 0.5).contentShape(Rectangle());
}

View TextField(const std::string& placeholder, Binding<std::string> text, std::function<void()> onSubmit) {
    return detail::leaf<TextFieldElement>(TextFieldParams{placeholder, std::move(text), std::move(onSubmit)});
}

View ProgressView() {
    // The leaf needs a parameter, but ProgressElement never reads this one.
    return detail::leaf<ProgressElement>(true);
}

View SceneView(std::shared_ptr<SceneViewport> viewport) {
    return detail::leaf<SceneViewElement>(std::move(viewport));
}

} // namespace host::ui
