/*
 * Checks klump loads and awaitable model loads against a platform that holds back its answers
 * until the test gives them. A test fills a definition, load() starts it and records progress and
 * completion in the fixture, and running the loop brings the requests to the platform. They are
 * then answered by answerEverything() or by index, and the loop runs again before the results are
 * read. Lookups of things the klump does not hold are checked as death tests.
 */
#include "platform/assets/loader/QFAsyncAssetLoader.hpp"
#include "platform/assets/loader/tests/LoaderFakes.hpp"

using namespace platform;
using platform::testing::LoaderFixture;

namespace {

class KlumpLoading : public LoaderFixture {
protected:
    // Kept across several load() calls in one test and not cleared, so an empty list at the end
    // speaks for all of them.
    std::vector<int> progress;
    std::shared_ptr<QFAssetKlump> klump;
    // A count and not a flag, so that a completion called twice for one load shows.
    int completions = 0;

    void load(QFAssetKlumpDefinition definition) {
        loader->loadAssetKlump(
            std::move(definition),
            [this](std::shared_ptr<QFAssetKlump> k) {
                ++completions;
                klump = std::move(k);
            },
            [this](int n) { progress.push_back(n); });
    }
    // Answers every pending platform load until nothing new is asked for.
    void answerEverything() {
        // These indices outlive the rounds because the platform keeps answered entries: if two
        // entities were answered in the first round, the second starts at index 2. An answer can
        // bring new requests, so the loop ends only after a round that found nothing to answer.
        // Image requests are not answered here.
        std::size_t textures = 0, entities = 0, environments = 0;
        for (bool more = true; more;) {
            loop.runUntilIdle();
            more = false;
            for (; textures < platform->textures.size(); ++textures, more = true)
                platform->answerTexture(textures);
            for (; entities < platform->entities.size(); ++entities, more = true) {
                // The file's entity is called "file" so that a test can tell whether the model was
                // renamed after its asset.
                platform->answerEntity(entities, modelEntity("file", 1));
            }
            for (; environments < platform->environments.size(); ++environments, more = true) {
                platform->environments[environments].delivery(host::EnvironmentResource::make("sky"));
            }
        }
    }
};

} // namespace

TEST_F(KlumpLoading, ProgressCountsEveryElementAndTheKlumpComesLastWithOnlyItsLists) {
    QFAssetKlumpDefinition definition;
    definition.modelsFlattened = {{model("Die"), model("Die"), model("Cup")}};
    definition.skyboxes = {{{host::ResourceBundle("/r/Sky.bundle"), "Sky/Lib/IBL"}}};
    definition.textures = {{{texture("a"), host::TextureSemantic::color}}};
    // Repeats count: three models, one skybox and one texture make 5, and progress below runs to
    // the same number.
    EXPECT_EQ(definition.assetCount(), 5u);
    load(definition);
    EXPECT_EQ(completions, 0);
    answerEverything();
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3, 4, 5}));
    ASSERT_EQ(completions, 1);
    // The two entries for Die fold into one, leaving Die and Cup.
    EXPECT_EQ(klump->modelsFlattened->size(), 2u);
    // A list the definition left unset stays unset in the klump, unlike one that was given empty.
    EXPECT_FALSE(klump->modelsWithHierarchy);
    EXPECT_FALSE(klump->materials);
    // Equal addresses show that both lookups refer to the one stored model.
    EXPECT_EQ(&klump->modelFlattened(model("Die")).entity, &klump->modelFlattened(model("Die")).entity);
    EXPECT_EQ(klump->modelFlattened(model("Cup")).entity->name(), "Cup");
}

TEST_F(KlumpLoading, EmptyListsAndAnEmptyDefinitionStillCompleteOnceOnALaterTurn) {
    load(QFAssetKlumpDefinition{});
    EXPECT_EQ(completions, 0);
    // No element means no platform request, so running the loop is enough and nothing has to be
    // answered.
    loop.runUntilIdle();
    EXPECT_EQ(completions, 1);

    QFAssetKlumpDefinition empties;
    // Set but empty lists, as opposed to the unset ones of the first load.
    empties.modelsWithHierarchy = std::vector<QFModelAsset>{};
    empties.modelsFlattened = std::vector<QFModelAsset>{};
    empties.materials = std::vector<QFMaterialAsset>{};
    empties.audioGroups = std::vector<QFAudioGroupAsset>{};
    empties.animations = std::vector<QFAnimationAsset>{};
    load(empties);
    loop.runUntilIdle();
    // The second load on the same fixture adds its one completion to the first.
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(klump->materials && klump->materials->empty());
    EXPECT_TRUE(progress.empty());
}

TEST_F(KlumpLoading, MaterialsOfOneNameAreOneEntry) {
    QFAssetKlumpDefinition definition;
    // The name decides what is the same material: the second Wood has another type and still makes
    // no entry of its own.
    definition.materials = {
        {material("Wood"), material("Wood", {QFMaterialType::unlit{}}), material("Felt")}};
    load(definition);
    answerEverything();
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(klump->materials->size(), 2u);
    // All three listed materials are counted, though two entries are kept.
    EXPECT_EQ(progress.back(), 3);
    // The kept Wood has the type of the first one listed, physically based, and not the unlit type
    // of the second.
    EXPECT_TRUE(std::holds_alternative<host::PhysicallyBasedMaterial>(klump->material(material("Wood"))));
}

