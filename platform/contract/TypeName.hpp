#pragma once

#include <string>
#include <typeinfo>

namespace platform {

// The unqualified name of a type ("Reversi" for platform::games::Reversi), for log texts.
std::string unqualifiedTypeName(const std::type_info& type);

template <typename T> std::string unqualifiedTypeName() {
    return unqualifiedTypeName(typeid(T));
}

} // namespace platform
