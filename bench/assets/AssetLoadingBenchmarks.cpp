// Loading klumps cold (a new loader: every file decoded) and warm (the same loader again:
// answered from its caches): every entry of the six shared catalogues with the platform's sound
// groups, and a generated klump of glTF models with textured materials, WAV sound groups and a
// sky box.
#include "platform/assets/loader/QFAssetLoader.hpp"

#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "core3dassets/Audio3DAssetsSmall/Audio3DAssetsSmall.hpp"
#include "core3dassets/GameBoxes3DAssetsSmall/GameBoxes3DAssetsSmall.hpp"
#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "core3dassets/VirtualEnvironmentsSkybox3DAssetsSmall/VirtualEnvironmentsSkybox3DAssetsSmall.hpp"
#include "core3dassets/VirtualTables3DAssetsSmall/VirtualTables3DAssetsSmall.hpp"

#include "host/async/MainLoop.hpp"
#include "host/audio/ClockAudioOutput.hpp"
#include "host/audio/tests/TestSounds.hpp"
#include "platform/assets/loader/tests/GlbFixture.hpp"
#include "host/storage/KeyValueStore.hpp"
#include "host/testing/TemporaryFolder.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace platform;

namespace {

// Each model gets its own .glb and .png, so this also sets the number of picture files: 60 meshes
// and 60 textures.
constexpr int modelCount = 60;
constexpr int textureSide = 256;
// Three files go into each group, so 8 groups make 24 WAV files.
constexpr int soundGroups = 8;

// Stands in for the real material factory with empty materials. Both completion-based methods call
// their completion before they return, so a load never waits for a shader and the times leave out
// the building of real materials.
class BenchFactory final : public QFMaterialFactoryable {
public:
    void makeShaderMaterial(QFShaderAsset, const Completion& completion) override {
        completion(host::CustomMaterial{});
    }
    void makeMaterial(const QFMaterialDefinition&, const QFTextureCache&, QFShaderAsset,
                      const Completion& completion) override {
        completion(host::CustomMaterial{});
    }
    host::Material makeTexturedShaderMaterial(const QFMaterialDefinition&, const QFTextureCache&) override {
        return host::UnlitMaterial{};
    }
    int shaderCount() const override { return 30; }
};

// The generated files and the klump that names them, made once per process.
struct Fixture {
    host::testing::TemporaryFolder dir{"playden-bench-assets"};
    QFAssetKlumpDefinition klump;

