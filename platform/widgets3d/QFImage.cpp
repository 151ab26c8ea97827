/*
 * Puts a picture on a plane under one entity, with the material and plane size chosen by the
 * style. The constructor does all the work: it picks the branch for the style's variant, builds a
 * plane through the helpers and attaches it to imageEntity_. Textured styles use the textures they
 * are given, while the divider line is first drawn into a bitmap and turned into a texture. If
 * that drawing or the texture fails, a substitute plane is attached, so the entity still gets a
 * child.
 */
#include "platform/widgets3d/QFImage.hpp"

#include "platform/entities/PlaneGenerator.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"

#include "host/graphics/Canvas.hpp"
#include "host/graphics/ImageSurface.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

std::shared_ptr<host::ModelEntity> planeWith(float width, float height, host::Material material) {
    host::ModelComponent model;
    model.mesh = PlaneGenerator::planeWithHeight(width, height);
    model.materials.push_back(std::move(material));
    return host::ModelEntity::make("QFImagePlane", std::move(model));
}

std::shared_ptr<host::ModelEntity> texturedPlane(const std::shared_ptr<host::TextureResource>& texture,
                                                 float w, float h) {
    host::PhysicallyBasedMaterial m;
    m.baseColor = host::BaseColorParameter{host::Color::white(), host::MaterialTexture{texture}};
    m.blending = host::Blending::transparent(1.0f);
    return planeWith(w, h, m);
}

std::shared_ptr<host::ModelEntity> blendedPlane(const std::shared_ptr<host::TextureResource>& texture,
                                                std::optional<host::MaterialTexture> opacityTexture,
                                                float opacity, float emissive, float w, float h) {
    host::PhysicallyBasedMaterial m;
    m.baseColor = host::BaseColorParameter{host::Color::white(), host::MaterialTexture{texture}};
    // An intensity of zero or less leaves the material's emissive settings untouched, which is how
    // the two opacity styles share this helper.
    if (emissive > 0) {
        m.emissiveColor = host::EmissiveColorParameter{host::Color::black(), host::MaterialTexture{texture}};
        m.emissiveIntensity = emissive;
    }
    m.blending = host::Blending::transparent(opacity, std::move(opacityTexture));
    return planeWith(w, h, m);
}

// One pixel stands for one millimetre, with fractions cut off: 0.0625 gives 62.5 and so 62. Zero,
// tiny and negative sizes become 1, so a bitmap has at least one pixel each way. The range is
// checked first because converting a NaN or an out-of-range double to int is undefined.
int pixelsOf(float metres) {
    const double value = static_cast<double>(metres) * 1000.0;
    if (!std::isfinite(value) || value > static_cast<double>(std::numeric_limits<int>::max()) ||
        value < static_cast<double>(std::numeric_limits<int>::min()))
        fatalError("QFImage size cannot be represented in pixels");
    return std::max(1, static_cast<int>(value));
}

host::RgbaBitmap dividerImage(int w, int h) {
    // Clamping limits only the bitmap. The plane keeps its size in metres, so a very long line is
    // drawn coarser, not shorter.
    w = std::min(w, host::ImageSurface::maxDimension);
    h = std::min(h, host::ImageSurface::maxDimension);
    host::ImageSurface surface(w, h);
    host::Canvas canvas(surface);
    const auto olive = host::Rgba::hex(0x5D543C);
    // Both ends lie at half height, which makes the gradient purely horizontal. At 500 pixels wide
    // it fades in over the first 55 and out over the last 55. The outer stops are the same olive
    // with zero alpha, so only the opacity changes along the fade.
    host::LinearGradient gradient{
        {{olive.withAlpha(0), 0.0}, {olive, 0.11}, {olive, 0.89}, {olive.withAlpha(0), 1.0}},
        {0, h / 2.0},
        {static_cast<double>(w), h / 2.0}};
    canvas.fillRect({0, 0, static_cast<double>(w), static_cast<double>(h)}, gradient);
    return surface.toRgbaBitmap();
}

} // namespace

host::Material QFImage::pinkErrorMaterial() {
    return host::SimpleMaterial{host::Color{0.7f, 0.3f, 0.7f, 0.5f}, std::nullopt, 1.0f, false};
}

QFImage::QFImage(const QFImageStyle& style, float width, float height, std::optional<host::Vec3> position) {
    imageEntity_ = host::Entity::make("QFImage");
    // Computed before the style is looked at, so a size that does not fit is fatal for textured
    // images too, not just for the divider.
    const int pixelWidth = pixelsOf(width), pixelHeight = pixelsOf(height);
    // The side of the square used by clamped styles: 0.3 x 0.2 gives a 0.2 x 0.2 plane.
    const float side = std::min(width, height);
    std::shared_ptr<host::ModelEntity> plane;
    if (auto t = std::get_if<QFImageStyle::texture>(&style.value)) {
        plane =
            t->clampSize ? texturedPlane(t->resource, side, side) : texturedPlane(t->resource, width, height);
    } else if (auto o = std::get_if<QFImageStyle::textureWithOpacityTexture>(&style.value)) {
        // Both opacity styles take the square; they have no clampSize flag to choose the full
        // width and height.
        plane = blendedPlane(o->baseColor, host::MaterialTexture{o->opacity}, 1.0f, 0, side, side);
    } else if (auto v = std::get_if<QFImageStyle::textureWithOpacityValue>(&style.value)) {
        plane = blendedPlane(v->baseColor, std::nullopt, v->opacity, 0, side, side);
    } else if (auto e = std::get_if<QFImageStyle::textureWithEmissiveValue>(&style.value)) {
        plane = e->clampSize ? blendedPlane(e->baseColor, std::nullopt, 1.0f, e->emissive, side, side)
                             : blendedPlane(e->baseColor, std::nullopt, 1.0f, e->emissive, width, height);
    } else {
        // No gradient image: the pink error plane. An image no texture can be made of: a plane
        // with nothing to show.
        const host::RgbaBitmap image = dividerImage(pixelWidth, pixelHeight);
        if (!image.isValid()) {
            loggerFor(LogCategory::assetLoader)
                .debug("Error when creating texture for QFLabel. Will use pink error texture!");
            // The error plane has a fixed size of 0.1 x 0.1, whatever size was asked for.
            plane = planeWith(0.1f, 0.1f, pinkErrorMaterial());
        } else if (auto texture = host::TextureResource::make(image, host::TextureSemantic::color)) {
            plane = texturedPlane(texture, width, height);
        } else {
            plane = host::ModelEntity::make("QFImagePlane");
        }
    }
    imageEntity_->addChild(plane);
    // Without a position the entity keeps the one it was made with, leaving placement to the
    // owner.
    if (position)
        imageEntity_->setPosition(*position);
}

} // namespace platform
