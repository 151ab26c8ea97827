#pragma once

#include "host/json/Json.hpp"
#include "host/sql/DatabaseError.hpp"
#include "host/sql/SqlDate.hpp"
#include "platform/contract/SaveStatus.hpp"
#include "platform/contract/SessionCache.hpp"
#include "platform/contract/TypeName.hpp"
#include "platform/foundation/Logging.hpp"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Where a game's running matches are saved for resuming. Never throws.
template <typename Game> class SaveService {
public:
    using Slot = typename Game::SaveSlot;
    virtual ~SaveService() = default;
    // Saves the match under the slot's id, replacing an earlier save of that id.
    virtual void save(const Slot& slot, const typename Game::GameCreationDataType& data,
                      const typename Game::ConfigurationType& configuration,
                      const std::vector<PlayerSlotState<Game>>& playerSlots) = 0;
    virtual bool hasSession(const Slot& slot) = 0;
    // The saved match, or nothing when there is none or it cannot be read. Keeps the save.
    virtual std::optional<RestoredGameState<Game>> restoredGameState(const Slot& slot) = 0;
    // Deletes the slot's save, if there is one.
    virtual void remove(const Slot& slot) = 0;
    // What became of the saves: on the file, or why not.
    virtual SaveStatus saveStatus() { return SaveStatus::saved; }
};

// The saved-session service over the SQLite session store. Each service has its own
// connection; the application keeps one for the menus and each single-player match makes
// its own. Saves and removals are handed to the store's one writer (CoreDataSessionCache::writer)
// and the call returns at once: a frame never waits for the disk. They land in the order asked,
// whichever service asked; a read (hasSession, restore, saveStatus) waits for every write asked
// before it, and the service's destruction for its own. Observers hear a will-change signal
// before every write, on the writer's thread.
class CoreDataSaveService : public std::enable_shared_from_this<CoreDataSaveService> {
public:
    CoreDataSaveService() : CoreDataSaveService(std::make_shared<CoreDataSessionCache>()) {}
    explicit CoreDataSaveService(std::shared_ptr<CoreDataSessionCache> cache)
        : sessionCache_(std::move(cache)) {
        sessionCache_->willChange = [this] {
            for (const auto& observer : willChangeObservers_)
                observer();
        };
    }
    CoreDataSaveService(const CoreDataSaveService&) = delete;
    CoreDataSaveService& operator=(const CoreDataSaveService&) = delete;
    // The writes asked of this service land first: they use it.
    ~CoreDataSaveService() { finishPendingWrites(); }

    // Waits until every save and removal asked so far, of any service, has landed or failed.
    // The program's end calls it so that nothing asked is lost.
    static void finishPendingWrites() {
        CoreDataSessionCache::writer().sync([] {});
    }

    void addWillChangeObserver(std::function<void()> observer) {
        finishPendingWrites(); // no write of this service reads the list meanwhile
        willChangeObservers_.push_back(std::move(observer));
    }

    // Builds the save here, then has the writer replace the slot's row with it in one
    // transaction, so a save that fails (its payload cannot be written, or the write fails)
    // leaves the old one in place.
    template <typename Game>
    void save(const typename Game::SaveSlot& slot, const typename Game::GameCreationDataType& data,
              const typename Game::ConfigurationType& configuration,
              const std::vector<PlayerSlotState<Game>>& playerSlots) {
        try {
            SavedSession<Game> session{
                slot.stateRestorationId(),
                "Local state for " + unqualifiedTypeName<Game>() + " for save slot " + slot.description(),
                host::Date::now(),
                RestoreSessionData<Game>::stamped(configuration, playerSlots, data),
                NetworkVersion::description(NetworkVersion::current()),
            };
            SavedSessionDTO row = SavedSessionDTO::from(session);
            if (loggerFor(LogCategory::sessionCache).isEnabled(host::LogLevel::debug))
                logMessage("Saving session " + description(session) + " with UUID " + session.id,
                           LogCategory::sessionCache);
            // The title as the player reads it, resolved here: the writer's thread shows nothing.
            const std::string saved = "Successfully saved " + Game::metaData().title.description() +
                                      " session for save slot " + slot.description();
            CoreDataSessionCache::writer().async([this, row = std::move(row), saved] {
                try {
                    sessionCache_->replaceSession(row);
                    lastFailure_.reset();
                    logMessage(saved, LogCategory::sessionCache);
                } catch (const std::exception& e) {
                    failed(e);
                }
            });
        } catch (const std::exception& e) {
            // Told in its turn, after the writes asked before it.
            CoreDataSessionCache::writer().async(
                [this, failure = failureOf(e), what = std::string(e.what())] {
                    lastFailure_ = failure;
                    logMessage("Error while saving session " + what, LogCategory::sessionCache);
                });
        }
    }

