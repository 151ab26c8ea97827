/*
 * Supplies what the individual makers share: repeatable random numbers, typed reading of an
 * entry's JSON, the registries of makers, and helpers for scenes and Cairo paths. The parameter
 * readers fall back to a default when a key is absent or has the wrong type, while a colour text
 * that cannot be resolved is an error. Makers enter the registries during static initialisation
 * and are looked up by name later.
 */
#include "tools/assetforge/Generators.hpp"

#include "uicomponents/Color.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace tools::assetforge {

Rng Rng::forPath(const std::string& path) {
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a
    // Reading the bytes as unsigned keeps characters above 127 from being sign-extended into the
    // upper bits of the hash.
    for (unsigned char c : path)
        hash = (hash ^ c) * 1099511628211ull;
    return Rng(hash);
}

std::uint64_t Rng::next() {
    // The state only moves on by a fixed odd step and the lines below mix a copy of it, so the
    // sequence depends on the seed alone. Overflow wraps, as unsigned arithmetic defines.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

double Params::number(const char* key, double fallback) const {
    // The key must be checked first, because operator[] on a const JSON object requires it to
    // exist.
    return json.contains(key) && json[key].is_number() ? json[key].get<double>() : fallback;
}

int Params::integer(const char* key, int fallback) const {
    // A fractional number is accepted and cut towards zero: 2.7 gives 2.
    return json.contains(key) && json[key].is_number() ? json[key].get<int>() : fallback;
}

std::string Params::text(const char* key, const std::string& fallback) const {
    return json.contains(key) && json[key].is_string() ? json[key].get<std::string>() : fallback;
}

std::vector<double> Params::numbers(const char* key, std::vector<double> fallback) const {
    if (!json.contains(key) || !json[key].is_array())
        return fallback;
    std::vector<double> out;
    // An element that is not a number makes the JSON library throw; only a missing key or a
    // non-array gives the fallback.
    for (const auto& v : json[key])
        out.push_back(v.get<double>());
    return out;
}

GlbMaterial paramsMaterial(const Params& p, const glm::dvec4& color, double roughness) {
    return {p.text("materialName", "Material"), glm::vec4(p.color("color", color)), 0.0f,
            floatParam(p, "roughness", roughness)};
}

GlbScene singleMesh(const Params& p, Geometry g, const char* node) {
    return GlbScene::single(p.text("node", node), std::move(g), paramsMaterial(p));
}

namespace {

std::optional<glm::dvec4> swatch(const std::string& name) {
    using S = ui::Color::QFSwatches;
    // The table stores functions, so a colour is computed only for the name that is asked for.
    // Names are case-sensitive.
    static const std::map<std::string, ui::Color (*)()> swatches = {
        {"cream", S::cream},
        {"paleYellow", S::paleYellow},
        {"darkBrown", S::darkBrown},
        {"graphite", S::graphite},
        {"slate", S::slate},
        {"offWhite", S::offWhite},
        {"gold", S::gold},
        {"darkGold", S::darkGold},
        {"wheat", S::wheat},
        {"apricot", S::apricot},
        {"orange", S::orange},
        {"ivory", S::ivory},
        {"blueDark", S::blueDark},
        {"blueLight", S::blueLight},
        {"tealDark", S::tealDark},
        {"tealLight", S::tealLight},
        {"greenDark", S::greenDark},
        {"greenLight", S::greenLight},
        {"pinkDark", S::pinkDark},
        {"pinkLight", S::pinkLight},
        {"purpleDark", S::purpleDark},
        {"purpleLight", S::purpleLight},
        {"redDark", S::redDark},
        {"redLight", S::redLight},
        {"yellowDark", S::yellowDark},
        {"yellowLight", S::yellowLight},
        {"espresso", S::espresso},
        {"charcoal", S::charcoal},
        {"taupe", S::taupe},
        {"lightTaupe", S::lightTaupe},
        {"steelBlue", S::steelBlue},
        {"steelBlueLight", S::steelBlueLight},
        {"gray49", S::gray49},
        {"gray71", S::gray71},
        {"tan", S::tan},
        {"olive", S::olive},
        {"white", S::white},
        {"brightRed", S::brightRed},
        {"nearBlack", S::nearBlack},
        {"mustard", S::mustard},
        {"sand", S::sand},
        {"lightGray", S::lightGray},
        {"silver", S::silver},
        {"midnight", S::midnight},
        {"lightWheat", S::lightWheat},
        {"black", S::black},
        {"salmon", S::salmon},
        {"lavenderGray", S::lavenderGray},
    };
    auto it = swatches.find(name);
    if (it == swatches.end())
        return std::nullopt;
    const auto c = it->second().components();
    return glm::dvec4(c.r, c.g, c.b, c.a);
}

} // namespace

glm::dvec4 Params::color(const char* key, const glm::dvec4& fallback) const {
    if (!json.contains(key) || !json[key].is_string())
        return fallback;
    const auto text = json[key].get<std::string>();
    // Counting the '#', seven characters mean RGB and nine mean RGBA: "#FF8000" gives 1.0, 128/255
    // (about 0.502), 0.0 and alpha 1.0. A short form such as "#FFF" is looked up as a swatch name
    // and ends in the exception below.
    if (!text.empty() && text[0] == '#' && (text.size() == 7 || text.size() == 9)) {
        const auto channel = [&](std::size_t i) {
            return std::stoi(text.substr(i, 2), nullptr, 16) / 255.0;
        };
        return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0};
    }
    if (auto c = swatch(text))
        return *c;
    throw std::runtime_error("unknown colour " + text);
}

