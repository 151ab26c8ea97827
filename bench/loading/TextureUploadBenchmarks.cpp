// What a table's largest picture, the card atlas (2048x1280), costs the main loop when it is
// first drawn, off-screen on whatever GL the machine has (Mesa's software renderer where there
// is no graphics card):
//   AtlasUpload/driverChain: the upload with the driver making the mip chain (glGenerateMipmap),
//     as for a texture made in code.
//   AtlasUpload/preparedChain: the upload of the chain made beforehand where the file was
//     decoded, as for a texture read from a file.
//   AtlasMipChain: making that chain, on the loading thread (a worker), not the main loop.
// Each upload is followed by glFinish: the driver's own threads count too. With
// PLAYDEN_BENCH_PICTURES set to a folder, AtlasLevels keeps the atlas's levels 1 to 3 as each way
// makes them there and reports how far they differ (LargestDifference, MeanDifference of 255).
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

void AtlasUpload(benchmark::State& state, bool prepared) {
    if (context() == nullptr || !atlas().isValid()) {
        state.SkipWithError("no off-screen GL or no card atlas");
        return;
    }
    host::GpuCache cache;
    for (auto _ : state) {
        state.PauseTiming();
        auto texture = host::TextureResource::make(atlas(), host::TextureSemantic::color);
        if (prepared)
            host::PreparedMipChains::keep(texture, host::makeMipLevels(atlas(), true));
        state.ResumeTiming();
        benchmark::DoNotOptimize(cache.texture(texture));
        glFinish();
        state.PauseTiming();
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
    host::RgbaBitmap bitmap{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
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
    auto byDriver = host::TextureResource::make(atlas(), host::TextureSemantic::color);
    auto prepared = host::TextureResource::make(atlas(), host::TextureSemantic::color);
    host::PreparedMipChains::keep(prepared, host::makeMipLevels(atlas(), true));
    int largest = 0;
    double sum = 0, count = 0;
    for (auto _ : state) {
        for (int level = 1; level <= 3; ++level) {
            const auto driver = readLevel(cache.texture(byDriver), level);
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
    state.counters["LargestDifference"] = largest;
    state.counters["MeanDifference"] = count > 0 ? sum / count : 0;
}

} // namespace

BENCHMARK(AtlasLevels)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AtlasUpload, driverChain, false)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK_CAPTURE(AtlasUpload, preparedChain, true)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(AtlasMipChain)->Unit(benchmark::kMillisecond)->Iterations(8);
