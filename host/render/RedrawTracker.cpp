/*
 * Finds what a view must draw again by comparing records, not pixels. RedrawTracker::update turns
 * every draw item into a record: hashes of its material and skin, the textures it uses and the
 * screen rectangle it may cover. It then pairs these records with those of the call before; a
 * record without a partner on either side puts its rectangle into a Damage, which merges them into
 * a short list. The new records and look then replace the old ones, so each call is measured
 * against the previous one.
 */
#include "host/render/RedrawTracker.hpp"

#include "host/render/ClipSpaceBounds.hpp"
#include "host/render/MaterialPrograms.hpp"

#include <algorithm>
#include <cstring>
#include <limits>
#include <unordered_map>

namespace host {

namespace {

// Rasterisation rounds edges to pixel centres and linear filtering reaches half a texel past
// them; a little margin keeps every touched pixel inside.
constexpr int marginPx = 2;

// Compares control blocks, not pointers. A weak_ptr keeps its control block allocated after the
// object dies, so a new object at an old address still counts as a different one.
bool sameOwner(const auto& a, const auto& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

// FNV-1a over the bytes of plain values.
struct Hasher {
    std::uint64_t value = 14695981039346656037ull;

    void bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            value ^= p[i];
            value *= 1099511628211ull;
        }
    }
    // Takes the raw bytes, so T must hold its whole value in itself, without padding; a pointer is
    // hashed as an address, not by what it points to.
    template <typename T> void add(const T& v) { bytes(&v, sizeof v); }
    void add(const std::string& s) {
        // The length goes first so that neighbouring strings cannot run together: "ab", "c" and
        // "a", "bc" have the same letters but feed different bytes.
        add(s.size());
        bytes(s.data(), s.size());
    }
};

// The material's values into the hash and its textures into the list, kind by kind.
struct MaterialDigest {
    Hasher& hash;
    std::vector<TextureUse>& textures;

    void texture(const std::optional<MaterialTexture>& t) {
        // The flag records which slot holds a texture. Moving one texture from metallic to
        // roughness leaves the list the same, and only the flags tell the two materials apart.
        // Address and generation stay out of this hash: update compares them through the list.
        const bool present = t && t->resource;
        hash.add(present);
        if (present)
            textures.push_back(TextureUse::of(t->resource));
    }
    void color(const Color& c) { hash.add(Vec4(c.r, c.g, c.b, c.a)); }
    void base(const BaseColorParameter& p) {
        color(p.tint);
        texture(p.texture);
    }
    void scalar(const ScalarParameter& p) {
        hash.add(p.scale);
        texture(p.texture);
    }
    void emissive(const EmissiveColorParameter& p) {
        color(p.color);
        texture(p.texture);
    }
    void blending(const Blending& b) {
        hash.add(b.mode);
        hash.add(b.opacityScale);
        texture(b.opacityTexture);
    }

