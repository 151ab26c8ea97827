// A texture's mip bias: text drawn into a texture and seen a few times smaller than it is drawn
// keeps the cores of its strokes when it is sampled half a level finer, in both shading paths.
#include "host/render/tests/RenderTestSupport.hpp"

#include <algorithm>
#include <string>

namespace host::testing {
namespace {

constexpr int mipFrame = 128;
// Dark strokes 6 texels wide every 30 on white paper, as a page's names are drawn.
constexpr int pageTexels = 300, strokeWidth = 6, strokeEvery = 30;

RgbaBitmap strokedPage() {
    RgbaBitmap page = solidBitmap(pageTexels, pageTexels, 250, 246, 232);
    for (int y = 0; y < pageTexels; ++y) {
        for (int x = 0; x < pageTexels; ++x) {
            if (x % strokeEvery < strokeWidth) {
                auto* texel = &page.pixels[static_cast<std::size_t>((y * pageTexels + x) * 4)];
                texel[0] = 20, texel[1] = 22, texel[2] = 38;
            }
        }
    }
    return page;
}

struct DrawnStrokes {
    float darkest = 0; // the mean over the strokes of each stroke's darkest pixel (green, 0...255)
    float paper = 0;   // the mean over the gaps of each gap's lightest pixel
};

// The strokes seen from above, the page about 3.4 times smaller than drawn, along the frame's
// middle row.
DrawnStrokes drawnStrokes(bool cheap, float mipBias) {
    Scene scene;
    auto root = Entity::make("root");
    UnlitMaterial page;
    page.color.texture = MaterialTexture{
        TextureResource::make(strokedPage(), TextureSemantic::color, TextureWrap::clampToEdge, mipBias)};
    auto plane = ModelEntity::make(
        "page", ModelComponent{MeshResource::generateHorizontalPlane(1.0f, 1.0f), {Material{page}}});
    root->addChild(plane);
    scene.addAnchor(root);
    SceneBackground background;
    background.kind = SceneBackground::SolidColor{{0, 0, 0, 1}};
    const auto camera = makeCamera({0, 1.25f, 0.0001f}, {0, 0, 0});
    const RgbaBitmap picture = picturesShaded(cheap).render(scene, *camera, background, mipFrame, mipFrame);
    keepPicture(picture, std::string("mip-bias-") + (cheap ? "cheap-" : "full-") + std::to_string(mipBias));
    // The page's edges on the middle row: where the black background ends.
    int left = 0, right = mipFrame - 1;
    while (left < mipFrame && pixel(picture, left, mipFrame / 2).g < 5)
        ++left;
    while (right > left && pixel(picture, right, mipFrame / 2).g < 5)
        --right;
    const float perTexel = static_cast<float>(right - left + 1) / pageTexels;
    DrawnStrokes found;
    int strokeCount = 0;
    for (int start = 0; start + strokeEvery <= pageTexels; start += strokeEvery) {
        const auto span = [&](int from, int to) {
            return std::pair{left + static_cast<int>(static_cast<float>(from) * perTexel),
                             left + static_cast<int>(static_cast<float>(to) * perTexel)};
        };
        float darkest = 255, lightest = 0;
        for (auto [x, end] = span(start, start + strokeWidth); x <= end; ++x)
            darkest = std::min(darkest, pixel(picture, x, mipFrame / 2).g);
        for (auto [x, end] = span(start + strokeWidth + 4, start + strokeEvery - 4); x <= end; ++x)
            lightest = std::max(lightest, pixel(picture, x, mipFrame / 2).g);
        found.darkest += darkest;
        found.paper += lightest;
        ++strokeCount;
    }
    found.darkest /= static_cast<float>(strokeCount);
    found.paper /= static_cast<float>(strokeCount);
    return found;
}

TEST(MipBias, StrokesSeenSmallerThanDrawnKeepTheirDarkCoresWhenSampledCrisply) {
    for (const bool cheap : {false, true}) {
        SCOPED_TRACE(cheap ? "cheap shading" : "full shading");
        const DrawnStrokes plain = drawnStrokes(cheap, 0.0f);
        const DrawnStrokes crisp = drawnStrokes(cheap, crispTextMipBias);
        EXPECT_LT(crisp.darkest, plain.darkest - 15) << "darker strokes";
        EXPECT_GE(crisp.paper, plain.paper - 2) << "the paper between them as light";
    }
}

} // namespace
} // namespace host::testing
