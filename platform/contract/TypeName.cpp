/*
 * Demangles a type's name and cuts it down to its last part, starting from the raw name when
 * demangling fails.
 */
#include "platform/contract/TypeName.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string unqualifiedTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop template arguments, then every enclosing namespace or class.
    if (auto angle = name.find('<'); angle != std::string::npos)
        name.erase(angle);
    // The arguments had to go first, as a "::" inside them would be the last one found.
    if (auto colons = name.rfind("::"); colons != std::string::npos)
        name.erase(0, colons + 2);
    return name;
}

} // namespace platform