    // A value that is not added here can change without update noticing, so a new field that
    // affects the picture needs its line in the overload of its material kind.
    void operator()(const PhysicallyBasedMaterial& m) {
        base(m.baseColor);
        scalar(m.metallic);
        scalar(m.roughness);
        emissive(m.emissiveColor);
        hash.add(m.emissiveIntensity);
        texture(m.normal.texture);
        texture(m.ambientOcclusion.texture);
        scalar(m.clearcoat);
        scalar(m.clearcoatRoughness);
        hash.add(m.sheen.has_value());
        if (m.sheen)
            base(*m.sheen);
        scalar(m.specular);
        blending(m.blending);
        hash.add(m.opacityThreshold);
    }
    void operator()(const UnlitMaterial& m) {
        base(m.color);
        blending(m.blending);
    }
    void operator()(const SimpleMaterial& m) {
        color(m.color);
        texture(m.texture);
        hash.add(m.roughness);
        hash.add(m.isMetallic);
    }
    // Adds nothing: update hashes the variant's index beforehand, which is enough to tell this
    // kind from the others.
    void operator()(const OcclusionMaterial&) {}
    void operator()(const CustomMaterial& m) {
        hash.add(m.surfaceShader);
        hash.add(m.geometryModifier);
        hash.add(m.lightingModel);
        base(m.baseColor);
        emissive(m.emissiveColor);
        scalar(m.roughness);
        scalar(m.metallic);
        texture(m.normal.texture);
        texture(m.ambientOcclusion.texture);
        scalar(m.clearcoat);
        scalar(m.clearcoatRoughness);
        blending(m.blending);
        hash.add(m.custom.value);
        texture(m.custom.texture);
    }
};

// The pixels a box may cover seen through `clip` (projection × view × model), or the whole
// viewport when part of it lies behind the camera.
PixelRect screenRect(const BoundingBox& box, const Mat4& clip, const PixelRect& viewport) {
    const auto bounds = ndcBounds(box, clip);
    if (!bounds)
        return viewport;
    // Anything past ±1 is outside the viewport and is cut off below; the clamp keeps huge
    // coordinates, from boxes close to the camera plane, within what an int can hold.
    const Vec2 low = glm::clamp(bounds->low, Vec2(-2.0f), Vec2(2.0f));
    const Vec2 high = glm::clamp(bounds->high, Vec2(-2.0f), Vec2(2.0f));
    const auto w = static_cast<float>(viewport.width), h = static_cast<float>(viewport.height);
    // With a viewport 800 wide at x 0 and x bounds of -0.5 to 0.5, left is 200 - 2 = 198 and right
    // is 600 + 2 = 602.
    const int left = viewport.x + static_cast<int>(std::floor((low.x + 1.0f) * 0.5f * w)) - marginPx;
    const int right = viewport.x + static_cast<int>(std::ceil((high.x + 1.0f) * 0.5f * w)) + marginPx;
    // Rows run downwards; clip space's y runs upwards.
    const int top = viewport.y + static_cast<int>(std::floor((1.0f - high.y) * 0.5f * h)) - marginPx;
    const int bottom = viewport.y + static_cast<int>(std::ceil((1.0f - low.y) * 0.5f * h)) + marginPx;
    return intersection(PixelRect{left, top, right - left, bottom - top}, viewport);
}

// The box a skinned mesh's vertices stay in, in its entity's space: each vertex is a weighted
// blend of its joints' transforms of it, so it lies within the boxes the joints carry the
// bind-pose bounds to (and the origin, for weights that fall short of one). Empty when the
// mesh names joints beyond those posed.
BoundingBox skinnedBounds(const MeshResource& mesh, const std::vector<Mat4>& joints) {
    BoundingBox box;
    if (joints.empty())
        return box;
    // A single index out of range gives up the whole estimate; update answers an empty box with
    // the full viewport.
    for (const glm::u16vec4& j : mesh.data().jointIndices) {
        const auto largest = std::max({j.x, j.y, j.z, j.w});
        if (largest >= joints.size() || largest >= maxSkinJoints)
            return box;
    }
    for (const Mat4& joint : joints)
        box.add(mesh.bounds().transformed(joint));
    box.add(Vec3(0.0f));
    // Computed once before the box grows, so that both sides get the same padding.
    const Vec3 pad = box.extents() * 0.1f;
    box.add(box.min - pad);
    box.add(box.max + pad);
    return box;
}

// Whether one rectangle costs little more than two: they meet, or their union adds little.
bool worthMerging(const PixelRect& a, const PixelRect& b) {
    // The fixed allowance of 4096 pixels joins small rectangles even when far apart: two of 10x10
    // with left edges 100 apart have a union of 110x10 = 1100, under 200 * 5 / 4 + 4096 = 4346.
    const PixelRect both = unite(a, b);
    return intersects(a, b) || both.area() <= (a.area() + b.area()) * 5 / 4 + 64 * 64;
}
} // namespace

void Damage::add(const PixelRect& rect) {
    if (rect.isEmpty())
        return;
    PixelRect grown = rect;
    // Merging can make the rectangle meet others it did not: repeat until none is left.
    for (bool merged = true; merged;) {
        merged = false;
        // Every merge takes one rectangle out of the list, so the outer loop ends. The scan
        // restarts after an erase because the indices have shifted and `grown` is larger.
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            if (worthMerging(rects_[i], grown)) {
                grown = unite(rects_[i], grown);
                rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
        }
    }
    rects_.push_back(grown);
    while (rects_.size() > maxRects) {
        std::size_t bestI = 0, bestJ = 1;
        long long bestGrowth = std::numeric_limits<long long>::max();
        for (std::size_t i = 0; i < rects_.size(); ++i) {
            for (std::size_t j = i + 1; j < rects_.size(); ++j) {
                // The pixels drawn needlessly if this pair became one rectangle.
                const auto growth = static_cast<long long>(unite(rects_[i], rects_[j]).area()) -
                                    static_cast<long long>(rects_[i].area() + rects_[j].area());
                if (growth < bestGrowth) {
                    bestGrowth = growth;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        const PixelRect both = unite(rects_[bestI], rects_[bestJ]);
        // bestJ is the larger index, so erasing it first leaves bestI valid.
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestJ));
        rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(bestI));
        // Goes through add again since the union may now meet others. Seven rectangles become five
        // plus this one, so the limit holds.
        add(both);
    }
}

void Damage::add(const Damage& other) {
    for (const PixelRect& r : other.rects_)
        add(r);
}

// Rectangles outside `clip` intersect to an empty one, which add drops.
Damage Damage::within(const PixelRect& clip) const {
    Damage d;
    for (const PixelRect& r : rects_)
        d.add(intersection(r, clip));
    return d;
}

// A null texture gives an empty owner, a null address and generation 0, so two nulls compare
// equal.
TextureUse TextureUse::of(const std::shared_ptr<TextureResource>& texture) {
    return TextureUse{texture, texture.get(), texture ? texture->generation() : 0};
}

bool TextureUse::operator==(const TextureUse& other) const {
    return address == other.address && generation == other.generation && sameOwner(resource, other.resource);
}

bool ViewLook::operator==(const ViewLook& other) const {
    return viewport == other.viewport && view == other.view && projection == other.projection &&
           settings == other.settings && textures == other.textures;
}

