#pragma once

#include "platform/foundation/CaseTexts.hpp"

#include <stdexcept>
#include <string>

namespace platform {

// Why a saved session could not be found, written or read.
class SessionSaveError : public std::runtime_error {
public:
    enum class Case { sessionNotFound, couldNotOverwriteSession, unableToSave, unableToLoad };

    explicit SessionSaveError(Case c) : std::runtime_error(message(c)), case_(c) {}
    Case errorCase() const { return case_; }

    static std::string message(Case c) {
        constexpr auto messages =
            caseTexts<Case>({{Case::sessionNotFound, "Could not find session"},
                             {Case::couldNotOverwriteSession, "Could not overwrite existing session"},
                             {Case::unableToSave, "Could not save session"},
                             {Case::unableToLoad, "Could not load session"}});
        return std::string(messages.textOf(c).value_or("Could not load session"));
    }

private:
    Case case_;
};

} // namespace platform
