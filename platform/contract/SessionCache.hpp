#pragma once

#include "host/sql/DatabaseQueue.hpp"
#include "host/sql/SqlDate.hpp"
#include "platform/contract/SavedSession.hpp"

#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// One row of the saved-session store, as stored: every column may be missing.
struct SavedSessionDTO {
    std::optional<host::Date> created;
    std::optional<std::string> id;
    std::optional<std::string> label;
    std::optional<std::string> restoreSessionData; // Base64 of a binary property list
    std::optional<std::string> version;

    template <typename Game> static SavedSessionDTO from(const SavedSession<Game>& session) {
        // The payload is written first, so a payload that cannot be written leaves no row.
        std::string payload = SavedSessionPayload<Game>::write(session.restoreSessionData);
        return {session.created, session.id, session.label, std::move(payload), session.version};
    }

    template <typename Game> SavedSession<Game> savedSession() const {
        if (!id || !label || !created || !restoreSessionData || !version) {
            throw SessionSaveError(SessionSaveError::Case::unableToLoad);
        }
        return {*id, *label, *created, SavedSessionPayload<Game>::read(*restoreSessionData), *version};
    }
};

// The saved-session database: "<Application Support>/SessionCache.sqlite", one table
// "SavedSessionDTO" with the columns created, id, label, restoreSessionData and version.
// Opened on first use; a file that cannot be opened or migrated is moved aside with a log
// line and a fresh one made (in memory for this run if even that fails).
class CoreDataSessionCache {
public:
    enum class Mode { local };

    CoreDataSessionCache() = default;
    // Over a given connection (tests).
    explicit CoreDataSessionCache(std::shared_ptr<host::DatabaseQueue> queue) : queue_(std::move(queue)) {}

    static std::filesystem::path storePath();

    // The row for the id; sessionNotFound when there is none, unableToLoad when the lookup fails.
    SavedSessionDTO fetchSession(const std::string& id);
    bool hasSession(const std::string& id);
    // Deletes the row for the id, if there is one.
    void removeSession(const std::string& id);
    // Inserts a row; does not look for an existing one.
    void saveSession(const SavedSessionDTO& row);
    // Replaces the id's row by this one in one transaction: if the insert fails, the old row stays.
    void replaceSession(const SavedSessionDTO& row);

    template <typename Game, typename Slot> SavedSession<Game> loadSession(const Slot& slot) {
        std::cout << "CoreData: Load session" << std::endl;
        return fetchSession(slot.stateRestorationId()).template savedSession<Game>();
    }

    // Called before every write of the store.
    std::function<void()> willChange;

    host::DatabaseQueue& queue();

private:
    std::shared_ptr<host::DatabaseQueue> queue_;
};

} // namespace platform
