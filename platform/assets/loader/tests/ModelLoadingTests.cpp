/*
 * Checks what the loader makes of an answered mesh: a model of its own for each requester, with
 * name, materials and colliders applied, or an animation clip cut to a range. A test asks for an
 * asset into a slot, runs the loop so that the request reaches the fake platform, then answers or
 * fails it by index and reads the slot. Where materials have textures, the mesh is answered first,
 * the loop is run, and the textures are answered after that. Failures are checked both in the
 * result and in the captured log.
 */
#include "platform/assets/loader/tests/LoaderFakes.hpp"

#include "host/log/Log.hpp"
#include "host/log/tests/LogLines.hpp"

#include "host/scene/CollisionComponent.hpp"

using namespace platform;
using platform::testing::LoaderFixture;
using Channel = QFMaterialTextureChannel;

namespace {

class ModelLoading : public LoaderFixture {
protected:
    // The shader name of a model entity's material slot.
    static std::string shaderOf(const host::ModelEntity& entity, std::size_t slot) {
        // Throws, and so fails the test, when the slot does not exist or holds another kind of
        // material.
        return std::get<host::CustomMaterial>(entity.model()->materials.at(slot)).surfaceShader;
    }
    static QFMaterialAsset custom(const std::string& name, QFShaderAsset shader,
                                  std::optional<std::string> entityName = std::nullopt,
                                  std::unordered_map<Channel, QFTextureAsset> textures = {}) {
        return material(name, {QFMaterialType::custom{shader}}, std::move(entityName), std::move(textures));
    }
};

} // namespace

TEST_F(ModelLoading, AFlattenedModelTakesItsMaterialsInListOrderWhateverOrderTheyLoadIn) {
    auto result = slot<QFModel>();
    // The two materials differ in shader and in texture, so the shader tells them apart in the
    // finished model and the texture path tells them apart in the platform's list.
    const auto asset =
        model("Board",
              {custom("First", QFShaderAsset::boat, std::nullopt, {{Channel::baseColor, texture("one")}}),
               custom("Second", QFShaderAsset::smoke, std::nullopt, {{Channel::baseColor, texture("two")}})});
    loader->loadModelFlattened(asset, into(result));
    loop.runUntilIdle();
    ASSERT_EQ(platform->entities.size(), 1u);
    EXPECT_TRUE(platform->entities[0].flattened);
    EXPECT_EQ(platform->entities[0].path, "/r/M.bundle/Board.glb");
    // Two slots for two materials, since a different number would end the program. The name and
    // the scale of 3 are there to be replaced: the checks below expect "Board" and a scale of 1.
    auto entity = modelEntity("file-root", 2);
    entity->setScale(host::Vec3(3.0f));
    platform->answerEntity(0, entity);
    loop.runUntilIdle();
    ASSERT_EQ(platform->textures.size(), 2u);
    // The second material's texture answers first.
    platform->answerTexture(platform->textures[0].path.ends_with("two.png") ? 0 : 1);
    loop.runUntilIdle();
    // Answers the one left over. If two.png is at index 0, index 0 was answered above and index 1
    // follows here; otherwise it is the other way round.
    platform->answerTexture(platform->textures[0].path.ends_with("two.png") ? 1 : 0);
    loop.runUntilIdle();
    ASSERT_TRUE(result->has_value());
    const auto& loaded = std::get<QFModel>(**result);
    auto& m = platform::modelEntity(loaded);
    EXPECT_EQ(m.name(), "Board");
    EXPECT_EQ(m.scale(), host::Vec3(1.0f));
    // "First" is in slot 0 although its texture came last, so arrival order has no say in the
    // slots.
    EXPECT_EQ(shaderOf(m, 0), "boat");
    EXPECT_EQ(shaderOf(m, 1), "smoke");
    EXPECT_NE(loaded.entity, entity); // a clone, not the stored entity
}

