// The catalogues the build writes from the asset lists hold exactly what each list names: the
// accessors and entries the game code uses are made from the list, through the forge's reading
// of it, the written rows and the table that makes entries of them.
#include "tools/assetforge/AssetList.hpp"

#include "core3dassets/AO3DAssetsSmall/AO3DAssetsSmall.hpp"
#include "core3dassets/Audio3DAssetsSmall/Audio3DAssetsSmall.hpp"
#include "core3dassets/GameBoxes3DAssetsSmall/GameBoxes3DAssetsSmall.hpp"
#include "core3dassets/UI3DAssetsSmall/UI3DAssetsSmall.hpp"
#include "core3dassets/VirtualEnvironmentsSkybox3DAssetsSmall/VirtualEnvironmentsSkybox3DAssetsSmall.hpp"
#include "core3dassets/VirtualTables3DAssetsSmall/VirtualTables3DAssetsSmall.hpp"
#include "games/backgammon/assets/catalogue/Backgammon3DAssetsSmall.hpp"
#include "games/cards/catalogue/Card3DAssetsSmall.hpp"
#include "games/checkers/assets/catalogue/Checkers3DAssetsSmall.hpp"
#include "games/chess/assets/catalogue/Chess3DAssetsSmall.hpp"
#include "games/hearts/assets/catalogue/Hearts3DAssetsSmall.hpp"
#include "games/reversi/assets/catalogue/Reversi3DAssetsSmall.hpp"
#include "games/seabattle/assets/catalogue/SeaBattle3DAssetsSmall.hpp"
#include "games/wordgame/assets/catalogue/WordGame3DAssetsSmall.hpp"
#include "games/yacht/assets/catalogue/Yacht3DAssetsSmall.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <variant>

using namespace tools::assetforge;
namespace fs = std::filesystem;

