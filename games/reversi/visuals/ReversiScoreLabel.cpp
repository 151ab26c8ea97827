/*
 * Shows a number as a textured plane. The constructor makes the entity once, with a blended
 * material that has no texture yet; each change of count then renders the digits into a new image
 * and swaps it into that same material. The last count is remembered so that an equal one costs
 * nothing.
 */
#include "games/reversi/visuals/ReversiScoreLabel.hpp"

#include "host/graphics/Canvas.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "host/graphics/TextLayout.hpp"
#include "host/scene/MeshResource.hpp"

namespace reversi {

namespace {

// 192 x 128 pixels and 0.036 x 0.024 m are both 3:2, so the digits are not stretched.
constexpr int textureWidth = 192, textureHeight = 128;
constexpr float planeWidth = 0.036f, planeHeight = 0.024f;

std::shared_ptr<host::TextureResource> countTexture(int count) {
    host::ImageSurface surface(textureWidth, textureHeight);
    {
        host::Canvas canvas(surface);
        host::TextAttributes attributes;
        attributes.font = host::Font::system(96, host::FontWeight::bold);
        const host::TextLayout text(host::AttributedText::plain(std::to_string(count), attributes));
        const host::Size size = text.size();
        canvas.drawText(text, {(textureWidth - size.width) / 2, (textureHeight - size.height) / 2},
                        host::Rgba::hex(0xFFFFF8));
    }
    return host::TextureResource::make(surface.toRgbaBitmap());
}

} // namespace

ReversiScoreLabel::ReversiScoreLabel(std::string name) {
    host::UnlitMaterial material;
    material.blending = host::Blending::transparent(1.0f);
    entity_ = host::ModelEntity::make(
        std::move(name),
        host::ModelComponent{host::MeshResource::generateHorizontalPlane(planeWidth, planeHeight),
                             {material}});
    // The plane lies in x-z; a quarter turn stands it in x-y, facing +z.
    entity_->setOrientation(glm::quat(0.70710677f, 0.70710677f, 0.0f, 0.0f));
}

void ReversiScoreLabel::setCount(int count) {
    // The stored count starts empty, which equals no number, so a first count of 0 is drawn too.
    if (count_ == count)
        return;
    count_ = count;
    auto* model = entity_->model();
    // The get relies on the first material still being the unlit one from the constructor; another
    // type would make it throw.
    auto& material = std::get<host::UnlitMaterial>(model->materials.front());
    material.color.texture = host::MaterialTexture{countTexture(count)};
}

} // namespace reversi