TEST_F(ModelLoading, TwoRequestersGetTreesOfTheirOwnFromOneRead) {
    auto a = slot<QFModel>();
    auto b = slot<QFModel>();
    loader->loadModelFlattened(model("Die"), into(a));
    loader->loadModelFlattened(model("Die"), into(b));
    loop.runUntilIdle();
    // The second request joins the read already under way instead of starting another.
    ASSERT_EQ(platform->entities.size(), 1u);
    platform->answerEntity(0, modelEntity("die", 1));
    // Both results are there as soon as the mesh is answered, without another run of the loop,
    // because there are no materials to wait for.
    ASSERT_TRUE(a->has_value() && b->has_value());
    EXPECT_NE(std::get<QFModel>(**a).entity, std::get<QFModel>(**b).entity);
    EXPECT_EQ(std::get<QFModel>(**a).entity->name(), "Die");
}

TEST_F(ModelLoading, AHierarchyModelGivesNamedMaterialsToTheirEntityAndTheUnnamedOneToTheRest) {
    auto result = slot<QFModel>();
    const auto unnamed = custom("UI/A_Material", QFShaderAsset::boat);
    // The last argument names the entity this material belongs to; the one above has no such name.
    const auto cube = custom("UI/BMaterial0", QFShaderAsset::smoke, "Cube");
    // The same material named twice counts once.
    loader->loadModelWithHierarchy(model("Feedback", {unnamed, cube, unnamed}), into(result));
    loop.runUntilIdle();
    // A plain entity as root, so the loaded model is not a model entity itself and the materials
    // have to be found places among its children.
    auto root = host::Entity::make("root");
    root->addChild(modelEntity("Cube", 1));
    root->addChild(modelEntity("Base", 1));
    platform->answerEntity(0, root);
    loop.runUntilIdle();
    loop.runUntilIdle();
    ASSERT_TRUE(result->has_value());
    const auto& loaded = std::get<QFModel>(**result);
    EXPECT_FALSE(isModelEntity(loaded));
    // The cast relies on the tree built above, where both children are model entities.
    EXPECT_EQ(shaderOf(static_cast<host::ModelEntity&>(*loaded.entity->findEntity("Cube")), 0), "smoke");
    // Base has no material under its own name and so receives the unnamed one.
    EXPECT_EQ(shaderOf(static_cast<host::ModelEntity&>(*loaded.entity->findEntity("Base")), 0), "boat");
}

TEST_F(ModelLoading, ModelsWithoutMaterialsKeepTheFilesOwnInBothForms) {
    for (bool flattened : {true, false}) {
        auto result = slot<QFModel>();
        // A name for each form gives each pass a mesh file of its own, so the second pass makes a
        // new request and does not reuse the first.
        const auto asset = model(flattened ? "Flat" : "Tree");
        if (flattened)
            loader->loadModelFlattened(asset, into(result));
        else
            loader->loadModelWithHierarchy(asset, into(result));
        loop.runUntilIdle();
        auto entity = modelEntity("file", 1);
        // Serves as a mark: modelEntity() fills the slots with simple materials, so finding this
        // one in the result shows that the file's own material came through.
        entity->model()->materials = {host::OcclusionMaterial{}};
        // Both passes share one platform and its entries stay, so the request of this pass is the
        // last one.
        platform->answerEntity(platform->entities.size() - 1, entity);
        ASSERT_TRUE(result->has_value()) << flattened;
        const auto& loaded = std::get<QFModel>(**result);
        EXPECT_TRUE(std::holds_alternative<host::OcclusionMaterial>(
            platform::modelEntity(loaded).model()->materials[0]));
    }
}