namespace {

// The environment variable, read at run time, wins over the path fixed at compile time, so a built
// test can be pointed at another source tree.
fs::path listFolder() {
    const char* dir = std::getenv("PLAYDEN_SOURCE_DIR");
    return (dir ? fs::path(dir) : fs::path(PLAYDEN_FORGE_SOURCE_DIR)) / "tools/assetforge/catalogues";
}

// Ties a module's name to the function that returns its built contents. The name also serves as
// the stem of the list's file name, so it must match both exactly.
struct BuiltCatalogue {
    const char* module;
    const assets3d::CatalogueContents& (*contents)();
};

// A new asset list needs its header included above, a row here and the array's size raised,
// because the first test compares this count with the number of lists on disk. The rows hold
// function pointers, so filling the array builds no catalogue.
const std::array<BuiltCatalogue, 15> builtCatalogues = {{
    {"AO3DAssetsSmall", assets3d::AO3DAssetsSmall::contents},
    {"Audio3DAssetsSmall", assets3d::Audio3DAssetsSmall::contents},
    {"GameBoxes3DAssetsSmall", assets3d::GameBoxes3DAssetsSmall::contents},
    {"UI3DAssetsSmall", assets3d::UI3DAssetsSmall::contents},
    {"VirtualEnvironmentsSkybox3DAssetsSmall", assets3d::VirtualEnvironmentsSkybox3DAssetsSmall::contents},
    {"VirtualTables3DAssetsSmall", assets3d::VirtualTables3DAssetsSmall::contents},
    {"Backgammon3DAssetsSmall", backgammon::Backgammon3DAssetsSmall::contents},
    {"Card3DAssetsSmall", cards::Card3DAssetsSmall::contents},
    {"Checkers3DAssetsSmall", checkers::Checkers3DAssetsSmall::contents},
    {"Chess3DAssetsSmall", chess::Chess3DAssetsSmall::contents},
    {"Hearts3DAssetsSmall", hearts::Hearts3DAssetsSmall::contents},
    {"Reversi3DAssetsSmall", reversi::Reversi3DAssetsSmall::contents},
    {"SeaBattle3DAssetsSmall", seabattle::SeaBattle3DAssetsSmall::contents},
    {"WordGame3DAssetsSmall", wordgame::WordGame3DAssetsSmall::contents},
    {"Yacht3DAssetsSmall", yacht::Yacht3DAssetsSmall::contents},
}};

// Cuts the last seven characters without looking at them, so the name has to end in .bundle:
// Test3DAssets_Test3DAssetsSmall.bundle leaves Test3DAssets_Test3DAssetsSmall.
std::string bundleStem(const Catalogue& c) {
    return c.bundleName.substr(0, c.bundleName.size() - std::string(".bundle").size());
}

// The extension comes from catalogueExtension, the one the catalogue names for the file, and the
// bundle is passed by its stem.
std::string urlOf(const Catalogue& c, const FileEntry& f) {
    return platform::catalogueFileURL(bundleStem(c), f.folder, f.file, f.catalogueExtension());
}

// The listed files of one kind, as the URLs their entries must carry, in catalogue order.
std::vector<std::string> listedURLs(const Catalogue& c, EntryKind kind) {
    std::vector<std::string> urls;
    for (const auto& f : c.files)
        if (f.kind == kind)
            urls.push_back(urlOf(c, f));
    return urls;
}

// Works for any asset type with a url member. The order is kept, so comparing with listedURLs also
// fails when the same files stand in a different order.
template <class Asset> std::vector<std::string> builtURLs(const std::vector<const Asset*>& assets) {
    std::vector<std::string> urls;
    for (const auto* asset : assets)
        urls.push_back(asset->url);
    return urls;
}

// A material type as the list writes it: its kind, or for a custom one its shader's name.
std::string typeName(const platform::QFMaterialType& type) {
    // A custom type is told apart by its shader, so two custom materials with different shaders do
    // not compare equal.
    if (const auto* custom = std::get_if<platform::QFMaterialType::custom>(&type.value))
        return std::string(platform::toString(custom->shader));
    // Indexed by the variant's alternative, so the names must follow the order in which the
    // alternatives are declared. The first name just holds its place, since custom types have
    // returned already. An alternative added past the end makes at() throw instead of reading
    // beyond the array.
    constexpr std::array<const char*, 5> kinds = {"custom", "unlit", "simple", "physicallyBased",
                                                  "occlusion"};
    return kinds.at(type.value.index());
}

// The list's side of typeName: the test list's nameTagBorder material yields nameTagBorder, and
// its physicallyBased one yields physicallyBased.
std::string listedTypeName(const MaterialEntry& m) {
    return m.type == "custom" ? m.shader : m.type;
}

std::string channelName(platform::QFMaterialTextureChannel channel) {
    // Indexed by the enumerator's value, so baseColor must be 0 and normal 4. A channel inserted
    // in the middle of the enum has to be inserted at the same place here.
    constexpr std::array<const char*, 11> names = {
        "baseColor", "emissive",  "metallic",           "roughness", "normal", "occlusion",
        "opacity",   "clearcoat", "clearcoatRoughness", "sheen",     "custom"};
    return names.at(static_cast<std::size_t>(channel));
}

// Keyed by channel name, so the order of a material's textures does not count in the comparison,
// unlike the order of files.
std::map<std::string, std::string> builtTextures(const platform::QFMaterialDefinition& definition) {
    std::map<std::string, std::string> textures;
    for (const auto& [channel, texture] : definition.textures)
        textures[channelName(channel)] = texture.url;
    return textures;
}

std::map<std::string, std::string> listedTextures(const Catalogue& c, const MaterialEntry& m) {
    std::map<std::string, std::string> textures;
    // The looked-up texture is dereferenced directly. That rests on parseCatalogue, which refuses
    // a material naming a missing texture.
    for (const auto& [channel, path] : m.textures)
        textures[channel] = urlOf(c, *c.file(EntryKind::texture, path));
    return textures;
}

void expectTheListedMaterials(const Catalogue& listed, const assets3d::CatalogueContents& built) {
    // Has to be fatal, since the loop indexes both lists with the same i. A fatal failure leaves
    // this helper only; the calling test goes on to the models.
    ASSERT_EQ(built.materials.size(), listed.materials.size());
    for (std::size_t i = 0; i < listed.materials.size(); ++i) {
        const auto& row = listed.materials[i];
        const auto& material = *built.materials[i];
        EXPECT_EQ(material.name, row.name);
        // The material's entity name inside the definition is separate from its catalogue name, so
        // each is checked.
        EXPECT_EQ(material.materialDefinition.entityName, row.entityName) << row.name;
        EXPECT_EQ(typeName(material.materialDefinition.type), listedTypeName(row)) << row.name;
        EXPECT_EQ(builtTextures(material.materialDefinition), listedTextures(listed, row)) << row.name;
    }
}

void expectTheListedModels(const Catalogue& listed, const assets3d::CatalogueContents& built) {
    ASSERT_EQ(built.models.size(), listed.models.size());
    for (std::size_t i = 0; i < listed.models.size(); ++i) {
        // The list keeps mesh and colliders as folder and file paths and the built model keeps
        // them as entries, so the paths are resolved to URLs before comparing.
        const auto& row = listed.models[i];
        const auto& definition = built.models[i]->modelDefinition;
        EXPECT_EQ(built.models[i]->name, row.name);
        EXPECT_EQ(definition.meshName.url, urlOf(listed, *listed.file(EntryKind::mesh, row.mesh)))
            << row.name;
        // Compared as an ordered list, so the same materials in another order count as a
        // difference.
        std::vector<std::string> materials;
        for (const auto& material : definition.materialNames)
            materials.push_back(material.name);
        EXPECT_EQ(materials, row.materials) << row.name;
        // Fatal because the block below dereferences both optionals after testing just the listed
        // one.
        ASSERT_EQ(definition.colliderGroupName.has_value(), row.colliders.has_value()) << row.name;
        if (row.colliders) {
            EXPECT_EQ(definition.colliderGroupName->url,
                      urlOf(listed, *listed.file(EntryKind::colliderGroup, *row.colliders)))
                << row.name;
            // Compares how many colliders there are, not their shapes or sizes.
            EXPECT_EQ(definition.colliderGroupName->colliders.size(),
                      listed.colliders(*row.colliders)->size())
                << row.name;
        }
    }
}

} // namespace

