/*
 * Holds a JSON object in memory and mirrors it to one file. load() answers with both the values
 * and whether the file may be replaced later, and that flag decides if persistLocked() writes at
 * all. Typed setters go through setObject(), which compares, stores and persists under one mutex;
 * typed getters take a copy through object() and convert it after the lock is released. A derived
 * class calls reload() to take over the file's present content and learn which keys differ.
 */
#include "host/storage/KeyValueStore.hpp"

#include "host/log/Log.hpp"
#include "host/json/Json.hpp"
#include "host/storage/AtomicFile.hpp"
#include "host/storage/FileAside.hpp"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace host {
namespace {

const Logger& storageLog() {
    static const Logger logger("com.playden.host", "storage");
    return logger;
}

} // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    if (const int removed = removeStaleTemporaryFiles(file_); removed > 0)
        storageLog().info("removed " + std::to_string(removed) + " unfinished write(s) of " + file_.string());
    auto loaded = load(file_);
    values_ = std::move(loaded.values);
    // When false, changes live in memory only, until a later reload() manages to read the file.
    writable_ = loaded.readable;
}

// Works on no member, so it needs no lock. A result that is not readable always carries an empty
// object, which the constructor uses as its defaults and reload() discards.
KeyValueStore::Loaded KeyValueStore::load(const std::filesystem::path& file) {
    const auto unreadable = [&](const std::string& why) {
        storageLog().error("cannot read " + file.string() + " (" + why +
                           "); running with defaults, and the file is left as it is");
        return Loaded{nlohmann::json::object(), false};
    };
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // A missing file counts as readable, so the first change may create it. This test comes before
    // the one on the error because status() may report an error for a missing path as well.
    if (status.type() == std::filesystem::file_type::not_found)
        return {nlohmann::json::object(), true};
    if (error)
        return unreadable(error.message());
    // Checked before the open, since opening a named pipe for reading could block until a writer
    // appears.
    if (status.type() != std::filesystem::file_type::regular)
        return unreadable("not a regular file");
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return unreadable(std::strerror(errno));
    std::string text;
    char buffer[65536];
    for (;;) {
        // One read may return less than the buffer holds, so only 0 means the end of the file. A
        // read interrupted by a signal is simply tried again.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            // The message is taken before close(), which may itself change errno.
            const std::string why = std::strerror(errno);
            ::close(fd);
            return unreadable(why);
        }
        if (n == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // Nesting beyond the coding layer's limit would overflow the stack when a value is copied
    // or written back: such a file is damaged, like one that does not parse.
    std::string reason;
    // The depth is tested on the raw text, before a nested value is built from it.
    if (isJsonNestedDeeperThan(text)) {
        reason = "too-deep";
    } else {
        // With exceptions turned off, a syntax error comes back as a discarded value. A valid text
        // of another kind, such as [1, 2], is no use as a key map and is also treated as corrupt.
        auto parsed = nlohmann::json::parse(text, nullptr, false);
        if (!parsed.is_discarded() && parsed.is_object())
            return {std::move(parsed), true};
        reason = "corrupt";
    }
    const auto aside = moveFileAside(file, reason);
    if (aside.empty()) {
        storageLog().error("the file " + file.string() + " is not a usable JSON object (" + reason +
                           ") and could not be kept aside; running with defaults, the file is left as it is");
        // The damaged file still sits under its name, so writing is barred; otherwise the next
        // change would replace the only copy.
        return {nlohmann::json::object(), false};
    }
    storageLog().error("the file " + file.string() + " is not a usable JSON object (" + reason +
                       "); kept aside as " + aside.string() + ", starting empty");
    // The name is free again, so the store may write a new file there.
    return {nlohmann::json::object(), true};
}

// The caller holds mutex_, so the values cannot change while they are turned into text, and writes
// from several threads reach the file in the order of their changes.
void KeyValueStore::persistLocked() const {
    // A file that could not be read is the user's: it is never overwritten.
    if (!writable_)
        return;
    // Invalid UTF-8 in a text is replaced rather than failing the whole write.
    writeFileAtomically(file_, values_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

std::vector<std::string> KeyValueStore::reload() {
    auto loaded = load(file_);
    std::lock_guard lock(mutex_);
    if (!loaded.readable)
        return {}; // keep what this run knows
    auto& fresh = loaded.values;
    std::vector<std::string> changed;
    // The first pass finds new and altered keys, the second those that are gone. Going from
    // {"a":1,"b":2} to {"b":3,"c":4} reports b and c, then a. If load() kept a damaged file aside,
    // the fresh object is empty and each key held so far is reported.
    for (const auto& [key, value] : fresh.items()) {
        if (!values_.contains(key) || values_[key] != value) {
            changed.push_back(key);
        }
    }
    for (const auto& [key, value] : values_.items()) {
        if (!fresh.contains(key)) {
            changed.push_back(key);
        }
    }
    values_ = std::move(fresh);
    // The file has now been read or moved away, so a bar on writing from an earlier failed load is
    // lifted.
    writable_ = true;
    return changed;
}

// Returns a copy made under the lock, so a caller's value stays unchanged when another thread sets
// the key.
std::optional<nlohmann::json> KeyValueStore::object(const std::string& key) const {
    std::lock_guard lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    return *found;
}

void KeyValueStore::setObject(const std::string& key, nlohmann::json value) {
    std::lock_guard lock(mutex_);
    // A key set to the value it holds changes nothing: no write, and no wait for the disk (the
    // start-up sets some keys to what they hold, on the main loop).
    if (const auto found = values_.find(key); found != values_.end() && *found == value)
        return;
    values_[key] = std::move(value);
    persistLocked();
}

void KeyValueStore::removeObject(const std::string& key) {
    std::lock_guard lock(mutex_);
    // erase() answers how many entries went; for an absent key that is 0, and the file is not
    // rewritten.
    if (values_.erase(key) > 0) {
        persistLocked();
    }
}

bool KeyValueStore::contains(const std::string& key) const {
    std::lock_guard lock(mutex_);
    return values_.contains(key);
}

std::vector<std::string> KeyValueStore::keys() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> result;
    for (const auto& [key, value] : values_.items()) {
        result.push_back(key);
    }
    return result;
}

// Any number but zero is true, so 0.5 reads as true. Texts do not convert, not even "true".
std::optional<bool> KeyValueStore::asBool(const nlohmann::json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value.is_number()) {
        return value.get<double>() != 0.0;
    }
    return std::nullopt;
}

std::optional<std::int64_t> KeyValueStore::asInteger(const nlohmann::json& value) {
    if (value.is_boolean()) {
        return value.get<bool>() ? 1 : 0;
    }
    if (value.is_number_integer()) {
        // The parser keeps non-negative integers as unsigned, so 9223372036854775808 arrives here
        // intact; without this test it would turn negative in the signed conversion.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
            return std::nullopt;
        }
        return value.get<std::int64_t>();
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // Only whole numbers inside the signed range convert; 2^63 itself is out of range.
        if (std::isfinite(number) && std::trunc(number) == number && number >= -9223372036854775808.0 &&
            number < 9223372036854775808.0) {
            return static_cast<std::int64_t>(number);
        }
    }
    return std::nullopt;
}

