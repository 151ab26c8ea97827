#include "platform/widgets3d/QFTextCache.hpp"

#include <functional>

namespace platform {
namespace {

// The texture a text plane shows its text with.
std::shared_ptr<host::TextureResource> textTexture(const host::Material& material) {
    return std::visit(
        [](const auto& m) -> std::shared_ptr<host::TextureResource> {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, host::UnlitMaterial>) {
                return m.color.texture ? m.color.texture->resource : nullptr;
            } else if constexpr (std::is_same_v<M, host::PhysicallyBasedMaterial> ||
                                 std::is_same_v<M, host::CustomMaterial>) {
                return m.baseColor.texture ? m.baseColor.texture->resource : nullptr;
            } else {
                return nullptr;
            }
        },
        material);
}

// How many of the material's slots hold `texture`: plain text shines with it as well.
long slotsHolding(const host::Material& material, const std::shared_ptr<host::TextureResource>& texture) {
    long slots = 1;
    if (const auto* pbr = std::get_if<host::PhysicallyBasedMaterial>(&material))
        slots += pbr->emissiveColor.texture && pbr->emissiveColor.texture->resource == texture;
    return slots;
}

// Whether anything besides the cache's own plane holds the plane's text texture. A plane
// without one counts as shown, so that it is never dropped by mistake.
bool textureShown(const host::ModelEntity& plane) {
    const host::ModelComponent* model = plane.model();
    if (model == nullptr)
        return true;
    bool any = false;
    for (const host::Material& material : model->materials) {
        if (auto texture = textTexture(material)) {
            any = true;
            // The holders here: the cache's plane (each slot of it) and the local copy.
            if (texture.use_count() > slotsHolding(material, texture) + 1)
                return true;
        }
    }
    return !any;
}

} // namespace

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
    if (key.wrapWidthPoints)
        h ^= std::hash<double>{}(*key.wrapWidthPoints) + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
    return h;
}

std::optional<QFTextCache::Entry> QFTextCache::lookup(const Key& key) {
    auto found = index_.find(key);
    if (found == index_.end())
        return std::nullopt;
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
    Entry own{std::static_pointer_cast<host::ModelEntity>(entry.modelEntity->clone(true)), entry.width,
              entry.height};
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

std::size_t QFTextCache::dropUnshown() {
    std::size_t dropped = 0;
    for (auto slot = order_.begin(); slot != order_.end();) {
        // Every label showing a plane holds a clone sharing its text texture; the cache's own
        // copy is the only holder of an unshown one.
        if (textureShown(*slot->entry.modelEntity)) {
            ++slot;
            continue;
        }
        bytes_ -= slot->bytes;
        index_.erase(slot->key);
        slot = order_.erase(slot);
        ++dropped;
    }
    return dropped;
}

void QFTextCache::resume() {
    if (!paused_)
        return;
    paused_ = false;
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& make : waiting)
        make();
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