    Fixture() {
        // The sky has 512 * 256 = 131072 pixels against 256 * 256 = 65536 for a texture, so the
        // shared buffer takes 524288 bytes and each texture is written from its first half.
        constexpr int skyWidth = 512, skyHeight = 256;
        // Patterned pixels, as many as the largest picture written (the sky) takes.
        std::vector<std::uint8_t> pixels(std::max(textureSide * textureSide, skyWidth * skyHeight) * 4);
        // The cast keeps the low eight bits, so the values run 0, 7, 14 and on, wrap past 255 and
        // repeat every 256 bytes, which is 64 pixels. Both picture widths are multiples of 64, so
        // all rows of a picture are alike.
        for (std::size_t i = 0; i < pixels.size(); ++i)
            pixels[i] = static_cast<std::uint8_t>(i * 7);
        // The list has to exist before anything is pushed through the arrow below.
        klump.modelsFlattened.emplace();
        for (int i = 0; i < modelCount; ++i) {
            // The index keeps the names apart: a repeated name would overwrite the files of an
            // earlier model.
            const auto name = "piece" + std::to_string(i);
            assettest::writeTwoPartGlb(dir / (name + ".glb"));
            const auto png = dir / (name + ".png");
            stbi_write_png(png.c_str(), textureSide, textureSide, 4, pixels.data(), textureSide * 4);
            QFMaterialAsset material{name + "/Piece_Material",
                                     {std::nullopt,
                                      {QFMaterialType::physicallyBased{}},
                                      {{QFMaterialTextureChannel::baseColor, {"file://" + png.string()}}}}};
            // Catalogue URLs name .usdc meshes; the loader opens the .glb stand-in beside each.
            klump.modelsFlattened->push_back(
                {name + "Model",
                 {{"file://" + (dir / (name + ".usdc")).string()}, {material, material}, std::nullopt}});
        }
        klump.audioGroups.emplace();
        for (int g = 0; g < soundGroups; ++g) {
            // Declared inside the loop so that each group starts with an empty file list; outside
            // it, the last group would carry all 24 files.
            QFAudioGroupDefinitionPlaylistRandom d;
            for (int f = 0; f < 3; ++f) {
                const auto wav = dir / ("sound" + std::to_string(g) + "_" + std::to_string(f) + ".wav");
                host::testsounds::writeConstantWav(wav, 48000, 1, 24000);
                d.audioFiles.push_back({"file://" + wav.string()});
            }
            klump.audioGroups->push_back(QFAudioGroupAsset(d));
        }
        // The sky box below is named by folder and the bare name "Sky", without the extension, so
        // the two names have to change together.
        const auto sky = dir / "Sky.png";
        stbi_write_png(sky.c_str(), skyWidth, skyHeight, 4, pixels.data(), skyWidth * 4);
        klump.skyboxes = {{{host::ResourceBundle(dir), "Sky"}}};
    }
};

// The first call writes all the files and later calls only return the reference, which stays valid
// until the process ends. Sessions call this too, for the path of their settings file.
const Fixture& fixture() {
    static const Fixture made;
    return made;
}

// Every model, material and texture of the shared catalogues, the platform's sound groups (over
// the audio catalogue) and the library sky box.
QFAssetKlumpDefinition sharedCatalogues() {
    QFAssetKlumpDefinition klump;
    klump.modelsFlattened.emplace();
    klump.materials.emplace();
    klump.textures.emplace();
    // The list holds only the addresses of the catalogues; the entries are copied into the klump,
    // which can then be used without them.
    for (const auto* contents :
         {&assets3d::AO3DAssetsSmall::contents(), &assets3d::GameBoxes3DAssetsSmall::contents(),
          &assets3d::UI3DAssetsSmall::contents(),
          &assets3d::VirtualEnvironmentsSkybox3DAssetsSmall::contents(),
          &assets3d::VirtualTables3DAssetsSmall::contents()}) {
        for (const auto* model : contents->models)
            klump.modelsFlattened->push_back(*model);
        for (const auto* material : contents->materials)
            klump.materials->push_back(*material);
        for (const auto* texture : contents->textures)
            klump.textures->push_back({*texture, host::TextureSemantic::color});
    }
    klump.audioGroups = {{QFAudioGroupAsset::uiClick(),        QFAudioGroupAsset::grab(),
                          QFAudioGroupAsset::uiHover(),        QFAudioGroupAsset::placingPieceSoft(),
                          QFAudioGroupAsset::placeDiskPiece(), QFAudioGroupAsset::flipDiskPiece(),
                          QFAudioGroupAsset::chimes(),         QFAudioGroupAsset::positive(),
                          QFAudioGroupAsset::negative(),       QFAudioGroupAsset::hoverPiece(),
                          QFAudioGroupAsset::oneDieThrow(),    QFAudioGroupAsset::twoDiceThrow(),
                          QFAudioGroupAsset::threeDiceThrow(), QFAudioGroupAsset::fourDiceThrow(),
                          QFAudioGroupAsset::fiveDiceThrow(),  QFAudioGroupAsset::dieLock(),
                          QFAudioGroupAsset::dieUnlock(),      QFAudioGroupAsset::respawnDie(),
                          QFAudioGroupAsset::arrangeDice(),    QFAudioGroupAsset::diceMovePhysics(),
                          QFAudioGroupAsset::placingPiece()}};
    klump.skyboxes = {{assets3d::VirtualEnvironmentsSkybox3DAssetsSmall::libraryIBL()}};
    return klump;
}

// Kept for the whole process so that repeated loads pass the same definition and do not copy the
// catalogues again.
const QFAssetKlumpDefinition& shared() {
    static const QFAssetKlumpDefinition made = sharedCatalogues();
    return made;
}

// One session's loader on a real-clock main loop with a silent sound engine.
struct Session {
    // The members are built in this order and destroyed in reverse: the player takes the loop, and
    // the loader takes both, so the loop has to come first and outlive them.
    host::MainLoop loop;
    host::MainLoopScope scope{loop};
    std::shared_ptr<AudioEnginePlayer> player = AudioEnginePlayer::make(
        std::make_unique<host::AudioEngine>(std::make_shared<host::ClockAudioOutput>(loop, false), loop),
        std::make_shared<AppSettings>(std::make_shared<host::KeyValueStore>(fixture().dir / "defaults.json"),
                                      &loop),
        loop);
    // The caches belong to this loader, so a new session is a cold start and a kept session is a
    // warm one.
    std::shared_ptr<QFAssetLoader> loader = QFAssetLoader::make(
        std::make_shared<BenchFactory>(), player, std::make_shared<WorkerAssetPlatform>(loop), loop);

