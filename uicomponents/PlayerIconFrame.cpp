/*
 * Draws an avatar in its golden frame, from a picture at hand or from one still being fetched.
 * Both kinds sit in one variant, and the frame's body turns either into a resizable view before
 * cropping it. For a fetched picture the component's state starts empty, its task fills it, and
 * the rebuild that follows swaps the spinner for the picture.
 */
#include "uicomponents/PlayerIconFrame.hpp"

#include "host/ui/Animation.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Transition.hpp"
#include "host/ui/Views.hpp"

#include <optional>

namespace ui {

using namespace host::ui;
using host::Rgba;

// Built on the first call and shared from then on, so the returned reference stays valid.
const std::vector<Rgba>& goldenGradient() {
    static const std::vector<Rgba> colors = {
        Rgba{0.239f, 0.133f, 0.0275f, 1}, Rgba{0.788f, 0.718f, 0.431f, 1},  Rgba{0.933f, 0.902f, 0.722f, 1},
        Rgba{0.729f, 0.655f, 0.388f, 1},  Rgba{0.325f, 0.224f, 0.0902f, 1},
    };
    return colors;
}

AsyncImageView AsyncImageView::withContent(std::function<Image(Image)> newContent) const {
    return AsyncImageView{asyncImageCreator, std::move(newContent)};
}

View AsyncImageView::body() const {
    auto creator = asyncImageCreator;
    auto contentFn = content;
    // The lambda captures copies, not `this`, because the component may be built after this struct
    // is gone.
    return Component("AsyncImageView", [creator, contentFn](Context& ctx) {
        auto imageToDisplay = ctx.state(std::optional<Image>{});
        const bool ready = imageToDisplay->has_value();
        View shown =
            ready ? View(contentFn(**imageToDisplay)) : ProgressView().transition(Transition::opacity());
        return Group({shown})
            .animation(Animation::standard(), ready)
            .task([creator, imageToDisplay]() -> host::Task<void> {
                // Calling an empty std::function would throw; without a creator the spinner simply
                // stays.
                if (!creator) {
                    co_return;
                }
                Image image = co_await creator();
                imageToDisplay.set(std::move(image));
            });
    });
}

PlayerIconFrame::PlayerIconFrame(Rgba color, imgType image)
    : color(color), imgToRender(std::move(image)), goldenGradientColors(goldenGradient()) {}

PlayerIconFrame PlayerIconFrame::initDefault(Rgba color, Image image) {
    return PlayerIconFrame(color, imgType(std::move(image)));
}

// The explicit imgType selects the private constructor; passing the AsyncImageView on as it is
// would make this constructor delegate to itself.
PlayerIconFrame::PlayerIconFrame(Rgba color, AsyncImageView image)
    : PlayerIconFrame(color, imgType(std::move(image))) {}

// Both kinds must be resizable for the square fit below. For a fetched picture this replaces the
// content function it came with.
View PlayerIconFrame::body() const {
    View picture =
        std::holds_alternative<Image>(imgToRender)
            ? View(std::get<Image>(imgToRender).resizable())
            : std::get<AsyncImageView>(imgToRender).withContent([](Image i) { return i.resizable(); }).body();
    View border = RoundedRectangle(8)
                      .stroke(LinearGradientStyle{host::evenStops(goldenGradientColors),
                                                  UnitPoint::topLeading(), UnitPoint::bottomTrailing()},
                              4)
                      .shadow(Rgba::black(0.33f), 2);
    // Clipping before the padding leaves 5 points of the black square around the circle.
    return picture.aspectRatio(1, ContentMode::fit)
        .foregroundStyle(color)
        .clipShape(Circle())
        .padding(5)
        .background(ZStack({RoundedRectangle(12).fill(Rgba::black()), border}));
}

} // namespace ui
