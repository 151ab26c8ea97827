/*
 * Takes the modulo in 128 bits, where negating b cannot overflow.
 */
#include "platform/foundation/IntegerArithmetic.hpp"

namespace platform {

std::int64_t positiveModulo(std::int64_t a, std::int64_t b) {
    if (b == 0) {
        return 0;
    }
    const __int128 wideA = a;
    const __int128 wideB = b;
    if (wideA >= 0) {
        return static_cast<std::int64_t>(wideA % wideB);
    }
    if (-wideB <= wideA) {
        return static_cast<std::int64_t>(wideA + wideB);
    }
    // For -9 and 4: the remainder is -1, 4 - 1 = 3, and 3 % 4 = 3.
    return static_cast<std::int64_t>((wideB + (wideA % wideB)) % wideB);
}

} // namespace platform
