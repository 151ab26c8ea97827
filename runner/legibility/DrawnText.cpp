#include "runner/legibility/DrawnText.hpp"

#include "runner/TableCatalogue.hpp"

#include "host/scene/Material.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/storage/ResourceURL.hpp"
#include "uicomponents/Contrast.hpp"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace runner::legibility {
namespace {

// The text texture of a label's plane, whichever material carries it.
std::shared_ptr<host::TextureResource> textTexture(const host::ModelEntity& plane) {
    if (!plane.model() || plane.model()->materials.empty())
        return nullptr;
    const auto& material = plane.model()->materials.front();
    const std::optional<host::MaterialTexture>* texture = nullptr;
    if (const auto* pbr = std::get_if<host::PhysicallyBasedMaterial>(&material))
        texture = &pbr->baseColor.texture;
    else if (const auto* unlit = std::get_if<host::UnlitMaterial>(&material))
        texture = &unlit->color.texture;
    else if (const auto* custom = std::get_if<host::CustomMaterial>(&material))
        texture = &custom->baseColor.texture;
    return texture && *texture ? (*texture)->resource : nullptr;
}

host::Rgba colourAt(const host::RgbaBitmap& image, int x, int y) {
    const auto* p = &image.pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                   static_cast<std::size_t>(x)) *
                                  4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1.0f};
}

// How much of each picture pixel the plane's texels reach, and how much of that is ink.
struct Coverage {
    int texels = 0;
    double ink = 0;
};

// The opacity of a plate's ground that a texture draws its letters over: the one partly opaque
// value that covers at least a third of the texture. 0 for letters on a clear texture.
std::uint8_t groundAlpha(const host::RgbaBitmap& text) {
    std::array<std::size_t, 256> counts{};
    for (std::size_t i = 3; i < text.pixels.size(); i += 4)
        ++counts[text.pixels[i]];
    const auto most = std::max_element(counts.begin() + 1, counts.end() - 1);
    const std::size_t texels = text.pixels.size() / 4;
    return *most * 3 >= texels ? static_cast<std::uint8_t>(most - counts.begin()) : 0;
}

// Rows of the text's texture that hold ink, with no empty row between them: one line of text
// each (a dot standing apart, as an umlaut's, makes a short run of its own).
struct InkRows {
    int first = 0, last = 0;
};

std::vector<InkRows> inkRows(const std::vector<double>& ink, int width, int height) {
    std::vector<InkRows> rows;
    bool inRun = false;
    for (int y = 0; y < height; ++y) {
        bool inked = false;
        for (int x = 0; x < width && !inked; ++x)
            inked = ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                        static_cast<std::size_t>(x)] >= 0.5;
        if (inked && !inRun)
            rows.push_back({y, y});
        if (inked)
            rows.back().last = y;
        inRun = inked;
    }
    return rows;
}

float cross(host::Vec2 a, host::Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Where a point of the plane, given as fractions across and down its texture, lies in the
// picture; nothing behind the camera.
using ScreenPoint = std::function<std::optional<host::Vec2>(float, float)>;

// The letters' height as drawn: down each column of a line's ink, the line's rows from its top to
// its bottom, measured on screen across the line's own run there. A slanted plane draws its near
// letters taller than its far ones and its line aslant; the median column of the line is its
// middle letters' height, where the line's extent across the picture would count its slant as
// height. The tallest line's; 0 when no line shows.
float lettersHeight(const std::vector<double>& ink, int width, int height, const ScreenPoint& onScreen) {
    auto inkAt = [&](int tx, int ty) {
        return ink[static_cast<std::size_t>(ty) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(tx)];
    };
    auto u = [&](float tx) {
        return tx / static_cast<float>(width);
    };
    auto v = [&](float ty) {
        return ty / static_cast<float>(height);
    };
    float tallestLine = 0;
    for (const InkRows& line : inkRows(ink, width, height)) {
        std::vector<float> heights;
        const float middle = (static_cast<float>(line.first + line.last) + 1.0f) * 0.5f;
        for (int tx = 0; tx < width; ++tx) {
            bool inked = false;
            for (int ty = line.first; ty <= line.last && !inked; ++ty)
                inked = inkAt(tx, ty) >= 0.5;
            if (!inked)
                continue;
            const float across = u(static_cast<float>(tx) + 0.5f);
            const auto top = onScreen(across, v(static_cast<float>(line.first)));
            const auto bottom = onScreen(across, v(static_cast<float>(line.last) + 1.0f));
            const auto here = onScreen(across, v(middle));
            const auto further = onScreen(u(static_cast<float>(tx) + 1.5f), v(middle));
            if (!top || !bottom || !here || !further || glm::distance(*here, *further) <= 0.0f)
                continue;
            heights.push_back(std::abs(cross(glm::normalize(*further - *here), *bottom - *top)));
        }
        if (heights.empty())
            continue;
        const auto median = heights.begin() + static_cast<std::ptrdiff_t>(heights.size() / 2);
        std::nth_element(heights.begin(), median, heights.end());
        tallestLine = std::max(tallestLine, *median);
    }
    return tallestLine;
}

} // namespace

host::Rgba medianByLuminance(std::vector<host::Rgba> colours) {
    const auto middle = colours.begin() + static_cast<std::ptrdiff_t>(colours.size() / 2);
    std::nth_element(colours.begin(), middle, colours.end(), [](const host::Rgba& a, const host::Rgba& b) {
        return ui::relativeLuminance(a) < ui::relativeLuminance(b);
    });
    return *middle;
}

