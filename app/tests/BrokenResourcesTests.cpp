// The application's own loaders over a copy of the resources with a damaged file, as a player's
// installation may have one: a damaged deck picture or card model keeps Klondike from opening
// with the file named (no card could be told from another), and so does a damaged picture of
// the faces of dice (yacht's, backgammon's and its cube) or of a chess set's pieces; a damaged
// picture that is only looks leaves a plain stand-in and the game opens. None stops the program.
// Each case runs in a fresh process of this program (the catalogues keep the resources folder
// they first found), over the copy named by PLAYDEN_RESOURCES.
#include "app/SessionAssetLoaders.hpp"
#include "games/backgammon/game/BackgammonSessionFactory.hpp"
#include "games/chess/game/ChessSessionFactory.hpp"
#include "games/klondike/game/KlondikeSessionFactory.hpp"
#include "games/yacht/game/YachtSessionFactory.hpp"
#include "host/async/MainLoop.hpp"
#include "host/async/Spawn.hpp"
#include "host/log/Log.hpp"
#include "host/scene/Material.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/audio/AudioEngine.hpp"
#include "host/audio/ClockAudioOutput.hpp"
#include "host/storage/KeyValueStore.hpp"
#include "host/testing/TemporaryFolder.hpp"
#include "platform/assets/QFAssetLoadError.hpp"
#include "platform/foundation/AppSettings.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <type_traits>
#include <variant>

namespace app {
namespace {

namespace fs = std::filesystem;

const char* const cardBundle = "Card3DAssets_Card3DAssetsSmall.bundle";
const char* const yachtBundle = "Yacht3DAssets_Yacht3DAssetsSmall.bundle";
const char* const backgammonBundle = "Backgammon3DAssets_Backgammon3DAssetsSmall.bundle";
const char* const chessBundle = "Chess3DAssets_Chess3DAssetsSmall.bundle";

// Copies `from` to `to` as links to its files, but for those `damaged` picks: those get bytes
// that are neither a picture nor a model.
void mirror(const fs::path& from, const fs::path& to, const std::function<bool(const fs::path&)>& damaged) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const auto target = to / entry.path().filename();
        if (entry.is_directory()) {
            mirror(entry.path(), target, damaged);
        } else if (damaged(entry.path())) {
            std::ofstream(target) << "this file was damaged on its way to the disk";
        } else {
            fs::create_symlink(entry.path(), target);
        }
    }
}

// A resources folder like the repository's, with the damaged files of `bundle`.
fs::path resourcesWithDamaged(const fs::path& folder, const std::string& bundle,
                              const std::function<bool(const fs::path&)>& damaged) {
    // The repository's own resources, also when the program runs outside CTest (which names
    // the source folder): never a copy an earlier case pointed the resources at.
    const char* source = std::getenv("PLAYDEN_SOURCE_DIR");
    const fs::path original = fs::path(source && *source ? source : PLAYDEN_SOURCE_TREE) / "resources";
    const auto copy = folder / "resources";
    fs::create_directories(copy);
    for (const auto& entry : fs::directory_iterator(original)) {
        if (entry.path().filename() == bundle)
            mirror(entry.path(), copy / bundle, damaged);
        else
            fs::create_directory_symlink(entry.path(), copy / entry.path().filename());
    }
    return copy;
}

fs::path resourcesWithDamagedCards(const fs::path& folder,
                                   const std::function<bool(const fs::path&)>& damaged) {
    return resourcesWithDamaged(folder, cardBundle, damaged);
}

// A damaged file of `bundle` whose name is `name`.
std::function<bool(const fs::path&)> named(std::string name) {
    return [name = std::move(name)](const fs::path& file) {
        return file.filename() == name;
    };
}

