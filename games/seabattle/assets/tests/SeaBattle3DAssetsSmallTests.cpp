#include "games/seabattle/assets/catalogue/SeaBattle3DAssetsSmall.hpp"
#include "games/seabattle/assets/tests/SeaBattleCatalogueSource.hpp"

#include "core3dassets/support/CatalogueCheck.hpp"
#include "host/scene/AnimationResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"
#include "platform/entities/EntityHelpers.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>

namespace seabattle {
namespace {

namespace Catalogue = SeaBattle3DAssetsSmall;
namespace source = catalogue_source;

std::string kindOf(const platform::QFMaterialType& type) {
    if (const auto* custom = std::get_if<platform::QFMaterialType::custom>(&type.value))
        return std::string(platform::toString(custom->shader));
    if (std::holds_alternative<platform::QFMaterialType::unlit>(type.value))
        return "unlit";
    if (std::holds_alternative<platform::QFMaterialType::simple>(type.value))
        return "simple";
    if (std::holds_alternative<platform::QFMaterialType::occlusion>(type.value))
        return "occlusion";
    return "physicallyBased";
}

std::string channelName(platform::QFMaterialTextureChannel channel) {
    static const std::array<const char*, 11> names = {"baseColor", "emissive",  "metallic",           "roughness",
                                                      "normal",    "occlusion", "opacity",            "clearcoat",
                                                      "clearcoatRoughness",     "sheen",              "custom"};
    return names.at(static_cast<std::size_t>(channel));
}

// A file's place in the bundle: its URL's folder and name, without the extension.
std::string pathOf(const std::string& url) {
    const auto dot = url.rfind('.');
    return dot == std::string::npos ? url : url.substr(0, dot);
}

const source::ListedCatalogue& listed() {
    static const source::ListedCatalogue catalogue = source::readList(source::listPath());
    return catalogue;
}

TEST(SeaBattle3DAssetsSmall, everyEntryResolvesToAGeneratedFile) {
    for (const auto& problem : assets3d::checkCatalogueFiles(Catalogue::contents()))
        ADD_FAILURE() << problem;
}

// The catalogue holds exactly the files its list names, each once, in its folder under its
// own name.
template <typename Asset>
void expectTheListedFiles(const char* kind, const std::vector<source::FileEntry>& rows,
                          const std::vector<const Asset*>& generated) {
    EXPECT_EQ(generated.size(), rows.size()) << kind;
    std::set<std::string> urls;
    for (const auto* asset : generated)
        EXPECT_TRUE(urls.insert(asset->url).second) << "named twice: " << asset->url;
    for (const auto& row : rows) {
        const bool found = std::any_of(generated.begin(), generated.end(),
                                       [&](const Asset* asset) { return pathOf(asset->url).ends_with("/" + row.path); });
        EXPECT_TRUE(found) << kind << " " << row.path << " is listed but not in the catalogue";
    }
}

TEST(SeaBattle3DAssetsSmall, everyTextureMeshAndSoundOfTheListLiesInItsFolder) {
    const auto& contents = Catalogue::contents();
    ASSERT_FALSE(listed().textures.empty());
    expectTheListedFiles("texture", listed().textures, contents.textures);
    expectTheListedFiles("mesh", listed().meshes, contents.meshes);
    expectTheListedFiles("sound", listed().sounds, contents.audio);
    EXPECT_NE(Catalogue::seaBattleLocatorsMesh(), Catalogue::introSeaBattleLocatorsMesh());
    EXPECT_NE(Catalogue::ww1GameBoardBaseColorTexture(),
              Catalogue::theme1910SplitWW1GameBoardBaseColorTexture());
}

TEST(SeaBattle3DAssetsSmall, everyMaterialHasItsListedPartKindAndTexturesByChannel) {
    std::map<std::string, const platform::QFMaterialAsset*> byName;
    for (const auto* material : Catalogue::contents().materials)
        EXPECT_TRUE(byName.emplace(material->name, material).second) << "named twice: " << material->name;
    ASSERT_FALSE(listed().materials.empty());
    EXPECT_EQ(byName.size(), listed().materials.size());
    for (const auto& row : listed().materials) {
        const auto found = byName.find(row.name);
        ASSERT_NE(found, byName.end()) << row.name << " is listed but not in the catalogue";
        const auto& definition = found->second->materialDefinition;
        EXPECT_EQ(definition.entityName, row.entityName) << row.name;
        EXPECT_EQ(kindOf(definition.type), row.kind) << row.name;
        std::map<std::string, std::string> textures;
        for (const auto& [channel, texture] : definition.textures)
            textures[channelName(channel)] = pathOf(texture.url);
        EXPECT_EQ(textures.size(), row.textures.size()) << row.name;
        for (const auto& [channel, path] : row.textures)
            EXPECT_TRUE(textures[channel].ends_with("/" + path)) << row.name << " " << channel << ": " << path;
    }
}

TEST(SeaBattle3DAssetsSmall, everyModelHasItsListedMeshAndMaterialsInOrderAndNoColliders) {
    std::map<std::string, const platform::QFModelAsset*> byName;
    for (const auto* model : Catalogue::contents().models)
        EXPECT_TRUE(byName.emplace(model->name, model).second) << "named twice: " << model->name;
    ASSERT_FALSE(listed().models.empty());
    EXPECT_EQ(byName.size(), listed().models.size());
    for (const auto& row : listed().models) {
        const auto found = byName.find(row.name);
        ASSERT_NE(found, byName.end()) << row.name << " is listed but not in the catalogue";
        const auto& definition = found->second->modelDefinition;
        EXPECT_TRUE(pathOf(definition.meshName.url).ends_with("/" + row.mesh)) << row.name;
        std::vector<std::string> materials;
        for (const auto& material : definition.materialNames)
            materials.push_back(material.name);
        EXPECT_EQ(materials, row.materials) << row.name;
        EXPECT_FALSE(definition.colliderGroupName) << row.name;
    }
}

std::shared_ptr<host::Entity> loaded(const platform::QFModelAsset& model) {
    auto result = host::loadModel(host::resourceFilePath(model.modelDefinition.meshName.url).string());
    EXPECT_TRUE(result.entity) << model.name << ": " << result.error;
    return result.entity;
}

// The places, parts and clips the game looks up in the models it keeps whole.
TEST(SeaBattle3DAssetsSmall, theModelsKeptWholeHaveEveryPartAndPlaceTheGameFinds) {
    struct Lookup {
        const platform::QFModelAsset& model;
        std::vector<std::string> paths;
    };
    std::vector<Lookup> lookups = {
        {Catalogue::seaBattleSeaBattleLocatorsModel(),
         {"Seat0Root/Cube", "Seat0Root/BoardRoot/MissileSilo", "Seat0Root/BoardRoot/DockBattleship",
          "Seat0Root/BoardRoot/DockCarrier", "Seat0Root/BoardRoot/DockCruiser",
          "Seat0Root/BoardRoot/DockDestroyer", "Seat0Root/BoardRoot/DockSubmarine",
          "Seat0Root/BoardRoot/PlacementOKButton", "Seat0Root/BoardRoot/RandomPlacementButton",
          "Seat0Root/BoardRoot/BoardTilesTopL", "Seat0Root/BoardRoot/BoardTilesBotR",
          "Seat0Root/AttackUIRoot/TargetGrid", "Seat0Root/AttackUIRoot/TargetTilesTopL",
          "Seat0Root/AttackUIRoot/TargetTilesBotR"}},
        {Catalogue::seaBattleIntroSeaBattleLocatorsModel(), {}},
        {Catalogue::seaBattleMissileSiloMissileSiloModel(),
         {"MissileSilo/RootNode/MissileSilo/MissilePlacement"}},
    };
    for (const char* name :
         {"pCube1", "Carrier", "Battleship", "Cruiser", "Submarine", "Destroyer", "Missile1", "Missile2"})
        lookups[1].paths.push_back(std::string("SeaBattleLocators/RootNode/SeaBattleBoxLocators/") + name);
    // The ships' parts, stern to bow, and where each wrecked part burns.
    const std::pair<const char*, std::vector<const char*>> ships[] = {
        {"Carrier", {"Back", "MidBack", "Mid", "MidFront", "Front"}},
        {"Battleship", {"Back", "MidBack", "MidFront", "Front"}},
        {"Cruiser", {"Back", "Mid", "Front"}},
        {"Submarine", {"Back", "Mid", "Front"}},
        {"Destroyer", {"Back", "Front"}}};
    const std::pair<const platform::QFModelAsset*, const platform::QFModelAsset*> shipModels[] = {
        {&Catalogue::seaBattleShipsCarrierCustomCarrierBaseModelModel(),
         &Catalogue::seaBattleShipsCarrierCustomCarrierDestroyedModelModel()},
        {&Catalogue::seaBattleShipsBattleshipCustomBattleshipBaseModelModel(),
         &Catalogue::seaBattleShipsBattleshipCustomBattleshipDestroyedModelModel()},
        {&Catalogue::seaBattleShipsCruiserCustomCruiserBaseModelModel(),
         &Catalogue::seaBattleShipsCruiserCustomCruiserDestroyedModelModel()},
        {&Catalogue::seaBattleShipsSubmarineCustomSubmarineBaseModelModel(),
         &Catalogue::seaBattleShipsSubmarineCustomSubmarineDestroyedModelModel()},
        {&Catalogue::seaBattleShipsDestroyerCustomDestroyerBaseModelModel(),
         &Catalogue::seaBattleShipsDestroyerCustomDestroyerDestroyedModelModel()}};
    for (std::size_t s = 0; s < std::size(ships); ++s) {
        const std::string type = ships[s].first;
        Lookup intact{*shipModels[s].first, {}}, wreck{*shipModels[s].second, {}};
        for (const char* part : ships[s].second) {
            // The battleship's intact parts carry no prefix.
            intact.paths.push_back(type + "_BaseModel/RootNode/" + type + "_Base/" +
                                   (type == "Battleship" ? "" : type + "_") + part);
            const std::string burnt =
                type + "_DestroyedModel/RootNode/" + type + "_Destroyed/" + type + "_" + part;
            wreck.paths.push_back(burnt);
            wreck.paths.push_back(burnt + "/" + type + "_" + part + "Loc");
        }
        lookups.push_back(intact);
        lookups.push_back(wreck);
    }
    for (const auto& [model, paths] : lookups) {
        const auto entity = loaded(model);
        ASSERT_TRUE(entity);
        for (const auto& path : paths)
            EXPECT_TRUE(platform::findChildAtPath(*entity, path)) << model.name << " has no " << path;
    }
}

TEST(SeaBattle3DAssetsSmall, eachSiloMaterialDressesItsOwnPartAndTheClipsReachTheirWindows) {
    const auto silo = loaded(Catalogue::seaBattleMissileSiloMissileSiloModel());
    ASSERT_TRUE(silo);
    for (const auto& material :
         Catalogue::seaBattleMissileSiloMissileSiloModel().modelDefinition.materialNames) {
        const auto part = silo->findEntity(*material.materialDefinition.entityName);
        ASSERT_TRUE(part && part->isModelEntity()) << *material.materialDefinition.entityName;
        EXPECT_EQ(static_cast<host::ModelEntity&>(*part).model()->materials.size(), 1u);
    }
    ASSERT_FALSE(silo->availableAnimations().empty());
    EXPECT_GE(silo->availableAnimations().front()->duration(), 79.0 / 24.0 - 1e-6)
        << "open until 55/24, shut by 79/24";
    const auto box = loaded(Catalogue::seaBattleGameBoxSeaBattleSeaBattleGameBoxModelModel());
    ASSERT_TRUE(box && !box->availableAnimations().empty());
    EXPECT_GE(box->availableAnimations().front()->duration(), 29.0 / 12.0 - 1e-6)
        << "the lid open by 29/12 s";
}

} // namespace
} // namespace seabattle
