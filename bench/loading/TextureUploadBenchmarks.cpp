// What a table's largest picture, the card atlas (2048x1280), costs the main loop when it is
// first drawn, off-screen on whatever GL the machine has (Mesa's software renderer where there
// is no graphics card):
//   AtlasUpload/driverChain: the upload with the driver making the mip chain (glGenerateMipmap),
//     as for a texture made in code.
//   AtlasUpload/preparedChain: the upload of the chain made beforehand where the file was
//     decoded, as for a texture read from a file.
//   AtlasMipChain: making that chain, on the loading thread (a worker), not the main loop.
// Each upload is followed by glFinish: the driver's own threads count too.
// Run: build/release/bench/loading/bench_texture_upload (PLAYDEN_RESOURCES may point at another copy).
#include "host/render/GpuCache.hpp"
#include "host/render/OffscreenPicture.hpp"
#include "host/scene/MipChain.hpp"
#include "host/scene/TextureResource.hpp"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>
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

} // namespace

BENCHMARK_CAPTURE(AtlasUpload, driverChain, false)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK_CAPTURE(AtlasUpload, preparedChain, true)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(AtlasMipChain)->Unit(benchmark::kMillisecond)->Iterations(8);
