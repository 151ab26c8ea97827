/*
 * Builds a button for asynchronous work, a slider without a knob and a sheet. The button and the
 * slider keep their state in a Component, and their callbacks change it through captured handles.
 * A press starts two tasks that share one flag; a drag becomes a new value in the caller's
 * binding, from which the filled width is worked out.
 */
#include "uicomponents/Controls.hpp"

#include "host/async/Cancellation.hpp"
#include "host/async/Sleep.hpp"
#include "host/async/Spawn.hpp"
#include "host/ui/Animation.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"
#include "uicomponents/Theme.hpp"

#include <algorithm>

namespace ui {

using namespace host::ui;
using host::Rgba;

View AsyncButton(std::function<View()> label, std::function<View()> loading,
                 std::function<host::Task<void>()> action) {
    return Component("AsyncButton", [label, loading, action](Context& ctx) {
        auto running = ctx.state(false);
        auto press = [running, action] {
            // The spinner only shows for work that outlasts a short grace period.
            auto grace = host::spawn([running]() -> host::Task<void> {
                co_await host::sleepFor(0.2);
                // An action of 0.1 s cancels this task first, and the check keeps the flag false;
                // one of 1 s shows the spinner from 0.2 s to its end.
                if (!host::isCancelled()) {
                    running.set(true);
                }
            });
            host::spawn([running, action, grace]() mutable -> host::Task<void> {
                co_await action();
                running.set(false);
                grace.cancel();
            });
        };
        return Button(*running ? loading() : label(), press).disabled(*running);
    });
}

View AsyncButton(const platform::QFString& title, std::function<host::Task<void>()> action) {
    return AsyncButton([title] { return View(QFText(title)); }, [] { return ProgressView(); },
                       std::move(action));
}

View EmberwickSlider(Binding<double> value, double lower, double upper) {
    return Component("EmberwickSlider", [value, lower, upper](Context& ctx) {
        auto initialValue = ctx.state(value.get());
        auto dragging = ctx.state(false);
        const bool rtl = ctx.environment().layoutDirection == host::WritingDirection::rightToLeft;
        return GeometryReader([=](const GeometryProxy& proxy) {
                   const double w = proxy.size.width, h = proxy.size.height;
                   const double span = upper - lower;
                   const double f = span > 0 ? std::clamp((value.get() - lower) / span, 0.0, 1.0) : 0.0;
                   // The padding comes off the width first, so the padded fill covers the share f
                   // of the track: w 204 and f 0.5 give 98 + 4 = 102.
                   View fill = Rectangle()
                                   .fill(Rgba::white(*dragging ? 0.8f : 0.7f))
                                   .frame(std::max(0.0, f * w - 4), std::nullopt)
                                   .padding(2)
                                   // Rounded where it meets the track's end it grows from: the leading
                                   // end, which is the right one in a right-to-left layout.
                                   .clipShape(CustomShape("SliderFill", [w, h, rtl](const Rect& r) {
                                       // The clip is as wide as the track, not the fill, so the
                                       // moving end is cut straight. For a padded fill of 102 in a
                                       // track of 204 it spans 2 to 202, or -100 to 100
                                       // right-to-left.
                                       const double x = rtl ? r.maxX() - 2 - (w - 4) : r.x + 2;
                                       return host::Path::roundedRect({x, r.y + 2, w - 4, h - 4}, 10, true);
                                   }));
                   DragGesture drag;
                   drag.minimumDistance = 10;
                   drag.onChanged = [=](const DragValue& v) {
                       withAnimation(Animation::spring(0.3, 1.0, 0), [&] { dragging.set(true); });
                       const double direction = rtl ? -1 : 1;
                       const double t = w > 4 ? v.translation.width / (w - 4) : 0;
                       // The translation counts from the drag's start, so adding it to the current
                       // value would pile up. With w 204, range 0 to 10 and a start of 4, 50
                       // points rightward give 4 + 0.25 * 10 = 6.5, or 1.5 right-to-left.
                       // std::clamp needs lower <= upper.
                       value.set(std::clamp(*initialValue + t * span * direction, lower, upper));
                   };
                   drag.onEnded = [=](const DragValue&) {
                       withAnimation(Animation::spring(0.3, 1.0, 0), [&] { dragging.set(false); });
                       // The next drag adds its translation to this value.
                       initialValue.set(value.get());
                   };
                   View track =
                       ZStack(Alignment::leading(), {RoundedRectangle(11, true).fill(Rgba::white(0.001f)),
                                                     RoundedRectangle(11, true).stroke(Rgba::white(0.3f), 2),
                                                     HStack({fill, Spacer(0)})});
                   return track.frame(w, h).gesture(drag);
               })
            .frame(std::nullopt, 43);
    });
}

View cardSheet(const View& root, Binding<bool> isPresented, std::function<View()> content,
               ShapeStyle background) {
    return root.clearSheet(isPresented, [content, background] {
        // The background is listed first so that it lies behind the content.
        return ZStack({Rectangle().fill(background).ignoresSafeArea(), content()}).ignoresSafeArea();
    });
}

} // namespace ui
