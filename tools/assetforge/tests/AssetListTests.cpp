#include "tools/assetforge/AssetList.hpp"
#include "tools/assetforge/CatalogueSource.hpp"
#include "tools/assetforge/Forge.hpp"

#include <gtest/gtest.h>

using namespace tools::assetforge;
using nlohmann::json;

namespace {

// The tests reach into this list by position: folder 0 is UI/Button and folder 1 is Audio/Dice,
// material 0 is the neutral one and material 1 the custom one. Put new entries at the end of their
// array, or those indexes and the expected row numbers shift.
json smallList() {
    return json::parse(R"({
      "package": "Test3DAssets", "sources": "games/test/assets", "library": "test_assets",
      "folders": [
        {"folder": "UI/Button",
         "textures": [{"file": "Buttons_color_default"}, {"file": "Buttons_color_red"}, {"file": "Buttons_normal", "make": "flatNormal"}],
         "meshes": [{"file": "Button_Rect_long"}, {"file": "UIRoundButtonPlay"}],
         "materials": [
           {"name": "NeutralDefault_Material", "type": "physicallyBased",
            "textures": [["baseColor", "Buttons_color_default"], ["normal", "Buttons_normal"]]},
           {"name": "NegativeDefault_Material", "type": "custom", "shader": "nameTagBorder",
            "textures": [["baseColor", "Buttons_color_red"]]}],
         "models": [{"meshes": ["Button_Rect_long", "UIRoundButtonPlay"], "variants": ["NeutralDefault_Material", "NegativeDefault_Material"]}]},
        {"folder": "Audio/Dice", "audio": [{"files": {"stem": "1xdice-", "from": 1, "to": 3, "digits": 3}, "make": "dice"}]}
      ]})");
}

} // namespace

// Two meshes times two variants give four models. The list names the neutral variant first, yet
// index 0 is a negative one, so the models do not keep the list's order; sorting by name gives the
// order expected here.
TEST(AssetList, VariantsMakeOneModelPerMeshAndMaterial) {
    const auto c = parseCatalogue(smallList(), "test");
    EXPECT_EQ(c.module, "Test3DAssetsSmall");
    // The bundle's file name is the package, an underscore, the module and the extension, where
    // the module is the package with Small added.
    EXPECT_EQ(c.bundleName, "Test3DAssets_Test3DAssetsSmall.bundle");
    EXPECT_EQ(c.exportName, "Test3DAssetsBundleExport");
    ASSERT_EQ(c.models.size(), 4u);
    EXPECT_EQ(c.models[0].name, "UIButton/UIButtonNegativeDefaultButtonRectlongModel");
    EXPECT_EQ(c.models[3].name, "UIButton/UIButtonNeutralDefaultUIRoundButtonPlayModel");
    EXPECT_EQ(c.models[3].mesh, "UI/Button/UIRoundButtonPlay");
}

// The range 1 to 3 with three digits becomes the files 1xdice-001 to 1xdice-003. An identifier
// cannot start with a digit, so the accessor takes the folder's last part in front: dice and
// 1xdice001.
TEST(AssetList, RangesExpandWithTheirDigits) {
    const auto c = parseCatalogue(smallList(), "test");
    std::vector<std::string> accessors;
    for (const auto& f : c.files)
        if (f.kind == EntryKind::audio)
            accessors.push_back(f.accessor);
    EXPECT_EQ(accessors, (std::vector<std::string>{"dice1xdice001", "dice1xdice002", "dice1xdice003"}));
}