// Integers beyond 2^53 may be rounded, as a double cannot hold each of them exactly.
std::optional<double> KeyValueStore::asDouble(const nlohmann::json& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? 1.0 : 0.0;
    }
    return std::nullopt;
}

std::optional<Bytes> KeyValueStore::asData(const nlohmann::json& value) {
    // The single key is part of the form: an object with "$data" and a second key is ordinary
    // content. contains() must come before the lookup, since indexing a constant object with an
    // absent key is undefined. As an example, {"$data":"AQI="} holds the bytes 1 and 2.
    if (!value.is_object() || value.size() != 1 || !value.contains("$data") || !value["$data"].is_string()) {
        return std::nullopt;
    }
    return base64Decode(value["$data"].get<std::string>());
}

std::optional<Date> KeyValueStore::asDate(const nlohmann::json& value) {
    if (!value.is_object() || value.size() != 1 || !value.contains("$date") || !value["$date"].is_number()) {
        return std::nullopt;
    }
    return Date{value["$date"].get<double>()};
}

nlohmann::json KeyValueStore::wrapData(const Bytes& value) {
    // A pair that starts with a text makes the library build an object with one key rather than an
    // array.
    return nlohmann::json{{"$data", base64Encode(value)}};
}

nlohmann::json KeyValueStore::wrapDate(Date value) {
    return nlohmann::json{{"$date", value.timeIntervalSinceReferenceDate}};
}

// As in the other typed reads, an absent key and a value of the wrong kind give the same empty
// answer; contains() tells them apart.
std::optional<bool> KeyValueStore::boolValue(const std::string& key) const {
    const auto value = object(key);
    return value ? asBool(*value) : std::nullopt;
}

std::optional<std::int64_t> KeyValueStore::integerValue(const std::string& key) const {
    const auto value = object(key);
    return value ? asInteger(*value) : std::nullopt;
}

std::optional<double> KeyValueStore::doubleValue(const std::string& key) const {
    const auto value = object(key);
    return value ? asDouble(*value) : std::nullopt;
}

std::optional<std::string> KeyValueStore::stringValue(const std::string& key) const {
    const auto value = object(key);
    // Only a text is accepted here: a stored 5 does not read as "5".
    if (value && value->is_string()) {
        return value->get<std::string>();
    }
    return std::nullopt;
}

std::optional<Bytes> KeyValueStore::dataValue(const std::string& key) const {
    const auto value = object(key);
    return value ? asData(*value) : std::nullopt;
}

std::optional<Date> KeyValueStore::dateValue(const std::string& key) const {
    const auto value = object(key);
    return value ? asDate(*value) : std::nullopt;
}

void KeyValueStore::setBool(const std::string& key, bool value) {
    setObject(key, value);
}

void KeyValueStore::setInteger(const std::string& key, std::int64_t value) {
    setObject(key, value);
}

void KeyValueStore::setDouble(const std::string& key, double value) {
    // JSON has no infinities or NaN: such a value would not survive a reload, so it is refused.
    if (!std::isfinite(value)) {
        storageLog().error("refusing to store a non-finite number under " + key);
        return;
    }
    setObject(key, value);
}

void KeyValueStore::setString(const std::string& key, std::string value) {
    setObject(key, std::move(value));
}

void KeyValueStore::setData(const std::string& key, const Bytes& value) {
    setObject(key, wrapData(value));
}

void KeyValueStore::setDate(const std::string& key, Date value) {
    setObject(key, wrapDate(value));
}

} // namespace host