    // What became of this service's saves, once those asked have landed: the last one failed
    // (and why), or they go to the store, which is its file or, when the file could not be had
    // this run, memory.
    SaveStatus saveStatus() {
        return CoreDataSessionCache::writer().sync([this] {
            if (lastFailure_)
                return *lastFailure_;
            try {
                return sessionCache_->isOnFile() ? SaveStatus::saved : SaveStatus::keptInMemoryOnly;
            } catch (const std::exception&) {
                return SaveStatus::keptInMemoryOnly;
            }
        });
    }

    template <typename Slot> bool hasSession(const Slot& slot) {
        return CoreDataSessionCache::writer().sync(
            [this, id = slot.stateRestorationId()] { return sessionCache_->hasSession(id); });
    }

    // When the slot's save was written, readable or not; nothing without one or a readable date.
    template <typename Slot> std::optional<host::Date> savedAt(const Slot& slot) {
        try {
            return CoreDataSessionCache::writer().sync(
                [this, id = slot.stateRestorationId()] { return sessionCache_->fetchSession(id).created; });
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    template <typename Game>
    std::optional<RestoreSessionData<Game>> restore(const typename Game::SaveSlot& slot) {
        try {
            auto session = CoreDataSessionCache::writer().sync(
                [this, &slot] { return sessionCache_->loadSession<Game>(slot); });
            logMessage("Found cached session to restore", LogCategory::sessionCache);
            return session.restoreSessionData;
        } catch (const std::exception& e) {
            logMessage(std::string("Error while restoring session: ") + e.what(), LogCategory::sessionCache);
            return std::nullopt;
        }
    }

    template <typename Game>
    std::optional<RestoredGameState<Game>> restoredGameState(const typename Game::SaveSlot& slot) {
        auto data = restore<Game>(slot);
        if (!data)
            return std::nullopt;
        return RestoredGameState<Game>{data->data, data->dataVersion, data->configuration, data->appVersion,
                                       data->playerSlots};
    }

    // Has the writer delete the slot's save, if there is one, after the saves asked before.
    template <typename Slot> void remove(const Slot& slot) {
        CoreDataSessionCache::writer().async([this, id = slot.stateRestorationId()] {
            try {
                sessionCache_->removeSession(id);
            } catch (const std::exception&) {
                // Removing is best effort: a save that stays can still be removed later.
            }
        });
    }

    // This service as one game's SaveService.
    template <typename Game> std::shared_ptr<SaveService<Game>> forGame() {
        struct Adapter final : SaveService<Game> {
            std::shared_ptr<CoreDataSaveService> service;
            explicit Adapter(std::shared_ptr<CoreDataSaveService> s) : service(std::move(s)) {}
            void save(const typename Game::SaveSlot& slot, const typename Game::GameCreationDataType& data,
                      const typename Game::ConfigurationType& configuration,
                      const std::vector<PlayerSlotState<Game>>& playerSlots) override {
                service->save<Game>(slot, data, configuration, playerSlots);
            }
            bool hasSession(const typename Game::SaveSlot& slot) override {
                return service->hasSession(slot);
            }
            std::optional<RestoredGameState<Game>>
            restoredGameState(const typename Game::SaveSlot& slot) override {
                return service->restoredGameState<Game>(slot);
            }
            void remove(const typename Game::SaveSlot& slot) override { service->remove(slot); }
            SaveStatus saveStatus() override { return service->saveStatus(); }
        };
        return std::make_shared<Adapter>(shared_from_this());
    }

    // The store, once every write asked so far has landed (tests, tools).
    CoreDataSessionCache& sessionCache() {
        finishPendingWrites();
        return *sessionCache_;
    }

private:
    // Runs on the writer.
    void failed(const std::exception& error) {
        lastFailure_ = failureOf(error);
        logMessage(std::string("Error while saving session ") + error.what(), LogCategory::sessionCache);
    }

    // The record written out whole, field by field: the store's debug line names what it saves.
    template <typename Game> static std::string description(const SavedSession<Game>& session) {
        const auto created = std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::duration<double>(session.created.timeIntervalSince1970())));
        return "SavedSession(id: \"" + session.id + "\", label: \"" + session.label +
               "\", created: " + host::formatSqlDate(created) +
               ", restoreSessionData: " + host::encodeJson(session.restoreSessionData) + ", version: \"" +
               session.version + "\")";
    }

    static SaveStatus failureOf(const std::exception& error) {
        const auto* database = dynamic_cast<const host::DatabaseError*>(&error);
        if (database && database->isReadOnly())
            return SaveStatus::readOnly;
        if (database && database->isDiskFull())
            return SaveStatus::diskFull;
        return SaveStatus::writeFailed;
    }

    std::shared_ptr<CoreDataSessionCache> sessionCache_;
    std::vector<std::function<void()>> willChangeObservers_;
    // Touched only on the writer.
    std::optional<SaveStatus> lastFailure_;
};

} // namespace platform