std::optional<DrawnText> measureDrawnText(const host::RgbaBitmap& image, const host::Entity& camera,
                                          const host::Entity& textPlane) {
    if (!textPlane.isModelEntity() || !image.isValid())
        return std::nullopt;
    const auto& plane = static_cast<const host::ModelEntity&>(textPlane);
    const auto texture = textTexture(plane);
    if (!texture || !plane.model()->mesh)
        return std::nullopt;
    const host::RgbaBitmap& text = texture->bitmap();
    const std::uint8_t platesGround = groundAlpha(text);
    // How much of a texel the letters cover: its opacity over the plate's own ground, if any.
    auto inkOfTexel = [platesGround](std::uint8_t alpha) {
        return alpha <= platesGround ? 0.0 : (alpha - platesGround) / (255.0 - platesGround);
    };
    const auto bounds = plane.model()->mesh->bounds();
    const host::Vec2 view(static_cast<float>(image.width), static_cast<float>(image.height));
    const host::Mat4 toClip = host::PerspectiveCamera::projectionMatrix(camera, view.x / view.y) *
                              host::PerspectiveCamera::viewMatrix(camera) * plane.worldMatrix();
    // Texture rows run top to bottom over the plane, which is centred on its origin: down an
    // upright plane, and from its far edge to its near one on a plane lying flat.
    const bool lyingFlat = bounds.max.y - bounds.min.y <= 0.0f && bounds.max.z - bounds.min.z > 0.0f;
    auto onScreen = [&](float u, float v) -> std::optional<host::Vec2> {
        const float x = bounds.min.x + u * (bounds.max.x - bounds.min.x);
        const host::Vec4 clip =
            lyingFlat ? toClip * host::Vec4(x, 0.0f, bounds.min.z + v * (bounds.max.z - bounds.min.z), 1.0f)
                      : toClip * host::Vec4(x, bounds.max.y - v * (bounds.max.y - bounds.min.y), 0.0f, 1.0f);
        if (clip.w <= 0.0f)
            return std::nullopt;
        return host::Vec2((clip.x / clip.w + 1.0f) * 0.5f * view.x, (1.0f - clip.y / clip.w) * 0.5f * view.y);
    };
    std::vector<double> ink(static_cast<std::size_t>(text.width) * static_cast<std::size_t>(text.height));
    for (std::size_t i = 0; i < ink.size(); ++i)
        ink[i] = inkOfTexel(text.pixels[i * 4 + 3]);
    auto inkAt = [&](int tx, int ty) {
        return ink[static_cast<std::size_t>(ty) * static_cast<std::size_t>(text.width) +
                   static_cast<std::size_t>(tx)];
    };
    auto u = [&](float tx) {
        return tx / static_cast<float>(text.width);
    };
    auto v = [&](float ty) {
        return ty / static_cast<float>(text.height);
    };

    const float tallestLine = lettersHeight(ink, text.width, text.height, onScreen);

    std::map<std::pair<int, int>, Coverage> pixels;
    for (int ty = 0; ty < text.height; ++ty) {
        for (int tx = 0; tx < text.width; ++tx) {
            const auto at = onScreen(u(static_cast<float>(tx) + 0.5f), v(static_cast<float>(ty) + 0.5f));
            if (!at)
                continue;
            Coverage& pixel =
                pixels[{static_cast<int>(std::floor(at->x)), static_cast<int>(std::floor(at->y))}];
            ++pixel.texels;
            pixel.ink += inkAt(tx, ty);
        }
    }
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < image.width && y < image.height;
    };
    auto inkOf = [&](int x, int y) {
        const auto found = pixels.find({x, y});
        return found == pixels.end() ? -1.0 : found->second.ink / found->second.texels;
    };
    std::vector<host::Rgba> strokes, ground;
    for (const auto& [where, coverage] : pixels) {
        const auto [x, y] = where;
        if (!inside(x, y))
            continue;
        const double ink = coverage.ink / coverage.texels;
        if (ink >= 0.5) {
            strokes.push_back(colourAt(image, x, y));
            continue;
        }
        if (ink > 0.0)
            continue;
        // Ground: free of ink itself and next to it, yet within a few pixels of a stroke.
        bool clear = true, nearStroke = false;
        for (int dy = -4; dy <= 4; ++dy) {
            for (int dx = -4; dx <= 4; ++dx) {
                const double near = inkOf(x + dx, y + dy);
                if (std::abs(dx) <= 1 && std::abs(dy) <= 1 && near > 0.0)
                    clear = false;
                if (near >= 0.5)
                    nearStroke = true;
            }
        }
        if (clear && nearStroke)
            ground.push_back(colourAt(image, x, y));
    }
    if (strokes.empty() || ground.empty() || tallestLine <= 0.0f)
        return std::nullopt;
    const host::Rgba groundColour = medianByLuminance(ground);
    DrawnText drawn;
    drawn.heightPixels = tallestLine;
    drawn.typicalContrast = ui::contrastRatio(medianByLuminance(strokes), groundColour);
    for (const auto& stroke : strokes)
        drawn.strongestContrast = std::max(drawn.strongestContrast, ui::contrastRatio(stroke, groundColour));
    drawn.strokePixels = static_cast<int>(strokes.size());
    return drawn;
}

std::shared_ptr<host::EnvironmentResource> tableLighting() {
    static const std::shared_ptr<host::EnvironmentResource> lighting = [] {
        const auto& skybox = TableCatalogue::libraryLighting();
        return host::EnvironmentResource::make(
            skybox.name,
            host::TextureResource::load(host::environmentFilePath(skybox.bundle.path(), skybox.name).string(),
                                        host::TextureSemantic::color));
    }();
    return lighting;
}

} // namespace runner::legibility
