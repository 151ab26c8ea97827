#pragma once

#include "runner/tableservices/TableServices.hpp"

#include <memory>
#include <utility>

namespace runner {

// Gives a round piece its soft shadow on the board: a disc of `radius` drawn on the rectangle of
// `width` by `depth` centred on the board's `plane` entity. A table given no shadows casts none.
inline void castRoundShadow(const TableServices& services, const std::shared_ptr<host::Entity>& piece,
                            float radius, std::shared_ptr<host::Entity> plane, double width, double depth) {
    if (!services.shadows)
        return;
    services.shadows->addEffect(piece, SimpleAmbientOcclusionHandler::Shape::circular(radius),
                                SimpleAmbientOcclusionHandler::AffectedSurface::rectangularPlane(
                                    std::move(plane), {0.0f, 0.0f}, width, depth));
}

} // namespace runner
