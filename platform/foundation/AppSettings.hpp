#pragma once

#include "host/async/Executor.hpp"
#include "host/json/Base64.hpp"
#include "host/json/Date.hpp"
#include "host/storage/KeyValueStore.hpp"
#include "platform/foundation/SessionType.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace platform {

// How a settings value is kept in the user defaults. A stored value of another kind reads as
// nothing, so the key's default applies.
template <class V> struct SettingValue;

template <> struct SettingValue<bool> {
    static std::optional<bool> read(const nlohmann::json& stored) {
        return host::KeyValueStore::asBool(stored);
    }
    static nlohmann::json write(bool value) { return value; }
};

template <> struct SettingValue<std::int64_t> {
    static std::optional<std::int64_t> read(const nlohmann::json& stored) {
        return host::KeyValueStore::asInteger(stored);
    }
    static nlohmann::json write(std::int64_t value) { return value; }
};

template <> struct SettingValue<double> {
    static std::optional<double> read(const nlohmann::json& stored) {
        return host::KeyValueStore::asDouble(stored);
    }
    static nlohmann::json write(double value) { return value; }
};

template <> struct SettingValue<std::string> {
    static std::optional<std::string> read(const nlohmann::json& stored) {
        return stored.is_string() ? std::optional(stored.get<std::string>()) : std::nullopt;
    }
    static nlohmann::json write(const std::string& value) { return value; }
};

template <> struct SettingValue<host::Bytes> {
    static std::optional<host::Bytes> read(const nlohmann::json& stored) {
        return host::KeyValueStore::asData(stored);
    }
    static nlohmann::json write(const host::Bytes& value) { return host::KeyValueStore::wrapData(value); }
};

template <> struct SettingValue<host::Date> {
    static std::optional<host::Date> read(const nlohmann::json& stored) {
        return host::KeyValueStore::asDate(stored);
    }
    static nlohmann::json write(host::Date value) { return host::KeyValueStore::wrapDate(value); }
};

// A list reads only when every element converts.
template <class E> struct SettingValue<std::vector<E>> {
    static std::optional<std::vector<E>> read(const nlohmann::json& stored) {
        if (!stored.is_array()) {
            return std::nullopt;
        }
        std::vector<E> result;
        for (const auto& element : stored) {
            auto value = SettingValue<E>::read(element);
            if (!value) {
                return std::nullopt;
            }
            result.push_back(std::move(*value));
        }
        return result;
    }
    static nlohmann::json write(const std::vector<E>& values) {
        auto array = nlohmann::json::array();
        for (const auto& value : values) {
            array.push_back(SettingValue<E>::write(value));
        }
        return array;
    }
};

template <class V> inline constexpr bool isOptional = false;
template <class V> inline constexpr bool isOptional<std::optional<V>> = true;

// The type kept in the store: the value type itself, or an optional's wrapped type.
template <class V> struct StoredTypeOf { using type = V; };
template <class V> struct StoredTypeOf<std::optional<V>> { using type = V; };
template <class V> using StoredType = typename StoredTypeOf<V>::type;

// The per-device preferences and flags, each under a fixed key in the user defaults. Nothing is
// cached: every read asks the store. Each write is announced to the change observers later, on
// the main loop, never within the call. Safe from any thread.
class AppSettings {
public:
    template <class V> struct Key {
        std::string name;
        V defaultValue;
    };
    using ObserverId = std::uint64_t;

    // mainQueue: where announcements run; when null, the installed main loop at the time of the
    // write (none installed: no announcement).
    explicit AppSettings(std::shared_ptr<host::KeyValueStore> defaults, host::Executor* mainQueue = nullptr);

    // The process's settings over the standard user defaults, made on first use.
    static std::shared_ptr<AppSettings> shared();

    const std::shared_ptr<host::KeyValueStore>& defaults() const { return defaults_; }

    // The stored value when it converts to V, else the key's default. For an optional V a
    // missing or unconvertible value reads as the default (absent).
    template <class V> V value(const Key<V>& key) const {
        if (const auto stored = defaults_->object(key.name)) {
            if (auto converted = SettingValue<StoredType<V>>::read(*stored)) {
                return V(std::move(*converted));
            }
        }
        return key.defaultValue;
    }

    // Stores the value and queues one change announcement. An absent optional removes the key.
    template <class V> void set(const std::type_identity_t<V>& value, const Key<V>& key) {
        if constexpr (isOptional<V>) {
            if (value) {
                defaults_->setObject(key.name, SettingValue<StoredType<V>>::write(*value));
            } else {
                defaults_->removeObject(key.name);
            }
        } else {
            defaults_->setObject(key.name, SettingValue<V>::write(value));
        }
        announceChange();
    }

