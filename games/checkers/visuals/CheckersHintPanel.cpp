/*
 * Paints a seat's hint as text into a bitmap texture and shows it on a flat panel lying beside the
 * board. The constructor makes both panels hidden, and setHint then hides a panel, repaints it
 * when its hint has changed, or simply switches it on. The hint last painted is kept per seat to
 * tell these cases apart. CheckersTablePages draws nothing itself: it turns the end of a match
 * into a hint for one seat and clears both seats on close.
 */
#include "games/checkers/visuals/CheckersHintPanel.hpp"

#include "host/graphics/Canvas.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "host/graphics/Path.hpp"
#include "host/graphics/TextLayout.hpp"
#include "games/checkers/session/CheckersResultTexts.hpp"

#include "host/scene/MeshResource.hpp"

namespace checkers {

namespace {

constexpr int textureWidth = 1024, textureHeight = 224;
// The depth follows the texture's proportions, 0.32 * 224 / 1024 = 0.07, so the text is not
// stretched on the plane.
constexpr float panelWidth = 0.32f, panelDepth = panelWidth * textureHeight / textureWidth;
constexpr float panelDistance = 0.3f; // from the board's centre to the panel's

std::shared_ptr<host::TextureResource> hintTexture(const CheckersHint& hint) {
    host::ImageSurface surface(textureWidth, textureHeight);
    {
        host::Canvas canvas(surface);
        canvas.fill(host::Path::roundedRect({4, 4, textureWidth - 8.0, textureHeight - 8.0}, 48, true),
                    host::Rgba::hex(0x1E1A16, 0.86));
        host::TextAttributes header;
        header.font = host::Font::system(64, host::FontWeight::bold);
        host::TextAttributes message;
        message.font = host::Font::system(52);
        host::TextLayoutOptions options;
        options.wrapWidth = textureWidth - 80.0;
        options.lineLimit = 1;
        // An override stands alone and leaves the second line empty. Without one, header and
        // message are both dereferenced, so setHint checks isShown() before it calls this.
        const std::string topText = hint.overrideMessage ? hint.overrideMessage->description() : hint.header->description();
        const std::string bottomText = hint.overrideMessage ? std::string() : hint.message->description();
        const host::TextLayout top(host::AttributedText::plain(topText, header), options);
        const host::TextLayout bottom(host::AttributedText::plain(bottomText, message), options);
        // The two lines are centred as one block: heights of 70 and 56 with the gap of 14 make
        // 140, so the top line starts at y = 42 and the lower one at 126.
        const double gap = bottomText.empty() ? 0 : 14, total = top.size().height + gap + bottom.size().height;
        const double y = (textureHeight - total) / 2;
        canvas.drawText(top, {(textureWidth - top.size().width) / 2, y}, host::Rgba::hex(0xFFE9A0));
        canvas.drawText(bottom, {(textureWidth - bottom.size().width) / 2, y + top.size().height + gap},
                        host::Rgba::hex(0xFFFFF8));
    }
    return host::TextureResource::make(surface.toRgbaBitmap());
}

} // namespace

CheckersHintPanel::CheckersHintPanel(const std::shared_ptr<host::Entity>& gameRoot) {
    for (int seat = 0; seat < 2; ++seat) {
        // Each panel gets a material of its own, because setHint later writes that seat's texture
        // into it.
        host::UnlitMaterial material;
        material.blending = host::Blending::transparent(1.0f);
        auto panel = host::ModelEntity::make(
            "CheckersHintBox-" + std::to_string(seat),
            host::ModelComponent{host::MeshResource::generateHorizontalPlane(panelWidth, panelDepth), {material}});
        // Seat 0 (white) sits at +z; seat 1 across the board, turned to face it.
        const float side = seat == 0 ? 1.0f : -1.0f;
        panel->setPosition({0.0f, 0.002f, side * panelDistance});
        // In w, x, y, z order this is a half turn about the vertical axis.
        if (seat == 1)
            panel->setOrientation(glm::quat(7.54979e-8f, 0.0f, 1.0f, 0.0f));
        panel->setEnabled(false);
        gameRoot->addChild(panel);
        panels_[static_cast<std::size_t>(seat)] = panel;
    }
}

void CheckersHintPanel::setHint(int seat, const CheckersHint& hint) {
    // A seat outside 0 and 1 is ignored here, whereas panel() and shown() throw for it through
    // at().
    if (seat < 0 || seat > 1)
        return;
    const auto index = static_cast<std::size_t>(seat);
    auto& panel = panels_[index];
    if (!hint.isShown()) {
        // Forgetting the hint means that the same one is painted afresh when it is shown again.
        shown_[index].reset();
        panel->setEnabled(false);
        return;
    }
    // An empty optional differs from every hint, so the first one is always painted; a repeated
    // hint skips the costly redraw.
    if (shown_[index] != hint) {
        auto& material = std::get<host::UnlitMaterial>(panel->model()->materials.front());
        material.color.texture = host::MaterialTexture{hintTexture(hint)};
        shown_[index] = hint;
    }
    panel->setEnabled(true);
}

} // namespace checkers

namespace checkers {

void CheckersTablePages::showWin(const CheckersMatchEnd& end) {
    const int seat = blackIsLocal_ && !whiteIsLocal_ ? 1 : 0;
    panel_->setHint(seat, checkersResultHint(end.reason, whiteIsLocal_, blackIsLocal_));
}

void CheckersTablePages::close() {
    // Both seats are cleared, so close needs no record of which seat showWin chose.
    for (int seat = 0; seat < 2; ++seat)
        panel_->setHint(seat, {});
}

} // namespace checkers
