#pragma once

#include "platform/widgets3d/QFLabelStyle.hpp"

#include "host/scene/ModelEntity.hpp"

#include <cstddef>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// The process-wide cache of rendered text planes, keyed by the resolved texts and styles of the
// runs (so a change of language never shows an old texture). Bounded by texture bytes: the
// least recently used planes go first. A plane whose texture could not be made is cached like
// a rendered one, so later labels of that text show it too. Every reader gets its own clone,
// sharing mesh, material and texture. Paused with the asset loaders (the application in the
// background): texts not cached yet wait and are made on resume. Main loop only.
class QFTextCache {
public:
    struct Key {
        std::vector<std::pair<std::string, QFLabelStyle>> runs;
        // The width the lines wrap at, in points; none: one line per paragraph. The same text
        // wrapped at another width is another picture.
        std::optional<double> wrapWidthPoints;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        std::shared_ptr<host::ModelEntity> modelEntity;
        float width = 0;
        float height = 0;
    };

    static QFTextCache& shared();
    explicit QFTextCache(std::size_t byteLimit = 64u << 20) : byteLimit_(byteLimit) {}

    // A clone of the cached plane, or nothing.
    std::optional<Entry> lookup(const Key& key);
    void store(const Key& key, const Entry& entry, std::size_t bytes);
    void clear();
    // Drops the planes no label shows any more (a table that was left), however recently
    // used; returns how many went.
    std::size_t dropUnshown();

    std::size_t entryCount() const { return index_.size(); }
    std::size_t byteCount() const { return bytes_; }
    std::size_t byteLimit() const { return byteLimit_; }
    void setByteLimit(std::size_t limit);

    // While paused, a text that is not cached waits: `whenResumed` keeps what makes it and runs
    // it, in order, on resume.
    void pause() { paused_ = true; }
    void resume();
    bool isPaused() const { return paused_; }
    void whenResumed(std::function<void()> make) { waiting_.push_back(std::move(make)); }

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const noexcept;
    };
    struct Slot {
        Key key;
        Entry entry;
        std::size_t bytes;
    };
    void evict();

    std::size_t byteLimit_;
    std::size_t bytes_ = 0;
    bool paused_ = false;
    std::vector<std::function<void()>> waiting_;
    std::list<Slot> order_; // most recently used first
    std::unordered_map<Key, std::list<Slot>::iterator, KeyHash> index_;
};

} // namespace platform
