#pragma once

#include "uicomponents/LabelData.hpp"

#include <string>
#include <vector>

namespace ui::testing {

// The keys of a list's rows (their names' first keys), in order.
inline std::vector<std::string> rowKeys(const std::vector<LabelDataInstance>& rows) {
    std::vector<std::string> keys;
    for (const auto& row : rows)
        keys.push_back(row.name.at(0).key);
    return keys;
}

// The values of a list's rows as they are shown, in order.
inline std::vector<std::string> rowValues(const std::vector<LabelDataInstance>& rows) {
    std::vector<std::string> values;
    for (const auto& row : rows)
        values.push_back(row.value.description());
    return values;
}

} // namespace ui::testing
