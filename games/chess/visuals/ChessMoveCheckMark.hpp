#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/FrameDue.hpp"
#include "platform/entities/QFAudioGroup.hpp"

#include <algorithm>
#include <memory>

namespace chess {

// The sign that a move made on another device has arrived: a check mark floating over the square
// the piece went to in the piece root, turned half round there for a viewer on white's side and
// tilted back 40 degrees in its own frame, so that it leans towards the viewer. It clicks as it
// appears, grows to full size in 0.25 s and goes after 2 s; a new one starts it over.
class ChessMoveCheckMark {
public:
    static constexpr double shownSeconds = 2.0;
    // Of its full size per second.
    static constexpr float growthRate = 4.0f;
    // Above the square's centre, well over the tallest piece standing there.
    static constexpr float height = 0.12f;
    static constexpr float tiltDegrees = -40.0f;

    // Without a model (tests) the mark is an empty entity.
    ChessMoveCheckMark(const std::shared_ptr<host::Entity>& model, host::Entity& parent,
                       std::shared_ptr<platform::QFAudioGroup> click);

    // Shows the mark over a square's centre (in the parent's space), turned for the viewer's side.
    void show(const host::Vec3& squareCentre, bool whiteSide);
    void hide();
    void tick(double deltaTime);
    // Due while it grows, then when it is to go.
    host::FrameDue secondsUntilDue() const {
        if (!isShown())
            return host::notDue;
        return scale_ < 1.0f ? 0.0 : std::max(timeLeft_, 0.0);
    }

    bool isShown() const { return entity_->isEnabled(); }
    const std::shared_ptr<host::Entity>& entity() const { return entity_; }
    // The mark's face: the interface's check mark, which lies flat, stood up to face the mark's +z.
    const std::shared_ptr<host::Entity>& face() const { return face_; }

private:
    std::shared_ptr<host::Entity> entity_;
    std::shared_ptr<host::Entity> face_;
    std::shared_ptr<platform::QFAudioGroup> click_;
    double timeLeft_ = 0.0;
    float scale_ = 0.0f;
};

} // namespace chess
