#pragma once

#include "games/checkers/visuals/CheckersVisualPositionProvider.hpp"

#include "host/scene/Entity.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace checkers {

// Pieces let go where they may not stay, gliding back to rest a frame at a time: each frame a
// piece covers 30 % of the way that is left and turns 30 % of the way to its resting turn, and
// within 5 mm of its place it is set down there exactly.
class CheckersReturningPieces {
public:
    using Transform = CheckersVisualPositionProvider::Transform;

    static constexpr float shareEachFrame = 0.3f;
    static constexpr float arrivalDistance = 0.005f;

    // Sends `piece` back to `rest`, instead of where it was going.
    void send(std::shared_ptr<host::Entity> piece, const Transform& rest) {
        stop(*piece);
        pieces_.emplace_back(std::move(piece), rest);
    }
    // Leaves `piece` where it is now.
    void stop(const host::Entity& piece) {
        std::erase_if(pieces_, [&](const auto& returning) { return returning.first.get() == &piece; });
    }
    void clear() { pieces_.clear(); }
    bool empty() const { return pieces_.empty(); }

    // One frame of the glide.
    void step() {
        for (auto it = pieces_.begin(); it != pieces_.end();) {
            auto& [piece, rest] = *it;
            const glm::vec3 way = rest.position - piece->position();
            const bool arrived = glm::length(way) < arrivalDistance;
            if (!arrived)
                piece->setPosition(piece->position() + shareEachFrame * way);
            if (piece->orientation() != rest.orientation)
                piece->setOrientation(glm::normalize(shortestSlerp(piece->orientation(), rest.orientation)));
            if (arrived) {
                piece->setPosition(rest.position);
                piece->setOrientation(rest.orientation);
                it = pieces_.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    static glm::quat shortestSlerp(const glm::quat& from, glm::quat to) {
        if (glm::dot(from, to) < 0.0f)
            to = -to;
        return glm::slerp(from, to, shareEachFrame);
    }

    std::vector<std::pair<std::shared_ptr<host::Entity>, Transform>> pieces_;
};

} // namespace checkers
