#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/FrameDue.hpp"

#include <memory>

namespace chess {

// The last move on the board: a ring on the square it came from, a line that grows from there to
// the square it went to over a second, and a ring there that grows in during the line's last
// 0.3 s. The models are the shared catalogue's line (a strip along +z from its origin) and ring;
// their sizes are measured, so the line spans the move and the rings fit a square.
class ChessLastMoveMarkers {
public:
    static constexpr double growSeconds = 1.0;
    static constexpr double endMarkerSeconds = 0.3;

    // Clones of the models under `parent`, hidden; a missing model leaves an empty stand-in.
    ChessLastMoveMarkers(const std::shared_ptr<host::Entity>& lineModel,
                         const std::shared_ptr<host::Entity>& circleModel, host::Entity& parent,
                         float squareSize);

    // Starts showing a move between two points of the parent's space.
    void show(const host::Vec3& from, const host::Vec3& to);
    void hide();
    void tick(double deltaTime);
    // Due while the line grows.
    host::FrameDue secondsUntilDue() const { return host::dueWhile(elapsed_ < growSeconds); }

    const std::shared_ptr<host::Entity>& line() const { return line_; }
    const std::shared_ptr<host::Entity>& start() const { return start_; }
    const std::shared_ptr<host::Entity>& end() const { return end_; }

private:
    void applyGrowth();

    std::shared_ptr<host::Entity> line_, start_, end_;
    // The line model's length along +z and the scale that makes a ring fit a square.
    float lineLength_ = 1.0f;
    float ringScale_ = 1.0f;
    float distance_ = 0.0f;
    double elapsed_ = growSeconds;
};

} // namespace chess