// In either form the error names the file that was read (the .glb stand-in, not the catalogue's
// .usdc name); at fault level only the caches' own "Unexpected error" entries tell it.
TEST_F(ModelLoading, AMeshThatCannotBeReadFailsTheModelsWaitersNamingTheFileRead) {
    for (bool flattened : {false, true}) {
        SCOPED_TRACE(flattened ? "flattened" : "with hierarchy");
        // Made anew in each pass, so that the records looked at below belong to this form alone.
        host::ScopedLogCapture log;
        auto result = slot<QFModel>();
        const auto asset = model(flattened ? "GoneFlat" : "Gone");
        if (flattened)
            loader->loadModelFlattened(asset, into(result));
        else
            loader->loadModelWithHierarchy(asset, into(result));
        loop.runUntilIdle();
        platform->failEntity(platform->entities.size() - 1);
        ASSERT_TRUE(result->has_value());
        // For the hierarchy the full text is internalError(/r/M.bundle/Gone.glb, no such file).
        // Should a model have been delivered instead, std::get throws and the test fails.
        EXPECT_EQ(std::get<QFAssetLoadError>(**result).description(),
                  std::string("internalError(/r/M.bundle/") + (flattened ? "GoneFlat" : "Gone") +
                      ".glb, no such file)");
        // Records below fault level may say anything; the wording is fixed for faults only.
        for (const auto& record : log.sink().records()) {
            if (record.level != host::LogLevel::fault)
                continue;
            EXPECT_NE(record.message.find("postFixFailure(assetName:error:): Unexpected error internalError("
                                          "/r/M.bundle/"),
                      std::string::npos)
                << record.message;
        }
    }
}

TEST_F(ModelLoading, ColliderGroupsBecomeOneCollisionComponentOnTheRoot) {
    // Two colliders of different shapes, a capsule and a sphere, which must end up as two shapes
    // in one component.
    QFColliderGroupAsset colliders{"file:///r/M.bundle/Piece.usda",
                                   {{{QFColliderShape::capsule{0.5f, 0.1f}}, {}, {0.0f, 0.25f, 0.0f}},
                                    {{QFColliderShape::sphere{0.2f}}, {}, {}}}};
    auto result = slot<QFModel>();
    loader->loadModelFlattened(model("Piece", {}, colliders), into(result));
    loop.runUntilIdle();
    platform->answerEntity(0, modelEntity("piece", 1));
    ASSERT_TRUE(result->has_value());
    // Looked up on the model's root entity, which is where the component has to be.
    const auto* collision = std::get<QFModel>(**result).entity->get<host::CollisionComponent>();
    ASSERT_NE(collision, nullptr);
    EXPECT_EQ(collision->shapes.size(), 2u);
}

TEST_F(ModelLoading, AModelEntityWithAnotherNumberOfSlotsEndsTheProgram) {
    // The block runs in a child process, so ending the program there leaves this test running. The
    // entity has 2 slots and the model 1 material. The message names the model, Odd, and not the
    // entity, Cube, and the pattern has to follow the program's wording letter for letter.
    EXPECT_DEATH(
        {
            auto result = slot<QFModel>();
            loader->loadModelWithHierarchy(model("Odd", {custom("X_Material", QFShaderAsset::boat)}),
                                           into(result));
            loop.runUntilIdle();
            platform->answerEntity(0, modelEntity("Cube", 2));
            loop.runUntilIdle();
        },
        "Mismatch of materia count for ModelEntity Odd. modelComponent.materials.count=2 vs "
        "QFMaterialDefinitions "
        "materials count=1");
}

