#pragma once

#include "tools/assetforge/GlbScene.hpp"

#include <cairo.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tools::assetforge {

// A small deterministic random source (SplitMix64), seeded from the file's path, so that every
// run of the forge draws the same numbers on every machine.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    static Rng forPath(const std::string& path);
    std::uint64_t next();
    // Uniform in [0, 1).
    double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

// The parameters of one entry: the entry's own object in the asset list.
struct Params {
    const nlohmann::json& json;
    double number(const char* key, double fallback) const;
    int integer(const char* key, int fallback) const;
    std::string text(const char* key, const std::string& fallback) const;
    // A colour as "#RRGGBB" or "#RRGGBBAA", or a palette swatch name ("cream", "redDark").
    glm::dvec4 color(const char* key, const glm::dvec4& fallback) const;
    std::vector<double> numbers(const char* key, std::vector<double> fallback) const;
};

// A number parameter as the float that meshes are built from.
inline float floatParam(const Params& p, const char* key, double fallback) {
    return static_cast<float>(p.number(key, fallback));
}

// The one material an entry's parameters describe: its "color" (`color` where it names none),
// "materialName" ("Material") and "roughness" (`roughness`); never metallic.
GlbMaterial paramsMaterial(const Params& p, const glm::dvec4& color = {1.0, 1.0, 1.0, 1.0},
                           double roughness = 0.5);

// A scene of one mesh, its node named by the entry's "node" (`node` where it names none), in the
// entry's material.
GlbScene singleMesh(const Params& p, Geometry g, const char* node);

// A scene node with only its name: a group, a part or a locator.
inline GlbNode namedNode(std::string name) {
    GlbNode node;
    node.name = std::move(name);
    return node;
}

// Adds the locator nodes listed in `nodes` below `root` (-1: the file's top level). Each entry is
// [path, x, y, z], its path's parents listed before it ("Seat0Root", then "Seat0Root/BoardRoot"),
// optionally followed by a turn about y and then one about x, in degrees.
struct LocatorNodes {
    int first;                         // the first node added, or `root` when none is
    std::map<std::string, int> byPath; // each node by its path
};
LocatorNodes addLocatorNodes(GlbScene& scene, const nlohmann::json& nodes, int root);

// A texture drawn with Cairo into an ARGB surface of the given size.
struct Canvas {
    cairo_t* cr;
    int width;
    int height;
    const Params& params;
    Rng& rng;
};

using TextureMaker = std::function<void(Canvas&)>;
using MeshMaker = std::function<GlbScene(const Params&)>;
// A mono sound at `sampleRate`, samples in [-1, 1].
struct Sound {
    int sampleRate = 22050;
    std::vector<float> samples;
    bool compact = true; // store as IMA ADPCM (a quarter of the size); otherwise 16-bit PCM
};
using SoundMaker = std::function<Sound(const Params&, Rng&)>;

// Stand-in generators by name. Each generator file registers its makers with a static
// `Register...` object; the asset list names them in "make".
struct Generators {
    static std::map<std::string, TextureMaker>& textures();
    static std::map<std::string, MeshMaker>& meshes();
    static std::map<std::string, SoundMaker>& sounds();
};

struct RegisterTexture {
    RegisterTexture(const std::string& name, TextureMaker maker) {
        Generators::textures()[name] = std::move(maker);
    }
};
struct RegisterMesh {
    RegisterMesh(const std::string& name, MeshMaker maker) { Generators::meshes()[name] = std::move(maker); }
};
struct RegisterSound {
    RegisterSound(const std::string& name, SoundMaker maker) {
        Generators::sounds()[name] = std::move(maker);
    }
};

// Cairo helpers shared by texture makers.
void setColor(cairo_t* cr, const glm::dvec4& color);
void roundedRectangle(cairo_t* cr, double x, double y, double w, double h, double r);

} // namespace tools::assetforge
