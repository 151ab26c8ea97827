#pragma once

#include "uicomponents/LabelData.hpp"

#include <string>
#include <utility>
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

// The rows as the player reads them: each row's key and its value as shown, in order.
inline std::vector<std::pair<std::string, std::string>>
shownRows(const std::vector<LabelDataInstance>& rows) {
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& row : rows)
        shown.emplace_back(row.name.at(0).key, row.value.description());
    return shown;
}

} // namespace ui::testing
