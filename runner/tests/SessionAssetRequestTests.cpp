/*
 * Loads named models through a request and checks that every answer lands in the field registered
 * with its name. The test registers fields of a manifest, awaits the load on a test loop, then
 * reads the fields back. The loader invents its entities from the names alone, so a wrong pairing
 * shows up as a wrong name.
 */
#include "host/async/TestMainLoop.hpp"
#include "runner/SessionAssetRequest.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace runnertest {
namespace {

// Answers every model asked for with an entity named after it, or fails the whole load.
class NamingLoader final : public runner::SessionAssetLoader {
public:
    // The two prefixes tell which list a name was asked for in: "Board" comes back as "whole
    // Board" with its hierarchy and as "flat Board" flattened.
    host::Task<runner::SessionKlump> loadAssetKlump(runner::SessionKlumpDefinition definition) override {
        // The co_return below makes this a coroutine, so the throw reaches whoever awaits the
        // task.
        if (failing)
            throw std::runtime_error("the disk is gone");
        runner::SessionKlump klump;
        for (const auto& model : definition.modelsWithHierarchy)
            klump.modelsWithHierarchy[model.name] = {{}, host::Entity::make("whole " + model.name)};
        for (const auto& model : definition.modelsFlattened)
            klump.modelsFlattened[model.name] = {{}, host::Entity::make("flat " + model.name)};
        co_return klump;
    }
    bool failing = false;
};

// The load writes into these fields, so the manifest has to outlive it.
struct Manifest {
    platform::QFModel board, piece, marker;
    std::shared_ptr<host::Entity> shadow;
};

platform::QFModelAsset model(const std::string& name) {
    return {name, {}};
}

std::string nameOf(const platform::QFModel& model) {
    return model.entity ? model.entity->name() : "none";
}

TEST(SessionAssetRequest, FillsEachFieldWithTheAssetAskedForBesideIt) {
    host::TestMainLoop loop;
    NamingLoader loader;
    Manifest manifest;
    runner::SessionAssetRequest request;
    request.modelWithHierarchy(manifest.board, model("Board"));
    request.modelFlattened(manifest.piece, model("Piece"));
    // This field is a bare entity pointer, not a model. Asked for between two models, it still
    // takes its turn in the flattened list: Piece 0, Shadow 1, Marker 2.
    request.modelFlattened(manifest.shadow, model("Shadow"));
    request.modelFlattened(manifest.marker, model("Marker"));
    loop.run([&]() -> host::Task<void> { co_await request.load(loader); });

    EXPECT_EQ(nameOf(manifest.board), "whole Board");
    EXPECT_EQ(nameOf(manifest.piece), "flat Piece");
    EXPECT_EQ(nameOf(manifest.marker), "flat Marker");
    ASSERT_TRUE(manifest.shadow);
    EXPECT_EQ(manifest.shadow->name(), "flat Shadow");
    // One load, each kind's list in the order asked.
    ASSERT_EQ(request.definition().modelsFlattened.size(), 3u);
    EXPECT_EQ(request.definition().modelsFlattened[2].name, "Marker");
}

TEST(SessionAssetRequest, AFailedLoadThrowsAndFillsNothing) {
    host::TestMainLoop loop;
    NamingLoader loader;
    loader.failing = true;
    Manifest manifest;
    runner::SessionAssetRequest request;
    request.modelFlattened(manifest.piece, model("Piece"));
    EXPECT_THROW(loop.run([&]() -> host::Task<void> { co_await request.load(loader); }), std::runtime_error);
    EXPECT_FALSE(manifest.piece.entity);
}

} // namespace
} // namespace runnertest
