#pragma once

namespace wordgame {

// The typewriter's one smooth ease for every eased motion: 0 at 0, one half at one half, 1 at 1,
// and ease(1 - u) = 1 - ease(u), so a motion reversed half-way goes on without a jump.
inline float smoothEase(float u) {
    return u * u / (2 * u * u - 2 * u + 1);
}

} // namespace wordgame