TEST(AssetList, MistakesAreRefusedWithTheirReason) {
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        // A piece of the expected error text, searched for anywhere in what(), so the rest of the
        // wording may change freely.
        const char* message;
    };
    const Case cases[] = {
        {"clashing accessors",
         [](json& l) {
             // Hyphen and underscore both vanish in an accessor, so this file and
             // Buttons_color_default both come to buttonsColorDefaultTexture. The doubled braces
             // make a JSON object with one key.
             l["folders"][0]["textures"].push_back({{"file", "Buttons-color-default"}});
         },
         "share the accessor"},
        {"channel twice",
         [](json& l) {
             // Single braces around two strings make a JSON array, which is the channel and
             // texture pair a material lists.
             l["folders"][0]["materials"][0]["textures"].push_back({"baseColor", "Buttons_color_red"});
         },
         "twice"},
        {"missing texture", [](json& l) { l["folders"][0]["materials"][0]["textures"][0][1] = "Nope"; },
         "missing texture"},
        {"missing material", [](json& l) { l["folders"][0]["models"][0]["variants"][0] = "Nope_Material"; },
         "missing material"},
        {"unknown shader", [](json& l) { l["folders"][0]["materials"][1]["shader"] = "sparkle"; },
         "unknown shader"},
        {"bad package", [](json& l) { l["package"] = "Test"; }, "3DAssets"},
        {"reserved accessor",
         [](json& l) {
             // Audio accessors get no suffix, so Delete would become delete, a C++ keyword that
             // cannot name a function.
             l["folders"][1]["audio"].push_back({{"file", "Delete"}});
         },
         "reserves"},
    };
    for (const auto& c : cases) {
        // A new list for every case, so that the one mistake just made is the only cause of the
        // refusal.
        auto list = smallList();
        c.spoil(list);
        try {
            parseCatalogue(list, "test");
            // Reached when parsing did not throw. It records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const AssetListError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(AssetList, ModelAndMaterialNamesAreUniqueAcrossCatalogues) {
    auto other = smallList();
    // Changing the package alone is not enough to keep names apart: model and material names are
    // built from the folder, and both lists still have UI/Button.
    other["package"] = "Other3DAssets";
    const std::vector<Catalogue> clash{parseCatalogue(smallList(), "a"), parseCatalogue(other, "b")};
    EXPECT_THROW(checkSystemWideNames(clash), AssetListError);
    // With this folder the names begin with UIOtherButton. Audio/Dice stays in both lists, so the
    // check has to accept the same audio file in two catalogues.
    other["folders"][0]["folder"] = "UI/OtherButton";
    const std::vector<Catalogue> apart{parseCatalogue(smallList(), "a"), parseCatalogue(other, "b")};
    EXPECT_NO_THROW(checkSystemWideNames(apart));
}

TEST(AssetList, GeneratedSourceBuildsEntriesFromTheirParts) {
    const auto catalogue = parseCatalogue(smallList(), "test");
    const auto source = writeCatalogueSource(catalogue, "list.json");
    const auto inSource = [&](const std::string& text) {
        return source.source.find(text) != std::string::npos;
    };
    EXPECT_NE(source.header.find("struct Test3DAssetsBundleExport"), std::string::npos);
    EXPECT_NE(
        source.header.find("const platform::QFModelAsset& uiButtonNeutralDefaultButtonRectlongModel();"),
        std::string::npos);
    // The bundle is looked up by its name without the extension, while the row checked next holds
    // the name with it.
    EXPECT_TRUE(inSource("platform::catalogueBundle(\"Test3DAssets_Test3DAssetsSmall\")"));
    // The source holds the catalogue as rows: a file by folder, name and the extension it names...
    EXPECT_TRUE(inSource(".bundleName = \"Test3DAssets_Test3DAssetsSmall.bundle\""));
    EXPECT_TRUE(inSource("{\"Audio/Dice\", \"1xdice-001\", \"m4a\"},"));
    EXPECT_TRUE(inSource("platform::QFMaterialType::custom{platform::QFShaderAsset::nameTagBorder}"));
    // ...a material names its textures, and a model its mesh and materials, by their index in their
    // own lists (textures: the two colours, then the normal map; meshes: the long, then the round button)...
    std::size_t neutral = 0;
    // Finds the row by name because the materials' order is not the list's to promise. The search
    // has no end of its own and relies on smallList naming this material.
    while (!catalogue.materials[neutral].name.ends_with("NeutralDefault_Material"))
        ++neutral;
    // Index 1 is the red texture, which this material does not use, hence the step from 0 to 2.
    EXPECT_TRUE(inSource("{{Channel::baseColor, 0}, {Channel::normal, 2}}}"));
    EXPECT_TRUE(inSource("{\"UIButton/UIButtonNeutralDefaultUIRoundButtonPlayModel\", 1, {" +
                         std::to_string(neutral) + "}, std::nullopt}"));
    // ...and every accessor reads its own row.
    for (std::size_t i = 0; i < catalogue.models.size(); ++i)
        EXPECT_TRUE(inSource("& " + catalogue.models[i].accessor + "() { return table().model(" +
                             std::to_string(i) + "); }"))
            << catalogue.models[i].accessor;
}

TEST(AssetList, StandInsAreTheSameBytesEveryTime) {
    const auto c = parseCatalogue(smallList(), "test");
    for (const auto& f : c.files) {
        // Both calls happen in one process, so this catches state carried over from one call to
        // the next, not differences between machines.
        const auto first = makeFile(f);
        EXPECT_FALSE(first.empty()) << f.path();
        EXPECT_EQ(first, makeFile(f)) << f.path();
    }
}

// A collider group may carry its mesh's name: the mesh's file stands for both, and a file
// listed twice under one kind is still refused.
TEST(AssetList, AColliderGroupMayShareItsMeshsFile) {
    auto list = smallList();
    list["folders"][0]["colliderGroups"] =
        json::parse(R"([{"file": "UIRoundButtonPlay", "colliders": [{"sphere": [0.02]}]}])");
    const auto c = parseCatalogue(list, "test");
    const auto* group = c.file(EntryKind::colliderGroup, "UI/Button/UIRoundButtonPlay");
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->sharesMeshFile(c));
    // The sharing runs one way: the group points to the mesh's file, and the mesh counts as the
    // file's owner.
    EXPECT_FALSE(c.file(EntryKind::mesh, "UI/Button/UIRoundButtonPlay")->sharesMeshFile(c));
    ASSERT_NE(c.colliders("UI/Button/UIRoundButtonPlay"), nullptr);
    EXPECT_EQ(c.colliders("UI/Button/UIRoundButtonPlay")->size(), 1u);

    // The list parsed a moment ago with the collider group in it, so the refusal can come only
    // from this second mesh entry.
    list["folders"][0]["meshes"].push_back({{"file", "UIRoundButtonPlay"}});
    EXPECT_THROW(parseCatalogue(list, "test"), AssetListError) << "the same mesh twice";
}

// A renamed model keeps answering to its earlier accessor, which no other entry may take.
TEST(AssetList, AModelsEarlierNamesStillAnswer) {
    auto list = smallList();
    list["folders"][0]["meshes"].push_back(json::parse(R"({"file": "UIRoundButtonStop"})"));
    // This entry uses the single form, one mesh with its own materials, instead of meshes crossed
    // with variants.
    list["folders"][0]["models"].push_back(json::parse(
        R"({"mesh": "UIRoundButtonStop", "materials": ["NeutralDefault_Material"], "formerly": ["oldStopButton"]})"));
    const auto c = parseCatalogue(list, "test");
    const auto source = writeCatalogueSource(c, "list.json");
    EXPECT_NE(source.header.find("inline const platform::QFModelAsset& oldStopButton() { return "
                                 "uiButtonNeutralDefaultUIRoundButtonStopModel(); }"),
              std::string::npos)
        << source.header;
    // Replaces the earlier name with the accessor of a model that the list's first models entry
    // already makes.
    list["folders"][0]["models"].back()["formerly"] =
        json::array({"uiButtonNegativeDefaultButtonRectlongModel"});
    EXPECT_THROW(parseCatalogue(list, "test"), AssetListError) << "an earlier name that another entry has";
}
