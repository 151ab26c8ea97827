/*
 * Builds the readable component names used in messages by demangling the type name and cutting off
 * its namespaces.
 */
#include "platform/entities/EntityComponents.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace platform {

std::string componentTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? std::string(demangled.get()) : std::string(type.name());
    // Drop the namespaces of the outer type only; template arguments keep theirs.
    const auto templateStart = name.find('<');
    // Searching backwards from the first '<' turns `a::Box<b::C>` into `Box<b::C>`.
    const auto lastScope = name.rfind("::", templateStart);
    if (lastScope != std::string::npos && (templateStart == std::string::npos || lastScope < templateStart)) {
        name.erase(0, lastScope + 2);
    }
    return name;
}

} // namespace platform
