#pragma once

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
        switch (c) {
        case Case::sessionNotFound:
            return "Could not find session";
        case Case::couldNotOverwriteSession:
            return "Could not overwrite existing session";
        case Case::unableToSave:
            return "Could not save session";
        case Case::unableToLoad:
            return "Could not load session";
        }
        return "Could not load session";
    }

private:
    Case case_;
};

} // namespace platform
