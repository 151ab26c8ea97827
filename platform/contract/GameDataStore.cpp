/*
 * Binds a game record's save, load and clear to one cloud key-value store, the standard one when
 * null is passed.
 */
#include "platform/contract/GameDataStore.hpp"

namespace platform {

GamePersistance GamePersistance::cloudKeyValueStore(std::shared_ptr<host::CloudKeyValueStore> store) {
    if (!store)
        store = host::CloudKeyValueStore::standard();
    // Each closure shares ownership, keeping the store alive.
    return {
        [store](const std::string& key, const host::Bytes& data) { store->setData(key, data); },
        [store](const std::string& key) { return store->dataValue(key); },
        [store](const std::string& key) { store->removeObject(key); },
    };
}

} // namespace platform
