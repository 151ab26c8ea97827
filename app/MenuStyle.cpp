#include "app/MenuStyle.hpp"

#include "host/ui/Component.hpp"
#include "host/ui/Shape.hpp"
#include "host/ui/Text.hpp"
#include "host/ui/Views.hpp"

namespace app {

using namespace host::ui;

View menuButton(const std::string& title, MenuButtonRole role, std::function<void()> action,
                const std::string& identifier) {
    host::Rgba fill = host::Rgba::hex(0xE8DB9F);
    host::Rgba ink = host::Rgba::hex(0x321C01);
    if (role == MenuButtonRole::secondary) {
        fill = host::Rgba::hex(0xF5ECDA, 0.18f);
        ink = menuTextColor;
    } else if (role == MenuButtonRole::destructive) {
        fill = host::Rgba::hex(0xB5432F);
        ink = host::Rgba::white();
    }
    View face = Text(title)
                    .font(host::Font::system(18, host::FontWeight::semibold, host::FontDesign::rounded))
                    .foregroundColor(ink)
                    .lineLimit(1)
                    .minimumScaleFactor(0.6)
                    .padding(Edges::vertical(), 14)
                    .padding(Edges::horizontal(), 24)
                    .frame(maximumWidthFrame(400))
                    .maxWidth()
                    .background(Capsule().fill(fill))
                    .shadow(host::Rgba::black(0.35f), 3, 0, 2);
    return buttonStyle(Button(face, [action] {
                           if (action) action();
                       }),
                       [](const ButtonConfiguration& configuration) {
                           return configuration.label.scaleEffect(configuration.isPressed ? 0.96 : 1.0)
                               .opacity(configuration.isEnabled ? 1.0 : 0.45);
                       })
        .accessibilityIdentifier(identifier);
}

View menuCard(View content, double maxWidth) {
    return content.padding()
        .frame(maximumWidthFrame(maxWidth))
        .background(RoundedRectangle(20, true)
                        .fill(LinearGradientStyle{{{host::Rgba::hex(0x715A4D), 0},
                                                   {host::Rgba::hex(0x48392F), 0.4},
                                                   {host::Rgba::hex(0x41342D), 0.6},
                                                   {host::Rgba::hex(0x251E19), 1}},
                                                  UnitPoint::top(), UnitPoint::bottom()}))
        .shadow(host::Rgba::black(0.5f), 12, 0, 6)
        .padding();
}

View menuTitle(const std::string& text) {
    return Text(text)
        .font(host::Font::named("NotoSerif-Bold", 30))
        .foregroundColor(menuTextColor)
        .multilineTextAlignment(host::TextAlignment::center)
        .minimumScaleFactor(0.5);
}

View menuBody(const std::string& text) {
    return Text(text)
        .font(host::Font::system(17, host::FontWeight::regular, host::FontDesign::rounded))
        .foregroundColor(menuTextColor)
        .multilineTextAlignment(host::TextAlignment::center);
}

} // namespace app
