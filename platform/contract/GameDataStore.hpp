#pragma once

#include "host/json/Json.hpp"
#include "host/storage/CloudKeyValueStore.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// Where a game's small record is kept: three callbacks over text keys and bytes.
// None of them reports errors.
struct GamePersistance {
    std::function<void(const std::string& key, const host::Bytes& data)> save;
    std::function<std::optional<host::Bytes>(const std::string& key)> load;
    std::function<void(const std::string& key)> clear;

    // The user's cloud key-value store (the process's shared one unless one is given).
    static GamePersistance cloudKeyValueStore(std::shared_ptr<host::CloudKeyValueStore> store = nullptr);
    // Keeps nothing: multiplayer matches neither read nor change the record.
    static GamePersistance keepingNothing();
};

// Merges a newer JSON object into an older one: members only the older has survive,
// nested objects merge member by member, everything else takes the newer value.
host::CodingValue mergeDictionaries(const host::CodingValue& newer, const host::CodingValue& older);
// The new value's JSON merged into the stored bytes, or nothing when either is not a JSON object.
std::optional<host::Bytes> mergeJson(const host::CodingValue& newValue, const host::Bytes& stored);

// A game's record kept across launches as JSON under the game's persistedDataKey, saved by
// merging into what is stored so that members another version writes are kept.
template <typename Game> class GameDataStore {
public:
    using PersistedData = typename Game::PersistedData;

    explicit GameDataStore(GamePersistance persistance) : persistance_(std::move(persistance)) {}

    void save(const PersistedData& value) const {
        const std::string key = Game::metaData().persistedDataKey;
        try {
            const host::CodingValue tree = host::encodeToValue(value);
            if (auto stored = persistance_.load(key)) {
                if (auto merged = mergeJson(tree, *stored)) {
                    persistance_.save(key, *merged);
                    return;
                }
            }
            const std::string json = host::writeJson(tree);
            persistance_.save(key, host::Bytes(json.begin(), json.end()));
        } catch (const std::exception&) {
            // A record that cannot be encoded is not saved.
        }
    }

    std::optional<PersistedData> load() const {
        auto bytes = persistance_.load(Game::metaData().persistedDataKey);
        if (!bytes)
            return std::nullopt;
        try {
            return host::decodeJson<PersistedData>(
                std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }

    void clear() const { persistance_.clear(Game::metaData().persistedDataKey); }

private:
    GamePersistance persistance_;
};

} // namespace platform
