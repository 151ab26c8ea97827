/*
 * Looks up which text tells the player about a save status and hands back that text's key.
 */
#include "platform/contract/SaveStatus.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/CaseTable.hpp"

namespace platform {

std::string saveStatusLineKey(SaveStatus status) {
    namespace Pause = loc::QFString::Menu::Pause;
    // Entries stand in the order SaveStatus declares its cases: diskFull, the fourth, takes the
    // fourth entry.
    constexpr CaseTable<SaveStatus, QFString (*)(), 5> lines{
        {&Pause::BackToHomeSubtitle, &Pause::NotSaved::KeptInMemory, &Pause::NotSaved::ReadOnly,
         &Pause::NotSaved::DiskFull, &Pause::NotSaved::WriteFailed},
        4};
    return lines[status]().key;
}

} // namespace platform