// A picture that cannot be read (a damaged deck of cards) leaves its model a plain surface: the
// table still opens, and the file is named once in the log however many models use it.
TEST_F(ModelLoading, AMaterialWhoseTextureCannotBeReadGetsAPlainStandInNamedOnceInTheLog) {
    host::ScopedLogCapture log;
    // Shared by both models below, so that the second one meets a texture that has already failed.
    const auto lostMaterial = material("Pbr", {QFMaterialType::physicallyBased{}}, std::nullopt,
                                       {{Channel::baseColor, texture("lost")}});
    auto first = slot<QFModel>();
    loader->loadModelFlattened(model("Tex", {lostMaterial}), into(first));
    loop.runUntilIdle();
    platform->answerEntity(0, modelEntity("tex", 1));
    loop.runUntilIdle();
    ASSERT_EQ(platform->textures.size(), 1u);
    platform->failTexture(0);
    loop.runUntilIdle();
    ASSERT_TRUE(first->has_value());
    const auto& materials = platform::modelEntity(std::get<QFModel>(**first)).model()->materials;
    ASSERT_EQ(materials.size(), 1u);
    // The material keeps its own kind; just the picture in it is replaced.
    const auto* pbr = std::get_if<host::PhysicallyBasedMaterial>(&materials[0]);
    ASSERT_NE(pbr, nullptr);
    ASSERT_TRUE(pbr->baseColor.texture.has_value());
    const auto& standIn = pbr->baseColor.texture->resource;
    ASSERT_TRUE(standIn);
    EXPECT_EQ(standIn->width(), 1);
    // Equal red and blue in the first pixel; green is not looked at.
    EXPECT_EQ(standIn->bitmap().pixels[0], standIn->bitmap().pixels[2]) << "a plain grey";

    auto second = slot<QFModel>();
    loader->loadModelFlattened(model("Other", {lostMaterial}), into(second));
    loop.runUntilIdle();
    // Index 1, because the entry of the first model is still in the list at 0.
    platform->answerEntity(1, modelEntity("other", 1));
    loop.runUntilIdle();
    EXPECT_TRUE(second->has_value());
    // Had the failure not been kept, the second model would have asked for the file again and the
    // count would be 2.
    EXPECT_EQ(platform->textures.size(), 1u) << "the stand-in is kept: the file is not read again";
    EXPECT_EQ(host::countLogLines(log, "the texture /r/T.bundle/lost.png cannot be read"), 1u);
}

// A picture asked for as essential (a deck's faces) has no stand-in: every model that wears it
// fails naming the file, which the log says once cannot be read; an ordinary ask of the same file still gets
// the stand-in, and the file is read once.
TEST_F(ModelLoading, AnEssentialTextureThatCannotBeReadFailsItsModelsNamingTheFileOnce) {
    host::ScopedLogCapture log;
    auto faces = texture("faces");
    // Set on this copy only. The plain texture("faces") asked for further down names the same file
    // without the flag.
    faces.essential = true;
    // One texture will fail and the other will load, so a single essential failure must be enough
    // to fail the model.
    const auto deckMaterial = material("Deck", {QFMaterialType::physicallyBased{}}, std::nullopt,
                                       {{Channel::baseColor, faces}, {Channel::roughness, texture("sheen")}});
    std::vector<std::shared_ptr<std::optional<QFAssetResult<QFModel>>>> cards;
    for (const auto* name : {"Ace", "King"}) {
        cards.push_back(slot<QFModel>());
        loader->loadModelFlattened(model(name, {deckMaterial}), into(cards.back()));
    }
    loop.runUntilIdle();
    platform->answerEntity(0, modelEntity("ace", 1));
    platform->answerEntity(1, modelEntity("king", 1));
    loop.runUntilIdle();
    // Two files, not four requests: the two cards share the material and its textures.
    ASSERT_EQ(platform->textures.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        // Chosen by path, because the channels come from an unordered map and the order of the
        // requests is not fixed.
        if (platform->textures[i].path.ends_with("faces.png"))
            platform->failTexture(i);
        else
            platform->answerTexture(i);
    }
    loop.runUntilIdle();
    for (const auto& card : cards) {
        ASSERT_TRUE(card->has_value());
        // std::get_if takes a pointer to the variant, hence the address of what the slot's pointer
        // and optional hold.
        const auto* error = std::get_if<QFAssetLoadError>(&**card);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->description(), "internalError(/r/T.bundle/faces.png, no such file)");
    }

    auto plain = slot<std::shared_ptr<host::TextureResource>>();
    // Asked for after the failure, so this also shows that the failed read serves an ordinary
    // request without a new one.
    loader->loadTexture(texture("faces"), host::TextureSemantic::color, into(plain));
    loop.runUntilIdle();
    ASSERT_TRUE(plain->has_value());
    const auto* standIn = std::get_if<std::shared_ptr<host::TextureResource>>(&**plain);
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ((*standIn)->width(), 1);
    EXPECT_EQ(platform->textures.size(), 2u);
    EXPECT_EQ(host::countLogLines(log, "the texture /r/T.bundle/faces.png cannot be read"), 1u);
    // Each of the two models tells, as a fault of the flattened load, the material that failed it.
    EXPECT_EQ(host::countLogLines(log,
                                  "didLoadMeshForModelFlattened(modelName:modelDefinition:entity:): Failed "
                                  "to load material "),
              2u);
}

