#include "platform/foundation/CollectionUtilities.hpp"

namespace platform {
namespace {

std::int64_t checkedAdd(std::int64_t total, std::int64_t value) {
    std::int64_t result = 0;
    if (__builtin_add_overflow(total, value, &result)) {
        fatalError("integer sum overflows 64 bits");
    }
    return result;
}

} // namespace

std::int64_t integerSum(const std::vector<std::int64_t>& list) {
    std::int64_t total = 0;
    for (const std::int64_t value : list) {
        total = checkedAdd(total, value);
    }
    return total;
}

std::optional<std::int64_t> integerMean(const std::vector<std::int64_t>& list) {
    if (list.empty()) {
        return std::nullopt;
    }
    return integerSum(list) / static_cast<std::int64_t>(list.size());
}

std::int64_t combinedIntegerSum(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b) {
    return checkedAdd(integerSum(a), integerSum(b));
}

std::int64_t combinedIntegerMean(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b) {
    const auto total = static_cast<std::int64_t>(a.size() + b.size());
    if (total == 0) {
        return 0;
    }
    return combinedIntegerSum(a, b) / total;
}

} // namespace platform
