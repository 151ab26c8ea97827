// What a table's largest picture, the card atlas (2048x1280), costs the main loop when it is
// first drawn, off-screen on whatever GL the machine has (Mesa's software renderer where there
// is no graphics card):
//   AtlasUpload/driverChain: the upload with the driver making the mip chain (glGenerateMipmap),
//     as textures made in code (labels, live score sheets) had it before the renderer made their
//     chains itself.
//   AtlasUpload/chainMadeAtUpload: the renderer's upload of a texture made in code: the chain
//     made on the main loop where it is uploaded.
//   AtlasUpload/preparedChain: the upload of the chain made beforehand where the file was
//     decoded, as for a texture read from a file.
//   AtlasMipChain: making that chain, on the loading thread (a worker), not the main loop.
// Each upload is followed by glFinish: the driver's own threads count too. With
// PLAYDEN_BENCH_PICTURES set to a folder, AtlasLevels keeps the atlas's levels 1 to 3 as the
// driver and the renderer make them there and reports how far they differ (LargestDifference,
// MeanDifference of 255).
// Run: build/release/bench/loading/bench_texture_upload (PLAYDEN_RESOURCES may point at another copy).
#include "host/render/GpuCache.hpp"
#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/scene/MipChain.hpp"
#include "host/scene/TextureResource.hpp"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <memory>

namespace {

std::string atlasPath() {
    const char* resources = std::getenv("PLAYDEN_RESOURCES");
    const std::filesystem::path root = resources != nullptr ? resources : PLAYDEN_SOURCE_RESOURCES;
    return (root / "Card3DAssets_Card3DAssetsSmall.bundle/Card/Decks/CardsClassic_BaseColor.png").string();
}

const host::RgbaBitmap& atlas() {
    static const host::RgbaBitmap bitmap = host::decodeImageFile(atlasPath()).value_or(host::RgbaBitmap{});
    return bitmap;
}

host::OffscreenPicture* context() {
    static std::unique_ptr<host::OffscreenPicture> picture = [] {
        std::string error;
        return host::OffscreenPicture::create(&error);
    }();
    if (picture)
        picture->context().makeCurrent();
    return picture.get();
}

// The atlas uploaded as sRGB with the chain the driver makes (glGenerateMipmap).
std::uint32_t uploadWithDriverChain(const host::RgbaBitmap& picture) {
    std::uint32_t id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, picture.width, picture.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, picture.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    return id;
}

enum class Chain { byDriver, madeAtUpload, prepared };

void AtlasUpload(benchmark::State& state, Chain chain) {
    if (context() == nullptr || !atlas().isValid()) {
        state.SkipWithError("no off-screen GL or no card atlas");
        return;
    }
    host::GpuCache cache;
    for (auto _ : state) {
        state.PauseTiming();
        auto texture = host::TextureResource::make(atlas(), host::TextureSemantic::color);
        if (chain == Chain::prepared)
            host::PreparedMipChains::keep(texture, host::makeMipLevels(atlas(), true));
        state.ResumeTiming();
        std::uint32_t own = 0;
        if (chain == Chain::byDriver)
            own = uploadWithDriverChain(atlas());
        else
            benchmark::DoNotOptimize(cache.texture(texture));
        glFinish();
        state.PauseTiming();
        glDeleteTextures(1, &own);
        texture.reset();
        cache.collectGarbage();
        glFinish();
        state.ResumeTiming();
    }
}

void AtlasMipChain(benchmark::State& state) {
    if (!atlas().isValid()) {
        state.SkipWithError("no card atlas");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(host::makeMipLevels(atlas(), true));
}

host::RgbaBitmap readLevel(std::uint32_t id, int level) {
    glBindTexture(GL_TEXTURE_2D, id);
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
    host::RgbaBitmap bitmap{width, height,
                            std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void AtlasLevels(benchmark::State& state) {
    const char* folder = std::getenv("PLAYDEN_BENCH_PICTURES");
    if (context() == nullptr || !atlas().isValid() || folder == nullptr) {
        state.SkipWithError("no off-screen GL, no card atlas or no PLAYDEN_BENCH_PICTURES");
        return;
    }
    host::GpuCache cache;
    const std::uint32_t byDriver = uploadWithDriverChain(atlas());
    auto prepared = host::TextureResource::make(atlas(), host::TextureSemantic::color);
    host::PreparedMipChains::keep(prepared, host::makeMipLevels(atlas(), true));
    int largest = 0;
    double sum = 0, count = 0;
    for (auto _ : state) {
        for (int level = 1; level <= 3; ++level) {
            const auto driver = readLevel(byDriver, level);
            const auto ours = readLevel(cache.texture(prepared), level);
            for (std::size_t i = 0; i < driver.pixels.size() && i < ours.pixels.size(); ++i) {
                const int difference = std::abs(driver.pixels[i] - ours.pixels[i]);
                largest = std::max(largest, difference);
                sum += difference;
                ++count;
            }
            const std::filesystem::path dir(folder);
            host::writePng(driver, (dir / ("atlas-level" + std::to_string(level) + "-driver.png")).string());
            host::writePng(ours, (dir / ("atlas-level" + std::to_string(level) + "-prepared.png")).string());
        }
    }
    glDeleteTextures(1, &byDriver);
    state.counters["LargestDifference"] = largest;
    state.counters["MeanDifference"] = count > 0 ? sum / count : 0;
}

} // namespace

BENCHMARK(AtlasLevels)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AtlasUpload, driverChain, Chain::byDriver)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK_CAPTURE(AtlasUpload, chainMadeAtUpload, Chain::madeAtUpload)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8);
BENCHMARK_CAPTURE(AtlasUpload, preparedChain, Chain::prepared)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(AtlasMipChain)->Unit(benchmark::kMillisecond)->Iterations(8);