// The board file of `resources`' backgammon bundle with the entity named `name` renamed (a
// name of the same length, so that the file stays a well-formed model without it).
void renameInBackgammonBoard(const fs::path& resources, const std::string& name) {
    const auto board =
        resources / backgammonBundle / "Backgammon/Theme/Classic/Board/BackgammonBoard_Classic.glb";
    std::ifstream in(fs::canonical(board), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string quoted = "\"" + name + "\"";
    const auto at = bytes.find(quoted);
    ASSERT_NE(at, std::string::npos) << name;
    bytes[at + quoted.size() - 2] = '_';
    fs::remove(board);
    std::ofstream(board, std::ios::binary) << bytes;
}

[[noreturn]] void removeAndExit(const fs::path& folder, int code) {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    std::_Exit(code);
}

// Passes every record on to standard error and counts those that say a file cannot be read.
class CountingLogSink final : public host::LogSink {
public:
    bool isEnabled(std::string_view category, host::LogLevel level) const override {
        return stderr_.isEnabled(category, level);
    }
    void write(const host::LogRecord& record) override {
        if (record.message.find("cannot be read") != std::string::npos)
            ++unreadable;
        stderr_.write(record);
    }
    std::atomic<int> unreadable = 0;

private:
    host::StderrLogSink stderr_{""};
};

// The picture a material colours its surface with, whatever kind of material it is.
std::shared_ptr<host::TextureResource> baseColorTexture(const host::Material& material) {
    return std::visit(
        [](const auto& kind) -> std::shared_ptr<host::TextureResource> {
            using Kind = std::decay_t<decltype(kind)>;
            std::optional<host::MaterialTexture> texture;
            if constexpr (std::is_same_v<Kind, host::UnlitMaterial>)
                texture = kind.color.texture;
            else if constexpr (std::is_same_v<Kind, host::SimpleMaterial>)
                texture = kind.texture;
            else if constexpr (!std::is_same_v<Kind, host::OcclusionMaterial>)
                texture = kind.baseColor.texture;
            return texture ? texture->resource : nullptr;
        },
        material);
}

// Loads `Game`'s assets the way a match does and ends the process: 0 when they loaded and
// `looksRight` holds for them, 3 when the game cannot open, saying why on standard error; either
// only when `unreadableFiles` files were said unreadable in the log; 1 otherwise. `folder` (this
// process's copy) is removed first.
template <typename Game>
[[noreturn]] void
loadGameAndExit(int unreadableFiles, const fs::path& folder,
                const std::function<bool(const typename Game::AssetManifestType&)>& looksRight = {}) {
    const auto finish = [&folder](int code) {
        removeAndExit(folder, code);
    };
    const auto log = std::make_shared<CountingLogSink>();
    host::setLogSink(log);
    host::MainLoop loop;
    host::MainLoopScope scope(loop);
    auto settings = std::make_shared<platform::AppSettings>(
        std::make_shared<host::KeyValueStore>(folder / "defaults.json"), &loop);
    SessionAssetLoaders loaders(
        platform::AudioEnginePlayer::make(
            std::make_unique<host::AudioEngine>(std::make_shared<host::ClockAudioOutput>(loop, false), loop),
            settings, loop),
        loop);
    auto loader = loaders.make();
    std::optional<typename Game::AssetManifestType> manifest;
    std::optional<std::string> failure;
    host::spawn([&]() -> host::Task<void> {
        try {
            manifest = co_await runner::GameSessionFactory<Game>::loadAssetManifest(loader, {});
        } catch (const platform::QFAssetLoadError& error) {
            failure = error.description();
        }
    });
    if (!loop.runUntil([&] { return manifest || failure; }, 120))
        finish(1);
    if (log->unreadable != unreadableFiles) {
        std::cerr << "files said unreadable " << log->unreadable << " times" << std::endl;
        finish(1);
    }
    if (failure) {
        std::cerr << "cannot open: " << *failure << std::endl;
        finish(3);
    }
    removeAndExit(folder, !looksRight || looksRight(*manifest) ? 0 : 1);
}

// Klondike's assets loaded, the cards wearing their deck's picture.
[[noreturn]] void loadKlondikeAndExit(int unreadableFiles, const fs::path& folder) {
    loadGameAndExit<klondike::Klondike>(
        unreadableFiles, folder, [](const klondike::KlondikeAssetManifest& manifest) {
            const auto& card = manifest.cards.at(cards::Rank::ace).at(cards::Suit::spades);
            const auto* model = card.entity->isModelEntity()
                                    ? static_cast<const host::ModelEntity&>(*card.entity).model()
                                    : nullptr;
            const auto texture =
                model && !model->materials.empty() ? baseColorTexture(model->materials[0]) : nullptr;
            if (!texture) {
                std::cerr << "the card has no base colour picture" << std::endl;
                return false;
            }
            if (texture->width() == 1 && texture->height() == 1) {
                std::cerr << "the cards are plain" << std::endl;
                return false;
            }
            return true;
        });
}

class BrokenResources : public ::testing::Test {
protected:
    BrokenResources() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    ~BrokenResources() override {
        if (previous_)
            ::setenv("PLAYDEN_RESOURCES", previous_->c_str(), 1);
        else
            ::unsetenv("PLAYDEN_RESOURCES");
    }
    void useResources(const fs::path& resources) { ::setenv("PLAYDEN_RESOURCES", resources.c_str(), 1); }

    host::testing::TemporaryFolder folder_{"broken-resources"};

private:
    std::optional<std::string> previous_ = [] {
        const char* value = std::getenv("PLAYDEN_RESOURCES");
        return value ? std::optional<std::string>(value) : std::nullopt;
    }();
};

// The copy itself, undamaged: the cards wear their deck's picture and nothing is said.
TEST_F(BrokenResources, AnUndamagedCopyGivesTheCardsTheirDeckPicture) {
    useResources(resourcesWithDamagedCards(folder_.path(), [](const fs::path&) { return false; }));
    EXPECT_EXIT(loadKlondikeAndExit(0, folder_.path()), ::testing::ExitedWithCode(0), "");
}

// Plain grey cards, faces and backs alike, could not be played: the game says it cannot open.
TEST_F(BrokenResources, ADamagedDeckPictureKeepsTheGameFromOpeningNamingTheFile) {
    useResources(resourcesWithDamagedCards(folder_.path(), [](const fs::path& file) {
        return file.parent_path().filename() == "Decks" &&
               file.filename().string().ends_with("_BaseColor.png");
    }));
    EXPECT_EXIT(loadKlondikeAndExit(1, folder_.path()), ::testing::ExitedWithCode(3),
                "error .*the texture .*/Decks/Cards[A-Za-z]*_BaseColor.png cannot be read"
                ".*cannot open: .*/Decks/Cards[A-Za-z]*_BaseColor.png");
}

// The cards' sheen is only looks: a plain stand-in serves, said once, and the game opens.
TEST_F(BrokenResources, ADamagedDeckSheenLeavesAPlainStandInNamedOnceAndTheGameOpens) {
    useResources(resourcesWithDamagedCards(folder_.path(), [](const fs::path& file) {
        return file.parent_path().filename() == "Decks" &&
               file.filename().string().ends_with("_Roughness.png");
    }));
    EXPECT_EXIT(loadKlondikeAndExit(1, folder_.path()), ::testing::ExitedWithCode(0),
                "error .*the texture .*/Decks/Cards[A-Za-z]*_Roughness.png cannot be read");
}

TEST_F(BrokenResources, ADamagedCardModelKeepsTheGameFromOpeningNamingTheFile) {
    useResources(resourcesWithDamagedCards(
        folder_.path(), [](const fs::path& file) { return file.filename() == "SpadeAce.glb"; }));
    EXPECT_EXIT(loadKlondikeAndExit(0, folder_.path()), ::testing::ExitedWithCode(3),
                "cannot open: .*SpadeAce.glb");
}

// Dice with plain faces could not be read: a damaged picture of their faces keeps the game from
// opening, the file named; its other pictures are only looks (a plain stand-in, the game opens).
TEST_F(BrokenResources, ADamagedPictureOfYachtsDiceKeepsTheGameFromOpeningNamingTheFile) {
    useResources(resourcesWithDamaged(folder_.path(), yachtBundle, named("Dice_BaseColor.png")));
    EXPECT_EXIT(loadGameAndExit<yacht::Yacht>(1, folder_.path()), ::testing::ExitedWithCode(3),
                "error .*the texture .*/Dice_BaseColor.png cannot be read.*what wears it cannot be shown"
                ".*cannot open: .*/Dice_BaseColor.png");
}

TEST_F(BrokenResources, ADamagedPictureOfBackgammonsDiceKeepsTheGameFromOpeningNamingTheFile) {
    useResources(resourcesWithDamaged(folder_.path(), backgammonBundle, named("DiceLight_BaseColor.png")));
    EXPECT_EXIT(loadGameAndExit<backgammon::Backgammon>(1, folder_.path()), ::testing::ExitedWithCode(3),
                "error .*the texture .*/DiceLight_BaseColor.png cannot be read.*what wears it cannot be shown"
                ".*cannot open: .*/DiceLight_BaseColor.png");
}

TEST_F(BrokenResources, ADamagedPictureOfTheDoublingCubeKeepsBackgammonFromOpeningNamingTheFile) {
    useResources(resourcesWithDamaged(folder_.path(), backgammonBundle, named("DoublingCube_BaseColor.png")));
    EXPECT_EXIT(loadGameAndExit<backgammon::Backgammon>(1, folder_.path()), ::testing::ExitedWithCode(3),
                "cannot open: .*/DoublingCube_BaseColor.png");
}

TEST_F(BrokenResources, ADamagedRoughnessOfBackgammonsDiceLeavesAPlainStandInAndTheGameOpens) {
    useResources(resourcesWithDamaged(folder_.path(), backgammonBundle, named("Dice_Roughness.png")));
    EXPECT_EXIT(loadGameAndExit<backgammon::Backgammon>(1, folder_.path()), ::testing::ExitedWithCode(0),
                "error .*the texture .*/Dice_Roughness.png cannot be read.*a plain one stands in");
}

// A board without the places its pieces stand on, or without one of them, cannot be played on:
// the game says it cannot open, naming the board's file, and the program goes on.
TEST_F(BrokenResources, ABoardWithoutItsLocatorsKeepsBackgammonFromOpeningNamingTheFile) {
    for (const char* removed : {"PieceLocators", "Light57"}) {
        SCOPED_TRACE(removed);
        const auto resources = resourcesWithDamaged(folder_.path() / removed, backgammonBundle,
                                                    [](const fs::path&) { return false; });
        renameInBackgammonBoard(resources, removed);
        useResources(resources);
        EXPECT_EXIT(loadGameAndExit<backgammon::Backgammon>(0, folder_.path() / removed),
                    ::testing::ExitedWithCode(3),
                    std::string("cannot open: internalError\\(.*/BackgammonBoard_Classic.glb, ") +
                        (std::string(removed) == "Light57" ? "there is no Light locator for num 57"
                                                           : "board does not contain a locator entity called "
                                                             "PieceLocators"));
    }
}

// White and black pieces differ only by their pictures (and, seen from above, one piece from another).
TEST_F(BrokenResources, ADamagedPictureOfChessPiecesKeepsTheGameFromOpeningNamingTheFile) {
    useResources(
        resourcesWithDamaged(folder_.path(), chessBundle, named("ChessPiecesTopDownWhite_BaseColor.png")));
    EXPECT_EXIT(loadGameAndExit<chess::Chess>(1, folder_.path()), ::testing::ExitedWithCode(3),
                "cannot open: .*/ChessPiecesTopDownWhite_BaseColor.png");
}

} // namespace
} // namespace app
