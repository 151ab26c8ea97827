/*
 * Draws the round picture buttons, the return-home pill and a shape with rounded upper corners. A
 * round button's style looks its picture up by icon, adds the title if asked, and then tints the
 * result by the button's state; the icon-only button is the same style with the title switched
 * off.
 */
#include "uicomponents/RoundButton.hpp"

#include "host/ui/Image.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"
#include "uicomponents/ButtonStyles.hpp"
#include "uicomponents/TextStyle.hpp"

#include <array>

namespace ui {

using namespace host::ui;
using host::Rgba;

// The enum value is the index, so this list must keep the order of RoundButtonIcon: `menu` is 4
// and finds the fifth entry. A new icon needs its picture at the same position here, and the array
// size raised.
const ImageAsset& assetOf(RoundButtonIcon icon) {
    static const std::array<ImageAsset, 18> assets = {
        UIAssets::RoundButtons::back,      UIAssets::RoundButtons::daily,
        UIAssets::RoundButtons::home,      UIAssets::RoundButtons::leaderboard,
        UIAssets::RoundButtons::menu,      UIAssets::RoundButtons::more,
        UIAssets::RoundButtons::rules,     UIAssets::RoundButtons::settings,
        UIAssets::RoundButtons::share,     UIAssets::RoundButtons::stats,
        UIAssets::RoundButtons::undo,      UIAssets::RoundButtons::mail,
        UIAssets::RoundButtons::facebook,  UIAssets::RoundButtons::seat,
        UIAssets::RoundButtons::seatWhite, UIAssets::RoundButtons::seatBlack,
        UIAssets::RoundButtons::hint,      UIAssets::RoundButtons::bearOff,
    };
    return assets[static_cast<std::size_t>(icon)];
}

// Multiplying by white changes nothing, so it serves as the normal state. The disabled tint is put
// on the face before the title joins it, the pressed tint on the finished stack, which is why only
// the latter reaches the title.
View EmberwickRoundButtonStyle::operator()(const ButtonConfiguration& configuration) const {
    View face = assetOf(icon)
                    .image()
                    .resizable()
                    .scaledToFit()
                    .frame(50, 50)
                    .contentShape(Circle())
                    .shadow(Rgba::black(0.7f), 5.5, 0, 4)
                    .colorMultiply(configuration.isEnabled ? Rgba::white() : disabledMultiply());
    std::vector<View> children{face};
    if (showLabel) {
        GradientTextModifier lettering{
            {Rgba{1.0f, 0.98f, 0.949f, 1}, Rgba::white(), Rgba{1.0f, 0.922f, 0.769f, 1}},
            labelSize,
            Rgba::black(0.7f),
            5.5,
            0,
            4};
        // A second line needs more than the 25 points: there it was squeezed to a third of its size.
        FrameBounds titleRow;
        titleRow.minHeight = 25;
        // At the default 20 points the title may shrink to 0.4 of that, 8 points.
        children.push_back(
            lettering.body(configuration.label.lineLimit(2).minimumScaleFactor(0.4)).frame(titleRow));
    }
    return VStack(HorizontalAlignment::center, children)
        .colorMultiply(configuration.isPressed ? Rgba{0.7f, 0.7f, 0.7f, 1} : Rgba::white());
}

View RoundButton(RoundButtonIcon icon, std::function<void()> action) {
    return buttonStyle(Button(Text(""), std::move(action)), EmberwickRoundButtonStyle{icon, false});
}

// The three pieces get their shadows one by one, before the background is added, so the pill
// itself casts none. The rectangular content shape makes the whole 120 x 40 area clickable, gaps
// included.
View emberwickReturnHomeButtonStyle(const ButtonConfiguration& configuration) {
    auto shadowed = [](View v) {
        return v.shadow(Rgba::black(), 1, 0, 1);
    };
    return HStack(VerticalAlignment::center, 2,
                  {shadowed(Image::symbol("chevron.backward")), shadowed(Image::symbol("house.fill")),
                   shadowed(configuration.label)})
        .foregroundColor(Rgba::white())
        .frame(120, 40, Alignment::leading())
        .background(RoundedRectangle(20, true).fill(Rgba::white(0.1f)).blur(15))
        .contentShape(Rectangle());
}

// Rounds all four corners, then adds a rectangle from mid-height that covers the lower two. For a
// frame 40 high it spans 20 to 60, hence the part below the frame.
Shape RoundedTopRectangle(double cornerSize) {
    return CustomShape("RoundedTopRectangle", [cornerSize](const Rect& r) {
        host::Path path = host::Path::roundedRect(r, cornerSize, true);
        path.addRect({r.x, r.y + r.height / 2, r.width, r.height});
        return path;
    });
}

} // namespace ui