// Every asset list parses, names are unique across all of them, and each has its catalogue built.
TEST(Catalogues, EveryListParsesWithNamesOfItsOwnAndIsBuilt) {
    std::vector<fs::path> lists;
    for (const auto& e : fs::directory_iterator(listFolder()))
        if (e.path().extension() == ".json")
            lists.push_back(e.path());
    // A directory is read in no fixed order; sorting makes the parse order, and so the first
    // failure shown, the same everywhere.
    std::sort(lists.begin(), lists.end());
    // Together with the lookup in the loop this covers both directions: a list without a row fails
    // the lookup, and a surplus row upsets the count.
    ASSERT_EQ(lists.size(), builtCatalogues.size());
    std::vector<Catalogue> catalogues;
    for (const auto& list : lists) {
        catalogues.push_back(loadCatalogue(list));
        const auto module = catalogues.back().module;
        EXPECT_TRUE(std::any_of(builtCatalogues.begin(), builtCatalogues.end(),
                                [&](const auto& b) { return module == b.module; }))
            << module << " is listed but no built catalogue answers to it here";
    }
    // Needs all the catalogues at once, because a name can be unique within its own list and still
    // be taken by another.
    EXPECT_NO_THROW(checkSystemWideNames(catalogues));
}

TEST(Catalogues, EachBuiltCatalogueHoldsExactlyWhatItsListNames) {
    for (const auto& built : builtCatalogues) {
        // Adds the module's name to every failure below, including those raised inside the
        // helpers, which print row names but not the catalogue.
        SCOPED_TRACE(built.module);
        const auto listed = loadCatalogue(listFolder() / (std::string(built.module) + ".json"));
        const auto& contents = built.contents();
        EXPECT_EQ(contents.module, listed.module);
        EXPECT_EQ(contents.bundleName, listed.bundleName);
        // Each kind is compared as a whole list, so a missing, extra or misplaced file fails here,
        // and the two lists are printed.
        EXPECT_EQ(builtURLs(contents.textures), listedURLs(listed, EntryKind::texture));
        EXPECT_EQ(builtURLs(contents.meshes), listedURLs(listed, EntryKind::mesh));
        EXPECT_EQ(builtURLs(contents.audio), listedURLs(listed, EntryKind::audio));
        EXPECT_EQ(builtURLs(contents.colliderGroups), listedURLs(listed, EntryKind::colliderGroup));
        expectTheListedMaterials(listed, contents);
        expectTheListedModels(listed, contents);
        // Skyboxes are compared by name and order alone, as the contents carry them as plain
        // names.
        std::vector<std::string> skyboxes;
        for (const auto& s : listed.skyboxes)
            skyboxes.push_back(s.name);
        EXPECT_EQ(contents.skyboxNames, skyboxes);
    }
}
