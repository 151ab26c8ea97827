#pragma once

#include "host/ui/View.hpp"
#include "platform/foundation/QFString.hpp"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// One labelled figure of a game's statistics: a name (in parts), a value and an optional remark.
// Equality and hashing compare displayed texts; the remark takes no part in the identity.
struct LabelDataInstance {
    std::vector<platform::QFString> name;
    platform::QFString value;
    std::optional<platform::QFString> comment;

    LabelDataInstance(std::vector<platform::QFString> name, platform::QFString value,
                      std::optional<platform::QFString> comment = std::nullopt);
    // The form the games use: a name of one part.
    LabelDataInstance(platform::QFString name, platform::QFString value,
                      std::optional<platform::QFString> comment = std::nullopt);

    // Each part preceded by one space: " Wins", " Best score".
    std::string joinedName() const;
    // The name's parts run together, then the value.
    std::string id() const;
    std::size_t hash() const;

    friend bool operator==(const LabelDataInstance& a, const LabelDataInstance& b);
};

struct LabelDataInstanceHash {
    std::size_t operator()(const LabelDataInstance& row) const { return row.hash(); }
};

// The row as a card: the value large above its name; the two share the height given.
// Cards and lines carry the accessibility identifiers "card:" and "row:" followed by the row's id.
host::ui::View CardLabelDataView(const LabelDataInstance& dataToRender);

// The row as one 45-point line of a table: name and separator, spacer, remark, value.
host::ui::View RowLabelDataView(const LabelDataInstance& dataToRender, const std::string& labelDataSeparator);

// Lines of rows, every second one shaded.
host::ui::View LabelDataTabel(const std::vector<LabelDataInstance>& labelData,
                              const std::string& labelDataSeparator);

} // namespace ui