std::map<std::string, TextureMaker>& Generators::textures() {
    // Registration objects in other source files run in no fixed order before main. A
    // function-local static makes sure that the map exists when the first of them adds its maker;
    // the same holds for the two registries below.
    static std::map<std::string, TextureMaker> makers;
    return makers;
}
std::map<std::string, MeshMaker>& Generators::meshes() {
    static std::map<std::string, MeshMaker> makers;
    return makers;
}
std::map<std::string, SoundMaker>& Generators::sounds() {
    static std::map<std::string, SoundMaker> makers;
    return makers;
}

void setColor(cairo_t* cr, const glm::dvec4& c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

LocatorNodes addLocatorNodes(GlbScene& scene, const nlohmann::json& nodes, int root) {
    LocatorNodes added{root, {}};
    // These names refer to the members of `added`, so assigning to `first` changes the returned
    // struct.
    auto& [first, byPath] = added;
    for (const auto& entry : nodes) {
        const std::string path = entry.at(0).get<std::string>();
        const auto slash = path.rfind('/');
        // The node carries only the last part of its path: "Seat0Root/BoardRoot" adds a node
        // "BoardRoot" below the one stored as "Seat0Root".
        GlbNode node = namedNode(slash == std::string::npos ? path : path.substr(slash + 1));
        node.translation =
            glm::vec3(entry.at(1).get<float>(), entry.at(2).get<float>(), entry.at(3).get<float>());
        const float yaw = entry.size() > 4 ? entry.at(4).get<float>() : 0.0f,
                    pitch = entry.size() > 5 ? entry.at(5).get<float>() : 0.0f;
        // The right-hand factor acts first, so the node is tilted about x and then turned about y;
        // swapping the factors would give another direction.
        node.rotation = glm::angleAxis(glm::radians(yaw), glm::vec3(0.0f, 1.0f, 0.0f)) *
                        glm::angleAxis(glm::radians(pitch), glm::vec3(1.0f, 0.0f, 0.0f));
        // A parent that was not listed earlier makes at() throw.
        const int parent = slash == std::string::npos ? root : byPath.at(path.substr(0, slash));
        byPath[path] = scene.addNode(node, parent);
        // `first` equals `root` until the first node is added, and later nodes leave it alone.
        if (first == root)
            first = byPath[path];
    }
    return added;
}

void roundedRectangle(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so that the corners cannot overlap: a 10 x 4
    // rectangle with radius 5 gets 2.
    r = std::min({r, w / 2, h / 2});
    // Starts a fresh sub-path; otherwise Cairo would draw a line from the current point to the
    // first arc. The arcs are joined by straight edges automatically, and filling or stroking is
    // left to the caller.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

} // namespace tools::assetforge
