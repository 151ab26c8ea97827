#pragma once

// The soft shadows of a board's pieces: the plane they fall on, and each round piece's disc on it.

#include "runner/tableservices/TableServices.hpp"

#include <memory>
#include <string>
#include <utility>

namespace runner {

// The plane a board's pieces cast their shadows on: an empty entity named `name`, `height` above
// the origin of `root`, to which it is added.
inline std::shared_ptr<host::Entity> addShadowPlane(host::Entity& root, const std::string& name,
                                                    float height) {
    auto plane = host::Entity::make(name);
    plane->setPosition({0.0f, height, 0.0f});
    root.addChild(plane);
    return plane;
}

// Gives a round piece its soft shadow on the board: a disc of `radius` drawn on the rectangle of
// `width` by `depth` centred on the board's `plane` entity (or `offset` from its origin along its
// x and z). A table given no shadows casts none.
inline void castRoundShadow(const TableServices& services, const std::shared_ptr<host::Entity>& piece,
                            float radius, std::shared_ptr<host::Entity> plane, double width, double depth,
                            host::Vec2 offset = {0.0f, 0.0f}) {
    if (!services.shadows)
        return;
    services.shadows->addEffect(piece, SimpleAmbientOcclusionHandler::Shape::circular(radius),
                                SimpleAmbientOcclusionHandler::AffectedSurface::rectangularPlane(
                                    std::move(plane), offset, width, depth));
}

} // namespace runner
