/*
 * Sums and means over lists of 64-bit integers, and a percentage. The checked sums do the adding
 * and report overflow as nothing; the unchecked functions call them through sumOrFail, which makes
 * that nothing a fatal error, so both kinds overflow on the same inputs. The means divide these
 * sums by the element count.
 */
#include "platform/foundation/CollectionUtilities.hpp"

namespace platform {
namespace {

std::int64_t sumOrFail(std::optional<std::int64_t> sum) {
    if (!sum) {
        fatalError("integer sum overflows 64 bits");
    }
    return *sum;
}

} // namespace

std::int64_t integerSum(const std::vector<std::int64_t>& list) {
    return sumOrFail(checkedIntegerSum(list));
}

std::optional<std::int64_t> integerMean(const std::vector<std::int64_t>& list) {
    if (list.empty()) {
        return std::nullopt;
    }
    // The size is cast to signed so that a negative sum divides as one: -7 over 2 elements gives
    // -3.
    return integerSum(list) / static_cast<std::int64_t>(list.size());
}

std::int64_t combinedIntegerSum(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b) {
    return sumOrFail(checkedCombinedIntegerSum(a, b));
}

std::int64_t combinedIntegerMean(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b) {
    const auto total = static_cast<std::int64_t>(a.size() + b.size());
    if (total == 0) {
        return 0;
    }
    return combinedIntegerSum(a, b) / total;
}

std::optional<std::int64_t> checkedIntegerSum(const std::vector<std::int64_t>& list) {
    std::int64_t total = 0;
    for (const std::int64_t value : list) {
        // A partial sum out of range gives nothing even if later values would bring it back: the
        // largest value, then 1, then -1 fails.
        if (__builtin_add_overflow(total, value, &total)) {
            return std::nullopt;
        }
    }
    return total;
}

std::optional<std::int64_t> checkedCombinedIntegerSum(const std::vector<std::int64_t>& a,
                                                      const std::vector<std::int64_t>& b) {
    const auto sumA = checkedIntegerSum(a);
    const auto sumB = checkedIntegerSum(b);
    std::int64_t total = 0;
    if (!sumA || !sumB || __builtin_add_overflow(*sumA, *sumB, &total)) {
        return std::nullopt;
    }
    return total;
}

std::optional<std::int64_t> checkedCombinedIntegerMean(const std::vector<std::int64_t>& a,
                                                       const std::vector<std::int64_t>& b) {
    const auto count = static_cast<std::int64_t>(a.size() + b.size());
    if (count == 0) {
        return 0;
    }
    const auto total = checkedCombinedIntegerSum(a, b);
    if (!total) {
        return std::nullopt;
    }
    return *total / count;
}

float integerPercentage(std::int64_t part, std::int64_t whole) {
    if (part == 0 || whole == 0) {
        return 0;
    }
    // Casting before dividing keeps the fraction: 1 of 4 gives 0.25, then 25, where integer
    // division would give 0.
    return static_cast<float>(part) / static_cast<float>(whole) * 100.0f;
}

} // namespace platform
