/*
 * An exception that carries its cause twice: as a case for code to branch on, and as a fixed text
 * for what().
 */
#pragma once

#include "platform/foundation/CaseTable.hpp"

#include <stdexcept>
#include <string>

namespace platform {

// Why a saved session could not be found, written or read.
class SessionSaveError : public std::runtime_error {
public:
    enum class Case { sessionNotFound, couldNotOverwriteSession, unableToSave, unableToLoad };

    explicit SessionSaveError(Case c) : std::runtime_error(message(c)), case_(c) {}
    Case errorCase() const { return case_; }

    // Static because the constructor calls it to build the base class, before case_ is set. The
    // texts follow the order of Case.
    static std::string message(Case c) {
        constexpr CaseTable<Case, const char*, 4> messages{
            {"Could not find session", "Could not overwrite existing session", "Could not save session",
             "Could not load session"},
            3};
        return messages[c];
    }

private:
    Case case_;
};

} // namespace platform