TEST_F(KlumpLoading, LookupsOfKindsOrAssetsNotLoadedEndTheProgram) {
    QFAssetKlumpDefinition definition;
    definition.modelsFlattened = {{model("Die")}};
    load(definition);
    answerEverything();
    ASSERT_TRUE(klump);
    EXPECT_DEATH(klump->skybox({host::ResourceBundle("/r"), "x"}),
                 "Loaded asset klump doesn't have any skyboxes");
    // Die was loaded, but flattened; the two forms are kept in separate lists and one does not
    // stand in for the other.
    EXPECT_DEATH(klump->modelWithHierarchy(model("Die")), "Asset klump doesn't contain any entities");
    // Here the kind is present and the asset is not, which gives another message. The pattern is a
    // regular expression, hence the escaped parentheses.
    EXPECT_DEATH(klump->modelFlattened(model("Cup")),
                 "Model QFModelAsset\\(name: \"Cup\".* was not loaded in the asset klump");
    EXPECT_DEATH(klump->audioGroup(QFAudioGroupAsset(QFAudioGroupDefinitionSingleFile{})),
                 "Asset klump doesn't contain any audio groups");
}

// A file that cannot be read is outside input: the klump still comes, without that asset and
// with the reason, for its user to decide (the program does not stop).
TEST_F(KlumpLoading, AnAssetThatCannotBeLoadedIsLeftOutAndListedAsAFailure) {
    QFAssetKlumpDefinition definition;
    definition.modelsFlattened = {{model("Die"), model("Gone")}};
    load(definition);
    loop.runUntilIdle();
    ASSERT_EQ(platform->entities.size(), 2u);
    for (std::size_t i = 0; i < platform->entities.size(); ++i) {
        // Picked by path, so the test does not depend on the order in which the two meshes are
        // requested.
        if (platform->entities[i].path.ends_with("Gone.glb"))
            platform->failEntity(i);
        else
            platform->answerEntity(i, modelEntity("file", 1));
    }
    loop.runUntilIdle();
    ASSERT_EQ(completions, 1);
    // The failed model counts as progress too, otherwise the last number would be 1.
    EXPECT_EQ(progress.back(), 2);
    ASSERT_EQ(klump->modelsFlattened->size(), 1u);
    EXPECT_EQ(klump->modelFlattened(model("Die")).entity->name(), "Die");
    ASSERT_EQ(klump->failures.size(), 1u);
    EXPECT_NE(klump->failures[0].description().find("Gone.glb"), std::string::npos)
        << klump->failures[0].description();
}

TEST_F(KlumpLoading, TheAwaitableListOfModelsGivesEachPlaceItsOwnTree) {
    QFAsyncAssetLoader async(loader);
    const std::vector<QFModelAsset> list{model("Die"), model("Die"), model("Cup")};
    auto task = host::spawn([&async, list]() -> host::Task<std::vector<QFModel>> {
        co_return co_await async.loadModelsFlattened(list);
    });
    answerEverything();
    loop.runUntilIdle();
    ASSERT_TRUE(task.isFinished());
    const auto models = task.get();
    ASSERT_EQ(models.size(), 3u);
    // Unlike the klump's single entry, two places with the same asset get two entities.
    EXPECT_NE(models[0].entity, models[1].entity);
    EXPECT_EQ(models[0].entity->name(), "Die");
    EXPECT_EQ(models[2].entity->name(), "Cup");

    // Two places fail: the error that comes is the one of the load that failed first, and only
    // once every load has ended.
    const std::vector<QFModelAsset> failingList{model("First"), model("Second"), model("Third")};
    auto partly = host::spawn([&async, failingList]() -> host::Task<std::vector<QFModel>> {
        co_return co_await async.loadModelsFlattened(failingList);
    });
    loop.runUntilIdle();
    // The platform still holds the entries of the first list, so the new ones are the last three:
    // with 2 old entries the size is 5 and the first new index is 2.
    const std::size_t firstOfList = platform->entities.size() - 3;
    // Third fails before Second, against their order in the list, so the error shows which of the
    // two orders counts.
    platform->failEntity(firstOfList + 2);
    platform->failEntity(firstOfList + 1);
    loop.runUntilIdle();
    EXPECT_FALSE(partly.isFinished()) << "the first place is still loading";
    platform->answerEntity(firstOfList, modelEntity("file", 1));
    loop.runUntilIdle();
    ASSERT_TRUE(partly.isFinished());
    try {
        partly.get();
        // Reached only when get() returns instead of throwing.
        ADD_FAILURE() << "a failed place must fail the list";
    } catch (const QFAssetLoadError& error) {
        EXPECT_NE(error.description().find("Third"), std::string::npos) << error.description();
    }

    const auto gone = model("Gone");
    auto failing = host::spawn(
        [&async, gone]() -> host::Task<QFModel> { co_return co_await async.loadModelFlattened(gone); });
    loop.runUntilIdle();
    platform->failEntity(platform->entities.size() - 1);
    loop.runUntilIdle();
    ASSERT_TRUE(failing.isFinished());
    EXPECT_THROW(failing.get(), QFAssetLoadError);
}