// Loads an animation asset over a model whose file carries one clip of `clipSeconds`.
class AnimationLoading : public LoaderFixture {
protected:
    // Asks for the animation, then answers the model request it leads to with an entity that
    // carries the clip. Returns null when nothing has been delivered by then, and throws if the
    // load ended in an error. A test that calls it more than once needs a new model name each
    // time, because the answer goes to the newest request.
    std::shared_ptr<const host::AnimationResource>
    load(const std::string& name, std::optional<QFAnimationTrimmingDefinition> range, double clipSeconds) {
        const QFAnimationAsset asset{
            {model(name), range, QFAnimationDefinition::AnimationType::hierarchical}};
        auto result = slot<std::shared_ptr<const host::AnimationResource>>();
        loader->loadAnimation(asset, into(result));
        loop.runUntilIdle();
        host::AnimationDefinition definition;
        definition.duration = clipSeconds;
        // No slots, as the clip is all that matters here.
        auto entity = modelEntity("file-root", 0);
        entity->setAvailableAnimations({host::AnimationResource::make("take", definition)});
        platform->answerEntity(platform->entities.size() - 1, entity);
        loop.runUntilIdle();
        if (!result->has_value())
            return nullptr;
        return std::get<std::shared_ptr<const host::AnimationResource>>(**result);
    }
};

// An animation asset with a range is cut to it before it is kept; one without is used whole.
TEST_F(AnimationLoading, AnAnimationIsCutToTheRangeItsAssetNames) {
    // For "Cut", the range from 1.0 to 2.5 of a 3 second clip leaves 2.5 - 1.0 = 1.5 seconds, and
    // time 0 of the result lies at 1.0 in the clip. "Whole" has no range and keeps its 3 seconds
    // from 0.
    struct Case {
        const char* model;
        std::optional<QFAnimationTrimmingDefinition> range;
        double duration;
        double firstFrame;
    } cases[] = {
        {"Whole", std::nullopt, 3.0, 0.0},
        {"Cut", QFAnimationTrimmingDefinition{1.0, 2.5}, 1.5, 1.0},
    };
    for (const auto& c : cases) {
        const auto loaded = load(c.model, c.range, 3.0);
        ASSERT_TRUE(loaded) << c.model;
        EXPECT_DOUBLE_EQ(loaded->duration(), c.duration) << c.model;
        // Tells a cut at the right place from one that merely has the right length: the first 1.5
        // seconds of the clip would give 0 here.
        EXPECT_DOUBLE_EQ(loaded->definitionTime(0.0), c.firstFrame) << c.model;
    }
}

TEST_F(AnimationLoading, ARangeTheClipCannotGiveEndsTheProgram) {
    // In this style the child process starts the test program afresh and runs this test up to the
    // statement, instead of going on from a fork of the running process, which is unreliable once
    // there are several threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The clip lasts 1 second and the range starts at 2, so no part of it lies within the clip.
    // The cast discards the result, which is not looked at.
    EXPECT_DEATH((void)load("Short", QFAnimationTrimmingDefinition{2.0, 4.0}, 1.0),
                 "Failed to extract a part of an animation resource");
}
