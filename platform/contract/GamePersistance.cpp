/*
 * Supplies a persistence that keeps nothing and the JSON merge used when a record is saved.
 * mergeJson parses both sides and passes two objects to mergeDictionaries, which recurses where
 * both hold an object under one key.
 */
#include "platform/contract/GamePersistance.hpp"

namespace platform {

GamePersistance GamePersistance::keepingNothing() {
    return {[](const std::string&, const host::Bytes&) {},
            [](const std::string&) { return std::optional<host::Bytes>(); },
            [](const std::string&) {
            }};
}

// Newer values win and members only in older survive: {"a":{"x":1}} over {"a":{"x":0,"y":2},"b":3}
// gives {"a":{"x":1,"y":2},"b":3}.
host::CodingValue mergeDictionaries(const host::CodingValue& newer, const host::CodingValue& older) {
    host::CodingValue result = host::CodingValue::object();
    auto mergeKey = [&](const std::string& key) {
        const host::CodingValue* o = older.find(key);
        const host::CodingValue* n = newer.find(key);
        if (o)
            result.set(key, *o);
        if (n)
            result.set(key, *n);
        // Arrays and mismatched kinds are not combined; the newer value replaces the older one
        // whole.
        if (o && n && o->kind() == host::CodingValue::Kind::object &&
            n->kind() == host::CodingValue::Kind::object) {
            result.set(key, mergeDictionaries(*n, *o));
        }
    };
    for (std::size_t i = 0; i < newer.size(); ++i)
        mergeKey(newer.keyAt(i));
    for (std::size_t i = 0; i < older.size(); ++i)
        mergeKey(older.keyAt(i));
    return result;
}

std::optional<host::Bytes> mergeJson(const host::CodingValue& newValue, const host::Bytes& stored) {
    try {
        // Round-trip the new value through JSON so that both sides have JSON's kinds.
        const host::CodingValue newer = host::readJson(host::writeJson(newValue));
        const host::CodingValue older =
            host::readJson(std::string_view(reinterpret_cast<const char*>(stored.data()), stored.size()));
        // Only objects have members to merge; on nullopt, GameDataStore::save writes the new value
        // alone over what was stored.
        if (newer.kind() != host::CodingValue::Kind::object ||
            older.kind() != host::CodingValue::Kind::object) {
            return std::nullopt;
        }
        const std::string json = host::writeJson(mergeDictionaries(newer, older));
        return host::Bytes(json.begin(), json.end());
    } catch (const std::exception&) {
        // Stored bytes that fail to parse are likewise replaced by the new value.
        return std::nullopt;
    }
}

} // namespace platform