    // Reads, lets the caller change the value, and always writes it back.
    template <class V, class Change> void modify(const Key<V>& key, Change change) {
        V current = value(key);
        change(current);
        set(current, key);
    }

    // Removes the stored value without announcing a change.
    template <class V> void remove(const Key<V>& key) { defaults_->removeObject(key.name); }

    // Called on the main loop once per write.
    ObserverId addChangeObserver(std::function<void()> observer);
    void removeChangeObserver(ObserverId id);

    // The key catalogue. Keys are made on each call, so a time default is the time of the call.
    static Key<bool> firstSessionEver() { return {"firstSessionEver", true}; }
    static Key<std::optional<bool>> hasConsentedToAnalytics() {
        return {"hasConsentedToAnalytics", std::nullopt};
    }
    static Key<std::vector<std::int64_t>> telemetryUnsubmittedBatchNumbers() {
        return {"telemetryUnsubmittedBatchNumbers", {}};
    }
    static Key<std::int64_t> telemetryLastBatchNumber() { return {"telemetryLastBatchNumber", -1}; }
    static Key<std::int64_t> menuStateCount() { return {"menuStateCount", 0}; }
    static Key<bool> hasSeenWinScreen() { return {"hasSeenWinScreen", false}; }
    static Key<bool> shouldAskForGDPRAndAnalytis() { return {"shouldAskForGDPRAndAnalytis", false}; }
    static Key<host::Bytes> volumes() { return {"volumes", {}}; }
    static Key<std::vector<std::string>> shownNews() { return {"shownNews", {}}; }
    // Seconds since 1970.
    static Key<double> latestAskForAppReview() { return {"latestAskForAppReview", 0.0}; }

    // Reserved keys: no reader or writer yet; the names keep these meanings.
    static Key<bool> termsHaveBeenAccepted() { return {"termsHaveBeenAccepted", false}; }
    static Key<bool> hasFinishedOnboarding() { return {"hasFinishedOnboarding", false}; }
    static Key<bool> hasPlayedKlondike() { return {"hasPlayedKlondike", false}; }
    static Key<std::int64_t> notificationInGameFlowUserDenyCounter() {
        return {"notificationInGameFlowUserDenyCounter", 0};
    }
    static Key<host::Date> notificationInGameFlowLastPassthroughTime() {
        return {"notificationInGameFlowLastPassthroughTime", host::Date::now()};
    }
    static Key<bool> gloabalEmotesEnabled() { return {"gloabalEmotesEnabled", true}; }
    static Key<std::string> debugErrorLog() { return {"debugErrorLog", ""}; }
    static Key<std::optional<std::int64_t>> lastUsedKlondikeTheme() {
        return {"lastUsedKlondikeTheme", std::nullopt};
    }
    static Key<std::optional<std::int64_t>> lastUsedChessTheme() {
        return {"lastUsedChessTheme", std::nullopt};
    }
    static Key<std::optional<std::int64_t>> lastUsedHeartsTheme() {
        return {"lastUsedHeartsTheme", std::nullopt};
    }
    static Key<std::optional<std::int64_t>> lastUsedYachtTheme() {
        return {"lastUsedYachtTheme", std::nullopt};
    }
    static Key<std::optional<std::int64_t>> lastSeaBattleTheme() {
        return {"lastSeaBattleTheme", std::nullopt};
    }
    static Key<std::optional<std::int64_t>> lastGameTheme(SessionType game) {
        return {"lastGameTheme-" + std::to_string(rawValue(game)), std::nullopt};
    }
    static Key<std::optional<std::int64_t>> lastGameSeat(SessionType game) {
        return {"lastGameSeat-" + std::to_string(rawValue(game)), std::nullopt};
    }
    static Key<std::vector<std::string>> shownSurveys() { return {"shownSurveys", {}}; }
    static Key<std::vector<std::string>> finishedSurveys() { return {"finishedSurveys", {}}; }

private:
    void announceChange();

    std::shared_ptr<host::KeyValueStore> defaults_;
    host::Executor* mainQueue_;
    struct Observers {
        std::mutex mutex;
        ObserverId nextId = 1;
        std::map<ObserverId, std::function<void()>> callbacks;
    };
    // Shared with queued announcements, so one that runs after the settings are gone is harmless.
    std::shared_ptr<Observers> observers_ = std::make_shared<Observers>();
};

} // namespace platform
