#pragma once

#include "platform/contract/NetworkVersion.hpp"

#include <string>

namespace platform {

// Two debug builds always play together; two releases when major and minor agree (the patch
// is not compared); a debug build never with a release. Symmetric.
bool isCompatible(const NetworkVersionType& a, const NetworkVersionType& b);

// "debug" or "release(major: 1, minor: 4, patch: 2)", for log lines.
std::string debugText(const NetworkVersionType& version);

} // namespace platform
