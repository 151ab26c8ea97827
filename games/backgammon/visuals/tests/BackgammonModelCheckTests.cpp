#include "games/backgammon/visuals/BackgammonModelCheck.hpp"

#include "host/log/tests/LogLines.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

std::shared_ptr<host::Entity> withMesh(const std::string& name) {
    return host::ModelEntity::make(name, host::ModelComponent{host::MeshResource::generateBox(0.01f), {}});
}

// A piece model that holds a mesh, on itself or deeper down, passes quietly; one without tells
// the broken asset by name, once.
TEST(BackgammonModelCheck, AModelWithoutAMeshIsToldAsABrokenAsset) {
    auto empty = host::Entity::make("Empty Piece");
    auto nested = host::Entity::make("Nested Piece");
    auto holder = host::Entity::make("Holder");
    holder->addChild(withMesh("Deep Mesh"));
    nested->addChild(holder);
    auto hollow = host::Entity::make("Hollow Piece");
    hollow->addChild(host::Entity::make("Only A Locator"));
    const struct {
        std::shared_ptr<host::Entity> model;
        bool told;
    } cases[] = {{withMesh("Plain Piece"), false}, {nested, false}, {empty, true}, {hollow, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model->name());
        host::ScopedLogCapture log;
        checkPieceMesh(*c.model);
        EXPECT_EQ(host::countLogLines(log, "can not create mesh from loaded piece: " + c.model->name()),
                  c.told ? 1u : 0u);
    }
}

} // namespace
} // namespace backgammon
