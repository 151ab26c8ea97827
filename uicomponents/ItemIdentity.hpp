#pragma once

#include <string>
#include <type_traits>

namespace ui::detail {

// An item's identifier as the identity its view takes among its siblings.
template <class Id> std::string identityText(const Id& id) {
    if constexpr (std::is_convertible_v<Id, std::string>) {
        return std::string(id);
    } else if constexpr (std::is_enum_v<Id>) {
        return std::to_string(static_cast<long long>(id));
    } else {
        return std::to_string(id);
    }
}
// An identifiable item's own identifier: its `id`, or the value itself where it is one (an
// enumeration case, a number).
template <class T> auto ownIdentifier(const T& item) {
    if constexpr (requires { item.id; }) {
        return item.id;
    } else {
        return item;
    }
}

} // namespace ui::detail
