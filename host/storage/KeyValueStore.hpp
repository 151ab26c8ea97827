#pragma once

#include "host/json/Base64.hpp"
#include "host/json/Date.hpp"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace host {

// A small persistent map from text keys to values, kept in one JSON object file.
// Values are JSON: truth values, numbers, texts, arrays and objects as they are; byte buffers
// as {"$data": "<Base64>"} and dates as {"$date": <seconds since 2001-01-01>}.
// Typed reads convert the way settings expect: a stored number reads as a truth value, an
// integer (when it is whole and in range) or a double; any other kind reads as nothing.
// Every change rewrites the file atomically. A missing file starts empty. A damaged one (not a
// JSON object, or nested deeper than the coding layer's limit) is logged, kept aside as
// "<name>.<reason>-<time>" and the store starts empty. One that cannot be read at all (no
// permission, a folder in its place) is logged and left alone: the store runs on defaults in
// memory and never writes over it. Unfinished writes of earlier runs are removed at start.
// Safe from any thread.
class KeyValueStore {
public:
    explicit KeyValueStore(std::filesystem::path file);
    virtual ~KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    const std::filesystem::path& file() const { return file_; }

    // The stored JSON value, as written (byte buffers and dates in their wrapped form).
    std::optional<nlohmann::json> object(const std::string& key) const;
    void setObject(const std::string& key, nlohmann::json value);
    void removeObject(const std::string& key);
    bool contains(const std::string& key) const;
    std::vector<std::string> keys() const;

    std::optional<bool> boolValue(const std::string& key) const;
    std::optional<std::int64_t> integerValue(const std::string& key) const;
    std::optional<double> doubleValue(const std::string& key) const;
    std::optional<std::string> stringValue(const std::string& key) const;
    std::optional<Bytes> dataValue(const std::string& key) const;
    std::optional<Date> dateValue(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInteger(const std::string& key, std::int64_t value);
    void setDouble(const std::string& key, double value);
    void setString(const std::string& key, std::string value);
    void setData(const std::string& key, const Bytes& value);
    void setDate(const std::string& key, Date value);

    // Conversions of one stored value, shared by the typed reads and by callers that read lists.
    static std::optional<bool> asBool(const nlohmann::json& value);
    static std::optional<std::int64_t> asInteger(const nlohmann::json& value);
    static std::optional<double> asDouble(const nlohmann::json& value);
    static std::optional<Bytes> asData(const nlohmann::json& value);
    static std::optional<Date> asDate(const nlohmann::json& value);
    static nlohmann::json wrapData(const Bytes& value);
    static nlohmann::json wrapDate(Date value);

protected:
    // Reads the file again (another process changed it); returns the keys whose values differ.
    std::vector<std::string> reload();

private:
    struct Loaded {
        nlohmann::json values;
        bool readable = true; // false: the file is there but could not be read, or kept aside
    };
    static Loaded load(const std::filesystem::path& file);
    void persistLocked() const;

    std::filesystem::path file_;
    mutable std::mutex mutex_;
    nlohmann::json values_;
    bool writable_ = true;
};

} // namespace host
