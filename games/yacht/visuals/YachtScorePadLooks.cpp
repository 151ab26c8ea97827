#include "games/yacht/visuals/YachtScorePadLooks.hpp"

#include "games/yacht/visuals/YachtScorePad.hpp"

#include "host/scene/MeshResource.hpp"
#include "uicomponents/Contrast.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace yacht {

namespace {

using L = YachtScoreSheetLayout;

// sRGB hex as the linear colour materials take.
host::Color linear(std::uint32_t hex, float alpha = 1.0f) {
    const auto channel = [](std::uint32_t value) {
        return static_cast<float>(std::pow(static_cast<double>(value & 0xFF) / 255.0, 2.2));
    };
    return {channel(hex >> 16), channel(hex >> 8), channel(hex), alpha};
}

host::Material flat(std::uint32_t hex, float opacity, float glow) {
    host::PhysicallyBasedMaterial material;
    material.baseColor.tint = linear(hex);
    material.emissiveColor.color = linear(hex);
    material.emissiveIntensity = glow;
    material.roughness.scale = 1.0f;
    material.specular.scale = 0.0f;
    if (opacity < 1.0f)
        material.blending = host::Blending::transparent(opacity);
    return material;
}

// The marker's first model part, where its material lies.
host::ModelEntity* modelPart(host::Entity& entity) {
    if (entity.isModelEntity())
        return &static_cast<host::ModelEntity&>(entity);
    for (const auto& child : entity.children()) {
        if (auto* part = modelPart(*child))
            return part;
    }
    return nullptr;
}

void dress(host::Entity& marker, host::Material look) {
    auto* part = modelPart(marker);
    auto* model = part ? part->model() : nullptr;
    if (model == nullptr)
        return;
    if (model->materials.empty()) {
        model->materials.push_back(std::move(look));
    } else {
        model->materials[0] = std::move(look);
    }
}

// Warmer than a pale yellow: on the light paper a pale one would only wash the ink out.
constexpr std::uint32_t highlightYellow = 0xF2D45C;
constexpr std::uint32_t steelBlue = 0x5F809F;
constexpr std::uint32_t amber = 0xD98E04;

} // namespace

float YachtScorePadLooks::pageX(double textureX) {
    return static_cast<float>(-YachtScorePad::pageWidth / 2 + textureX / L::width * YachtScorePad::pageWidth);
}

float YachtScorePadLooks::pageZ(double textureY) {
    return static_cast<float>(-YachtScorePad::pageDepth / 2 +
                              textureY / L::height * YachtScorePad::pageDepth);
}

host::Vec2 YachtScorePadLooks::cellSize(std::size_t columns) {
    return {static_cast<float>(L::columnWidth(columns) / L::width * YachtScorePad::pageWidth),
            static_cast<float>(L::rowHeight / L::height * YachtScorePad::pageDepth)};
}

float YachtScorePadLooks::columnDepth() {
    return pageZ(L::totalTop() + L::rowHeight) - pageZ(L::titleBottom);
}

float YachtScorePadLooks::columnCentreZ() {
    return (pageZ(L::totalTop() + L::rowHeight) + pageZ(L::titleBottom)) / 2;
}

host::Vec3 YachtScorePadLooks::pointerPosition(std::size_t columns, std::size_t seat, bool rightToLeft) {
    const double x =
        L::mirroredX(L::columnLeft(columns, seat) + L::columnWidth(columns) / 2, 0.0, rightToLeft);
    return {pageX(x), YachtScorePad::pageHeight + frameLift, pageZ(L::titleBottom + 5)};
}