    // Turns the callback-style load into a blocking one: it runs the loop until the callback has
    // stored a klump or the limit of 60.0 is reached, and returns 0 in the latter case. The local
    // klump pointer is released on return, so a warm load does not lean on a klump held here.
    std::size_t load(const QFAssetKlumpDefinition& definition = fixture().klump) {
        std::shared_ptr<QFAssetKlump> klump;
        loader->loadAssetKlump(definition,
                               [&klump](std::shared_ptr<QFAssetKlump> k) { klump = std::move(k); });
        loop.runUntil([&klump] { return klump != nullptr; }, 60.0);
        return klump ? klump->assetKlumpDefinition.assetCount() : 0;
    }
};

void loadSharedCataloguesCold(benchmark::State& state) {
    for (auto _ : state) {
        // Made inside the loop so that no iteration finds filled caches; building and destroying
        // the session therefore count in the time.
        Session session;
        benchmark::DoNotOptimize(session.load(shared()));
    }
    state.counters["assets"] = static_cast<double>(shared().assetCount());
}
// Real time is used because the benchmark thread's processor time would not show work done on
// other threads or time spent waiting for it.
BENCHMARK(loadSharedCataloguesCold)->Unit(benchmark::kMillisecond)->UseRealTime();

void loadSharedCataloguesWarm(benchmark::State& state) {
    Session session;
    // Fills the caches before the timed loop. The benchmark library may call this function several
    // times with growing iteration counts, and each call fills a new session again.
    session.load(shared());
    for (auto _ : state)
        benchmark::DoNotOptimize(session.load(shared()));
    state.counters["assets"] = static_cast<double>(shared().assetCount());
}
BENCHMARK(loadSharedCataloguesWarm)->Unit(benchmark::kMillisecond)->UseRealTime();

void loadKlumpCold(benchmark::State& state) {
    // Makes sure the files are written before timing starts, so the first iteration does not pay
    // for them.
    fixture();
    for (auto _ : state) {
        Session session;
        benchmark::DoNotOptimize(session.load());
    }
    // Counted from the definition rather than from what was loaded, so it does not depend on the
    // number of iterations.
    state.counters["assets"] = static_cast<double>(fixture().klump.assetCount());
}
BENCHMARK(loadKlumpCold)->Unit(benchmark::kMillisecond)->UseRealTime();

void loadKlumpWarm(benchmark::State& state) {
    Session session;
    // This untimed load does the decoding, and the loop then repeats the same definition on the
    // same loader.
    session.load();
    for (auto _ : state)
        benchmark::DoNotOptimize(session.load());
    state.counters["assets"] = static_cast<double>(fixture().klump.assetCount());
}
BENCHMARK(loadKlumpWarm)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