// Material and skin are compared by hash, textures by identity and generation. `screen` and
// `animated` are left out: update looks at them separately.
bool RedrawTracker::PartRecord::drawsTheSameAs(const PartRecord& other) const {
    return hash == other.hash && meshAddress == other.meshAddress && part == other.part &&
           pass == other.pass && model == other.model && material == other.material && skin == other.skin &&
           textures == other.textures && sameOwner(mesh, other.mesh);
}

// Only the comparison state goes; itemRects, changedArea and hasAnimatedParts keep the last
// update's answers.
void RedrawTracker::forget() {
    remembered_ = false;
    parts_.clear();
}

Damage RedrawTracker::update(const ViewLook& look, const DrawList& list, bool animate,
                             const Classifier& classify) {
    const PixelRect& viewport = look.viewport;
    const Mat4 viewProjection = look.projection * look.view;
    std::vector<PartRecord> parts;
    parts.reserve(list.items.size());
    itemRects_.clear();
    itemRects_.reserve(list.items.size());
    hasAnimatedParts_ = false;
    for (const DrawItem& item : list.items) {
        PartRecord r;
        const std::shared_ptr<const MeshResource>& mesh = *item.mesh;
        r.mesh = mesh;
        r.meshAddress = mesh.get();
        // Stored as an index, which requires item.part to point into this mesh's own parts array.
        r.part = static_cast<std::size_t>(item.part - mesh->data().parts.data());
        r.pass = static_cast<int>(item.pass);
        r.model = item.model;
        Hasher materialHash;
        materialHash.add(item.material->index());
        std::visit(MaterialDigest{materialHash, r.textures}, *item.material);
        r.material = materialHash.value;
        if (item.skin >= 0) {
            Hasher skinHash;
            const auto& joints = list.skins[static_cast<std::size_t>(item.skin)];
            skinHash.bytes(joints.data(), joints.size() * sizeof(Mat4));
            r.skin = skinHash.value;
        }
        const PartBehaviour behaviour = classify(*item.material);
        r.animated = behaviour.animated;
        hasAnimatedParts_ = hasAnimatedParts_ || r.animated;
        BoundingBox bounds = mesh->bounds();
        if (item.skin >= 0)
            bounds = skinnedBounds(*mesh, list.skins[static_cast<std::size_t>(item.skin)]);
        // An empty box must stay empty here: growing it could turn "unknown" into a small box
        // around nothing.
        if (behaviour.reach > 0.0f && !bounds.isEmpty()) {
            bounds.min -= Vec3(behaviour.reach);
            bounds.max += Vec3(behaviour.reach);
        }
        const bool unbounded = behaviour.unbounded || bounds.isEmpty();
        r.screen = unbounded ? viewport : screenRect(bounds, viewProjection * item.model, viewport);
        // Built only from fields that drawsTheSameAs also compares; it narrows the search, and the
        // full comparison decides.
        Hasher h;
        h.add(r.meshAddress);
        h.add(r.part);
        h.add(r.pass);
        h.add(r.model);
        h.add(r.material);
        h.add(r.skin);
        for (const TextureUse& t : r.textures) {
            h.add(t.address);
            h.add(t.generation);
        }
        r.hash = h.value;
        itemRects_.push_back(r.screen);
        parts.push_back(std::move(r));
    }

    Damage damage;
    Damage changed;
    if (!remembered_ || !(look == look_)) {
        damage.add(viewport);
        changed.add(viewport);
    } else {
        // A multimap, because identical items drawn twice share a hash. `matched` lets each old
        // record serve once: if two equal parts become one, the second old record stays unmatched
        // and its area is redrawn.
        std::unordered_multimap<std::uint64_t, std::size_t> before;
        before.reserve(parts_.size());
        for (std::size_t i = 0; i < parts_.size(); ++i)
            before.emplace(parts_[i].hash, i);
        std::vector<bool> matched(parts_.size(), false);
        for (const PartRecord& now : parts) {
            bool found = false;
            auto [first, last] = before.equal_range(now.hash);
            for (auto it = first; it != last; ++it) {
                if (!matched[it->second] && now.drawsTheSameAs(parts_[it->second])) {
                    matched[it->second] = true;
                    found = true;
                    break;
                }
            }
            // An animated part that found its partner is drawn again but does not count towards
            // changedArea_.
            if (!found || (now.animated && animate))
                damage.add(now.screen);
            if (!found)
                changed.add(now.screen);
        }
        // Old records without a partner are parts that vanished, changed or moved. A moved part
        // thus adds two rectangles: its new place above and its old one here, where the background
        // must reappear.
        for (std::size_t i = 0; i < parts_.size(); ++i) {
            if (!matched[i]) {
                damage.add(parts_[i].screen);
                changed.add(parts_[i].screen);
            }
        }
        damage = damage.within(viewport);
    }
    changedArea_ = changed.within(viewport).area();
    remembered_ = true;
    // Stored only now, since the comparison above needed the previous look and parts.
    look_ = look;
    parts_ = std::move(parts);
    return damage;
}

} // namespace host
