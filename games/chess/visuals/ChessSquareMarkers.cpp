#include "games/chess/visuals/ChessSquareMarkers.hpp"

#include "games/chess/visuals/ChessBoardGeometry.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "platform/entities/EntityAudio.hpp"
#include "runner/tableservices/HoveredPlace.hpp"

#include <algorithm>

namespace chess {

namespace {

using chesswright::BoardLocation;

// A translucent plate on a square, just above the board's surface; hidden until placed.
std::shared_ptr<host::Entity> makeSquarePlate(std::string name, host::Color color, float opacity,
                                              float size = 0.92f) {
    host::UnlitMaterial material;
    material.color.tint = color;
    material.blending = host::Blending::transparent(opacity);
    auto marker = host::ModelEntity::make(
        std::move(name), host::ModelComponent{host::MeshResource::generateHorizontalPlane(
                                                  geometry::squareSize * size, geometry::squareSize * size),
                                              {material}});
    marker->setEnabled(false);
    return marker;
}

// A warning on a square: a red plate.
std::shared_ptr<host::Entity> makeCheckMarker(int index) {
    return makeSquarePlate("Chess Check Marker " + std::to_string(index),
                           host::Color{0.86f, 0.12f, 0.1f, 1.0f}, 0.6f);
}

// The lit markers and the warnings lie a little above the board, the cancel plate under them and
// the hover plate over them.
constexpr float squarePlateLift = 0.0008f;
constexpr float cancelPlateLift = 0.0006f;
constexpr float hoverPlateLift = 0.0012f;

} // namespace

ChessSquareMarkers::ChessSquareMarkers(const std::shared_ptr<host::Entity>& targetModel, host::Entity& root) {
    const auto markerBox =
        host::ShapeResource::generateBox({geometry::squareSize, 0.002f, geometry::squareSize});
    for (const auto& square : BoardLocation::all()) {
        const std::string index = std::to_string(square.index);
        auto tile = host::Entity::make("ChessSelectableTile " + index);
        tile->setPosition(geometry::squareCentre(square));
        auto marker = host::Entity::make("Chess Square Marker " + index);
        marker->setPosition({0.0f, squarePlateLift, 0.0f});
        marker->set(host::CollisionComponent{{markerBox}, {}, false});
        auto look = targetModel ? targetModel->clone(true) : host::Entity::make();
        look->setName("Chess Target Marker " + index);
        look->setEnabled(false);
        marker->addChild(look);
        tile->addChild(marker);
        root.addChild(tile);
        tiles_.push_back(tile);
        markers_.push_back(marker);
        looks_.push_back(look);
    }
    for (std::size_t i = 0; i < checkMarkers_.size(); ++i) {
        checkMarkers_[i] = makeCheckMarker(static_cast<int>(i));
        root.addChild(checkMarkers_[i]);
    }
    cancelMarker_ = makeSquarePlate("Chess Cancel Marker", host::Color{0.35f, 0.37f, 0.42f, 1.0f}, 0.55f);
    root.addChild(cancelMarker_);
    hoverMarker_ = makeSquarePlate("Chess Hover Marker", host::Color{1.0f, 0.93f, 0.55f, 1.0f}, 0.5f, 0.98f);
    root.addChild(hoverMarker_);
}

void ChessSquareMarkers::light(std::vector<BoardLocation> squares) {
    clear();
    litSquares_ = std::move(squares);
    for (const auto& square : litSquares_)
        looks_[static_cast<std::size_t>(square.index)]->setEnabled(true);
}

void ChessSquareMarkers::clear() {
    litSquares_.clear();
    hoveredSquare_.reset();
    for (const auto& look : looks_)
        look->setEnabled(false);
}

bool ChessSquareMarkers::isLit(BoardLocation square) const {
    return std::find(litSquares_.begin(), litSquares_.end(), square) != litSquares_.end();
}

std::optional<BoardLocation> ChessSquareMarkers::squareOf(const host::Entity& tileOrMarker) const {
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        if (tiles_[i].get() == &tileOrMarker || markers_[i].get() == &tileOrMarker)
            return BoardLocation(static_cast<int>(i));
    }
    return std::nullopt;
}

std::optional<BoardLocation> ChessSquareMarkers::litSquareOf(const host::Entity& tileOrMarker) const {
    const auto square = squareOf(tileOrMarker);
    return square && isLit(*square) ? square : std::nullopt;
}

std::vector<std::shared_ptr<host::Entity>> ChessSquareMarkers::litMarkers() const {
    std::vector<std::shared_ptr<host::Entity>> lit;
    for (const auto& square : litSquares_)
        lit.push_back(markers_[static_cast<std::size_t>(square.index)]);
    return lit;
}

void ChessSquareMarkers::markerHovered(const host::Entity& marker, bool hovered) {
    const auto square = litSquareOf(marker);
    if (square)
        runner::noteHover(hoveredSquare_, *square, hovered);
}

void ChessSquareMarkers::showHeld(std::optional<BoardLocation> origin, std::optional<BoardLocation> target) {
    cancelMarker_->setEnabled(origin.has_value());
    hoverMarker_->setEnabled(origin.has_value());
    if (!origin)
        return;
    cancelMarker_->setPosition(geometry::squareCentre(*origin, cancelPlateLift));
    hoverMarker_->setPosition(geometry::squareCentre(target.value_or(*origin), hoverPlateLift));
}

void ChessSquareMarkers::showCheck(const std::vector<BoardLocation>& checkingSquares,
                                   const std::shared_ptr<platform::QFAudioGroup>& clickSound) {
    checkingSquares_ = checkingSquares;
    for (std::size_t i = 0; i < checkMarkers_.size(); ++i) {
        const bool shown = i < checkingSquares.size();
        if (shown)
            checkMarkers_[i]->setPosition(geometry::squareCentre(checkingSquares[i], squarePlateLift));
        // The warning clicks as it appears.
        if (shown && !checkMarkers_[i]->isEnabled() && clickSound)
            platform::playAudio(*checkMarkers_[i], clickSound);
        checkMarkers_[i]->setEnabled(shown);
    }
}

} // namespace chess
