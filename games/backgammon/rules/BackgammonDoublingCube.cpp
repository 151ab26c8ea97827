/*
 * Converts cube values and owners to numbers, successors and names, relying throughout on the
 * declaration order of the enums.
 */
#include "games/backgammon/rules/BackgammonDoublingCube.hpp"

namespace backgammon {

int number(BackgammonCubeValue value) {
    // The enum position is the exponent: eight is at position 3, and 1 << 3 is 8.
    return 1 << static_cast<int>(value);
}

BackgammonCubeValue doubled(BackgammonCubeValue value) {
    // Without this stop the cast would yield 7, which has no enumerator and no entry in
    // cubeValueNames.
    if (value == BackgammonCubeValue::sixtyfour) {
        return value;
    }
    return static_cast<BackgammonCubeValue>(static_cast<int>(value) + 1);
}

BackgammonCubeOwner ownerFor(BackgammonColor color) {
    return color == BackgammonColor::light ? BackgammonCubeOwner::light : BackgammonCubeOwner::dark;
}

std::string_view caseName(BackgammonCubeValue value) {
    return cubeValueNames[static_cast<std::size_t>(value)];
}

std::string_view caseName(BackgammonCubeOwner owner) {
    return cubeOwnerNames[static_cast<std::size_t>(owner)];
}

} // namespace backgammon
