#include "platform/widgets3d/QFTextCache.hpp"

#include <functional>

namespace platform {

QFTextCache& QFTextCache::shared() {
    static QFTextCache cache;
    return cache;
}

std::size_t QFTextCache::KeyHash::operator()(const Key& key) const noexcept {
    std::size_t h = 0;
    for (const auto& [text, style] : key.runs) {
        h ^= std::hash<std::string>{}(text) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        h ^= std::hash<QFLabelStyle>{}(style) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    }
    return h;
}

std::optional<QFTextCache::Entry> QFTextCache::lookup(const Key& key) {
    auto found = index_.find(key);
    if (found == index_.end()) return std::nullopt;
    order_.splice(order_.begin(), order_, found->second);
    const auto& entry = found->second->entry;
    auto clone = std::static_pointer_cast<host::ModelEntity>(entry.modelEntity->clone(true));
    return Entry{clone, entry.width, entry.height};
}

void QFTextCache::store(const Key& key, const Entry& entry, std::size_t bytes) {
    if (auto found = index_.find(key); found != index_.end()) {
        bytes_ -= found->second->bytes;
        order_.erase(found->second);
        index_.erase(found);
    }
    // The cache keeps its own copy so that no scene ever holds the cached entity itself.
    Entry own{std::static_pointer_cast<host::ModelEntity>(entry.modelEntity->clone(true)), entry.width, entry.height};
    order_.push_front(Slot{key, own, bytes});
    index_.emplace(key, order_.begin());
    bytes_ += bytes;
    evict();
}

void QFTextCache::clear() {
    order_.clear();
    index_.clear();
    bytes_ = 0;
}

void QFTextCache::setByteLimit(std::size_t limit) {
    byteLimit_ = limit;
    evict();
}

void QFTextCache::evict() {
    while (bytes_ > byteLimit_ && !order_.empty()) {
        auto& last = order_.back();
        bytes_ -= last.bytes;
        index_.erase(last.key);
        order_.pop_back();
    }
}

} // namespace platform
