#pragma once

#include "host/json/Json.hpp"
#include "host/storage/CloudKeyValueStore.hpp"
#include "platform/contract/GamePersistance.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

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
