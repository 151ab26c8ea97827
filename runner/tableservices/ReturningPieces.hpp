#pragma once

// Pieces gliding back to their places after a drag the table did not take.

#include "host/scene/Entity.hpp"

#include <glm/glm.hpp>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace runner {

// The pieces on their way home. Each step a piece covers a share of the way it has left (fast at
// first, slowing as it nears), and it is set exactly on its place once it is within half a
// millimetre of it; then it is no longer returning.
class ReturningPieces {
public:
    // A step covers this many times its seconds of the remaining way, and at most all of it.
    static constexpr float shareEachSecond = 18.0f;
    static constexpr float arrivalDistance = 0.0005f;

    // Sends `piece` gliding to `place`, instead of where it was going.
    void send(std::shared_ptr<host::Entity> piece, const glm::vec3& place) {
        stop(*piece);
        pieces_.emplace_back(std::move(piece), place);
    }
    // Leaves `piece` where it is now.
    void stop(const host::Entity& piece) {
        std::erase_if(pieces_, [&](const auto& returning) { return returning.first.get() == &piece; });
    }
    void clear() { pieces_.clear(); }

    bool contains(const host::Entity& piece) const {
        return std::any_of(pieces_.begin(), pieces_.end(),
                           [&](const auto& returning) { return returning.first.get() == &piece; });
    }
    bool empty() const { return pieces_.empty(); }

    // Moves every returning piece on by `deltaTime` seconds.
    void step(double deltaTime) {
        const float share = std::min(1.0f, shareEachSecond * static_cast<float>(std::max(0.0, deltaTime)));
        for (auto it = pieces_.begin(); it != pieces_.end();) {
            const auto& [piece, place] = *it;
            const glm::vec3 position = glm::mix(piece->position(), place, share);
            piece->setPosition(position);
            if (glm::distance(position, place) < arrivalDistance) {
                piece->setPosition(place);
                it = pieces_.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    std::vector<std::pair<std::shared_ptr<host::Entity>, glm::vec3>> pieces_;
};

} // namespace runner
