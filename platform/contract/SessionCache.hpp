#pragma once

#include "host/async/SerialQueue.hpp"
#include "host/sql/DatabaseQueue.hpp"
#include "host/sql/SqlDate.hpp"
#include "platform/contract/SavedSession.hpp"
#include "platform/contract/StoreFiles.hpp"
#include "platform/foundation/Logging.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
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
// Opened on first use by openStoreFile: a damaged file is moved aside with a log line and a
// fresh one made; a file that cannot be had (locked past the waits, out of reach) is left alone
// and opened at the first use that finds it free (openStoreFileOrLater): until then a save fails
// and is told as a failed save, and no save is found. Only a folder that cannot be made keeps
// the saves of this run in memory.
class CoreDataSessionCache {
public:
    enum class Mode { local };

    CoreDataSessionCache() = default;
    // The file opened with these options (tests shorten the busy wait).
    explicit CoreDataSessionCache(StoreOpenOptions options) : options_(std::move(options)) {}
    // Over a given connection (tests).
    explicit CoreDataSessionCache(std::shared_ptr<host::DatabaseQueue> queue) : queue_(std::move(queue)) {}

    static std::filesystem::path storePath();
    // Whether this run found the file damaged and moved it aside: the saves it held are not
    // readable now, though none is there to be found.
    static bool fileSetAsideThisRun();

    // The one worker of this process on which the saved-session services touch the store, in
    // the order they ask, whichever service asks (the menus' or a match's): a frame never waits
    // for the disk, a removal is never overtaken by the save before it, and a read that goes
    // through it sees every write asked before. A child made by fork gets a writer of its own.
    static host::SerialQueue& writer();

    // The row for the id; sessionNotFound when there is none, unableToLoad when the lookup fails.
    SavedSessionDTO fetchSession(const std::string& id);
    // Whether a row for the id is there, readable or not; true while the store is out of reach
    // (what it holds cannot be told, and no start may write over it).
    bool hasSession(const std::string& id);
    // Deletes the row for the id, if there is one.
    void removeSession(const std::string& id);
    // Inserts a row; does not look for an existing one.
    void saveSession(const SavedSessionDTO& row);
    // Replaces the id's row by this one in one transaction: if the insert fails, the old row stays.
    void replaceSession(const SavedSessionDTO& row);

    template <typename Game, typename Slot> SavedSession<Game> loadSession(const Slot& slot) {
        printLine("CoreData: Load session");
        const std::string id = slot.stateRestorationId();
        const SavedSessionDTO row = fetchSession(id);
        // A row whose text is no saved match (cut short, overwritten) is as damaged as one with
        // a column of the wrong kind, and told alike.
        try {
            return row.template savedSession<Game>();
        } catch (const std::exception& e) {
            logDamage(id, e);
            throw SessionSaveError(SessionSaveError::Case::unableToLoad);
        }
    }

    // Called before every write of the store.
    std::function<void()> willChange;

    host::DatabaseQueue& queue();
    // Whether the store is its file (not saves kept in memory for this run only).
    bool isOnFile() { return queue().path() != ":memory:"; }

private:
    // One error line for each damage of a row: a menu asks for the row more than once as it opens.
    void logDamage(const std::string& id, const std::exception& error);

    StoreOpenOptions options_;
    std::shared_ptr<host::DatabaseQueue> queue_;
    // The damaged rows' lines already logged (touched on the store's writer only).
    std::set<std::string> loggedDamage_;
};

} // namespace platform