// The plates tint the page without glowing, so that the numbers drawn under them stay dark.
host::Material YachtScorePadLooks::cellPlate() {
    return flat(0xB8B8B8, 0.15f, 0.0f);
}
host::Material YachtScorePadLooks::pointer() {
    return flat(0x1452C8, 1.0f, 0.3f);
}
host::Material YachtScorePadLooks::hover() {
    return flat(highlightYellow, 0.18f, 0.0f);
}
// Faint: it lies over the newest number, which must still read as ink on paper.
host::Material YachtScorePadLooks::latestScore() {
    return flat(steelBlue, 0.12f, 0.0f);
}
// The named highlight material, tinted yellow and faded to `opacity`, its own soft-edged opacity
// kept; without it (or with one of another kind) a plain translucent yellow with the opacity
// texture.
host::Material YachtScorePadLooks::highlight(float opacity, const Models& models) {
    const float shown = std::max(opacity, 0.001f);
    if (const auto* named = models.highlightMaterial
                                ? std::get_if<host::PhysicallyBasedMaterial>(&*models.highlightMaterial)
                                : nullptr) {
        host::PhysicallyBasedMaterial material = *named;
        material.baseColor.tint = linear(highlightYellow);
        material.baseColor.texture.reset();
        material.emissiveColor = {host::Color::black(), std::nullopt};
        material.specular.scale = 0.0f;
        auto opacityTexture = material.blending.opacityTexture;
        if (!opacityTexture && models.highlightOpacity)
            opacityTexture = host::MaterialTexture{models.highlightOpacity};
        material.blending = host::Blending::transparent(shown, opacityTexture);
        return material;
    }
    auto material = flat(highlightYellow, shown, 0.0f);
    if (models.highlightOpacity) {
        std::get<host::PhysicallyBasedMaterial>(material).blending.opacityTexture =
            host::MaterialTexture{models.highlightOpacity};
    }
    return material;
}

void YachtScorePadLooks::setHighlightOpacity(host::Entity& marker, float opacity, const Models& models) {
    auto* part = modelPart(marker);
    auto* model = part ? part->model() : nullptr;
    // A new material rather than an edit: materials may be shared between entities.
    if (model != nullptr && !model->materials.empty())
        model->materials[0] = highlight(opacity, models);
}

namespace {

// The ink of a box of the page (left, top, width and height in page pixels, of the left-to-right
// page) as a plane `lift` over the page: each texel the darkest ink of the box, as opaque as the
// page there is darker than its paper (the box's median). A right-to-left page is drawn mirrored
// (its model maps it so), so its box is read back to front. Null when the box shows no ink.
std::shared_ptr<host::Entity> inkOfBox(const host::RgbaBitmap& page, int boxLeft, int top, int width,
                                       int height, bool rightToLeft, const std::string& name, float lift) {
    using Looks = YachtScorePadLooks;
    const int left = static_cast<int>(L::mirroredX(boxLeft, width, rightToLeft));
    if (!page.isValid() || page.width != L::width || page.height != L::height || width <= 0 || height <= 0 ||
        left < 0 || top < 0 || left + width > L::width || top + height > L::height)
        return nullptr;
    const auto texel = [&](int x, int y) {
        const int column = rightToLeft ? L::width - 1 - (left + x) : left + x;
        const auto* p =
            &page.pixels[(static_cast<std::size_t>(top + y) * L::width + static_cast<std::size_t>(column)) *
                         4];
        return host::Rgba{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
    };
    std::vector<double> light;
    light.reserve(static_cast<std::size_t>(width * height));
    host::Rgba ink{1.0f, 1.0f, 1.0f, 1.0f};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            light.push_back(ui::relativeLuminance(texel(x, y)));
            if (light.back() < ui::relativeLuminance(ink))
                ink = texel(x, y);
        }
    }
    // Most of the box is paper.
    auto sorted = light;
    const auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
    std::nth_element(sorted.begin(), middle, sorted.end());
    const double paper = *middle, darkest = ui::relativeLuminance(ink);
    if (paper - darkest < 0.1)
        return nullptr;
    host::RgbaBitmap letters;
    letters.width = width;
    letters.height = height;
    letters.pixels.resize(light.size() * 4);
    for (std::size_t i = 0; i < light.size(); ++i) {
        const double coverage = std::clamp((paper - light[i]) / (paper - darkest), 0.0, 1.0);
        letters.pixels[i * 4 + 0] = static_cast<std::uint8_t>(std::lround(ink.r * 255.0f));
        letters.pixels[i * 4 + 1] = static_cast<std::uint8_t>(std::lround(ink.g * 255.0f));
        letters.pixels[i * 4 + 2] = static_cast<std::uint8_t>(std::lround(ink.b * 255.0f));
        letters.pixels[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0));
    }
    // Sampled as the page is, so that the lifted ink is as crisp as the rest.
    auto texture = host::TextureResource::make(std::move(letters), host::TextureSemantic::color,
                                               host::TextureWrap::clampToEdge, host::crispTextMipBias);
    if (!texture)
        return nullptr;
    host::PhysicallyBasedMaterial material;
    material.baseColor = {host::Color::white(), host::MaterialTexture{texture}};
    material.roughness.scale = 1.0f;
    material.specular.scale = 0.0f;
    material.blending = host::Blending::transparent(1.0f);
    const float planeWidth = Looks::pageX(left + width) - Looks::pageX(left);
    const float planeDepth = Looks::pageZ(top + height) - Looks::pageZ(top);
    auto plane = host::ModelEntity::make(
        name, {host::MeshResource::generateVerticalPlane(planeWidth, planeDepth), {material}});
    // Laid on the page, the texture's top away from the seat as the page's is.
    plane->setOrientation(glm::angleAxis(-std::numbers::pi_v<float> / 2, host::Vec3(1.0f, 0.0f, 0.0f)));
    plane->setPosition({Looks::pageX(left + width / 2.0), YachtScorePad::pageHeight + lift,
                        Looks::pageZ(top + height / 2.0)});
    return plane;
}

} // namespace

