#pragma once

#include "localizations/QFStringKeys.hpp"
#include "platform/contract/SaveStatus.hpp"
#include "platform/foundation/QFString.hpp"

#include <optional>

namespace runner {

// The line Home's question says in place of "saved" for what became of the match's saves;
// none while they are saved.
inline std::optional<platform::QFString> notSavedLine(platform::SaveStatus status) {
    namespace NotSaved = loc::QFString::Menu::Pause::NotSaved;
    switch (status) {
    case platform::SaveStatus::saved:
        return std::nullopt;
    case platform::SaveStatus::keptInMemoryOnly:
        return NotSaved::KeptInMemory();
    case platform::SaveStatus::readOnly:
        return NotSaved::ReadOnly();
    case platform::SaveStatus::diskFull:
        return NotSaved::DiskFull();
    case platform::SaveStatus::writeFailed:
        break;
    }
    return NotSaved::WriteFailed();
}

} // namespace runner