std::shared_ptr<host::Entity> YachtScorePadLooks::nameInk(const host::RgbaBitmap& page,
                                                          YachtCategory category, bool rightToLeft) {
    // The name's box inside the row's rules, where the page's direction puts it.
    return inkOfBox(page, 22, static_cast<int>(L::rowTop(category)) + 4,
                    static_cast<int>(L::nameColumnWidth) - 34, static_cast<int>(L::rowHeight) - 8,
                    rightToLeft, "Lit Name Ink", nameInkLift);
}

std::shared_ptr<host::Entity> YachtScorePadLooks::columnInk(const host::RgbaBitmap& page, std::size_t columns,
                                                            std::size_t seat, bool rightToLeft) {
    // The seat's cells from the first row to the total, inside the column's rules.
    const int top = static_cast<int>(L::rowTop(YachtCategory::ones)) + 2;
    const int bottom = static_cast<int>(L::totalTop() + L::rowHeight) - 2;
    return inkOfBox(page, static_cast<int>(L::columnLeft(columns, seat)) + 3, top,
                    static_cast<int>(L::columnWidth(columns)) - 6, bottom - top, rightToLeft,
                    "Lit Column Ink", columnInkLift);
}

std::shared_ptr<host::Entity> YachtScorePadLooks::marker(const std::string& name,
                                                         const std::shared_ptr<host::Entity>& model,
                                                         host::Vec2 size, host::Material look) {
    if (!model) {
        return host::ModelEntity::make(
            name, {host::MeshResource::generateBox({size.x, 0.0001f, size.y}), {std::move(look)}});
    }
    auto holder = host::Entity::make(name);
    auto shape = model->clone(true);
    shape->setScale({size.x, 1.0f, size.y});
    dress(*shape, std::move(look));
    holder->addChild(shape);
    return holder;
}

std::shared_ptr<host::Entity> YachtScorePadLooks::frame(const std::string& name, host::Vec2 cell,
                                                        const Models& models) {
    auto holder = host::Entity::make(name);
    if (models.frame) {
        // The glow a little larger than the frame and just under it.
        const host::Vec2 glowSize = cell + host::Vec2(0.0016f);
        if (models.frameBack)
            holder->addChild(marker(name + " Back", models.frameBack, glowSize, flat(0xEEE7AF, 1.0f, 0.4f)));
        auto front = marker(name + " Front", models.frame, cell, flat(amber, 1.0f, 0.3f));
        front->setPosition({0.0f, 0.0003f, 0.0f});
        holder->addChild(front);
        return holder;
    }
    const float bar = 0.0012f;
    const struct {
        host::Vec3 size, position;
    } sides[] = {
        {{cell.x, 0.0001f, bar}, {0.0f, 0.0f, -cell.y / 2}},
        {{cell.x, 0.0001f, bar}, {0.0f, 0.0f, cell.y / 2}},
        {{bar, 0.0001f, cell.y}, {-cell.x / 2, 0.0f, 0.0f}},
        {{bar, 0.0001f, cell.y}, {cell.x / 2, 0.0f, 0.0f}},
    };
    for (const auto& side : sides) {
        auto part = host::ModelEntity::make(
            name + " Side", {host::MeshResource::generateBox(side.size), {flat(amber, 1.0f, 0.6f)}});
        part->setPosition(side.position);
        holder->addChild(part);
    }
    return holder;
}

} // namespace yacht
