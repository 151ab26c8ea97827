// Reads the sea battle's asset list with the forge's naming rules: a material is named
// "<key>/<key><own name>" and a model "<key>/<key><variant><mesh letters>Model", where the key
// is the folder without its slashes and the variant is a lone material's own name without
// "_Material".
#include "games/seabattle/assets/tests/SeaBattleCatalogueSource.hpp"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace seabattle::catalogue_source {

namespace {

using nlohmann::json;

// The slashes go and the rest is joined as it stands: "Ships/Carrier" gives "ShipsCarrier".
std::string folderKey(const std::string& folder) {
    std::string key;
    for (char c : folder)
        if (c != '/')
            key += c;
    return key;
}

// A bare name belongs to the folder at hand, while one slash anywhere makes the reference a full
// path. In folder "Ships", "Hull" becomes "Ships/Hull" and "Shared/Hull" stays unchanged.
std::string resolve(const std::string& folder, const std::string& reference) {
    return reference.find('/') == std::string::npos ? folder + "/" + reference : reference;
}

std::string materialName(const std::string& folder, const std::string& own) {
    const auto key = folderKey(folder);
    return key + "/" + key + own;
}

// Undoes materialName and drops the ending: for folder "Ships", "Ships/ShipsRed_Material" has 23
// characters, less 11 of prefix and 9 of suffix, which leaves "Red". A name that lacks either part
// gives an empty variant, so the model's name then has nothing between key and mesh letters.
std::string modelVariant(const std::string& folder, const std::string& material) {
    const auto key = folderKey(folder);
    const std::string prefix = key + "/" + key;
    const std::string suffix = "_Material";
    // The length test must come before the suffix comparison: it keeps the unsigned subtractions
    // from wrapping and stops prefix and suffix from sharing characters.
    if (material.rfind(prefix, 0) != 0 || material.size() < prefix.size() + suffix.size() ||
        material.compare(material.size() - suffix.size(), suffix.size(), suffix) != 0)
        return "";
    return material.substr(prefix.size(), material.size() - prefix.size() - suffix.size());
}

// Digits count as letters here, other signs are dropped: folder "Ships", variant "Red" and mesh
// "Ships/Hull_2" give "Ships/ShipsRedHull2Model".
std::string modelName(const std::string& folder, const std::string& variant, const std::string& meshPath) {
    const auto key = folderKey(folder);
    std::string letters;
    // Without a slash rfind returns npos, and adding 1 wraps to 0, so the whole path is taken as
    // the file name. The cast is needed because isalnum is undefined for negative char values.
    for (char c : meshPath.substr(meshPath.rfind('/') + 1))
        if (std::isalnum(static_cast<unsigned char>(c)))
            letters += c;
    return key + "/" + key + variant + letters + "Model";
}

// "file", or "files" as names and ranges ("Chimes_" 1..4 with 2 digits: Chimes_01 .. Chimes_04).
std::vector<std::string> fileNames(const json& entry) {
    // An entry may carry both keys; the single file then comes first, followed by the others in
    // list order.
    std::vector<std::string> names;
    if (entry.contains("file"))
        names.push_back(entry["file"].get<std::string>());
    if (!entry.contains("files"))
        return names;
    const auto add = [&](const json& item) {
        if (item.is_string()) {
            names.push_back(item.get<std::string>());
            return;
        }
        // The digits are a minimum width, so with 2 digits 7 becomes "07" and 123 stays "123".
        // Both ends of the range are included, and a range whose start exceeds its end adds
        // nothing.
        const int digits = item.value("digits", 1);
        for (int i = item["from"].get<int>(); i <= item["to"].get<int>(); ++i) {
            std::string number = std::to_string(i);
            // This test guards the unsigned subtraction below, which would wrap for a number
            // already wider than asked.
            if (number.size() < static_cast<std::size_t>(digits))
                number.insert(0, static_cast<std::size_t>(digits) - number.size(), '0');
            names.push_back(item["stem"].get<std::string>() + number + item.value("suffix", std::string()));
        }
    };
    if (entry["files"].is_array())
        for (const auto& item : entry["files"])
            add(item);
    else
        add(entry["files"]);
    return names;
}

// A folder without this kind of file adds nothing. File names are put under the folder directly,
// without the full-path rule that resolve applies to references.
void addFiles(std::vector<FileEntry>& into, const json& folderObject, const std::string& folder, const char* kind) {
    for (const auto& entry : folderObject.value(kind, json::array()))
        for (const auto& file : fileNames(entry))
            into.push_back({folder + "/" + file});
}

} // namespace

std::filesystem::path listPath() {
    const char* dir = std::getenv("PLAYDEN_SOURCE_DIR");
    if (!dir)
        throw std::runtime_error("PLAYDEN_SOURCE_DIR is not set: run the test through CTest");
    return std::filesystem::path(dir) / "tools/assetforge/catalogues/SeaBattle3DAssetsSmall.json";
}

ListedCatalogue readList(const std::filesystem::path& list) {
    std::ifstream in(list);
    if (!in)
        throw std::runtime_error("cannot read " + list.string());
    // Malformed JSON throws here, and at() throws further down for a missing required key, whereas
    // value() turns an absent optional list into an empty one.
    const json source = json::parse(in);
    ListedCatalogue listed;
    for (const auto& folderObject : source.at("folders")) {
        const auto folder = folderObject.at("folder").get<std::string>();
        addFiles(listed.textures, folderObject, folder, "textures");
        addFiles(listed.meshes, folderObject, folder, "meshes");
        addFiles(listed.sounds, folderObject, folder, "audio");
        for (const auto& m : folderObject.value("materials", json::array())) {
            MaterialEntry material;
            material.name = materialName(folder, m.at("name").get<std::string>());
            // An absent or null name leaves the optional empty, which is distinct from an empty
            // string.
            if (m.contains("entityName") && m["entityName"].is_string())
                material.entityName = m["entityName"].get<std::string>();
            material.kind = m.at("type").get<std::string>();
            // For a custom material the shader's name replaces the type, so the word "custom"
            // never reaches the result.
            if (material.kind == "custom")
                material.kind = m.at("shader").get<std::string>();
            // Each pair is channel first, texture second; only the texture is a reference to
            // resolve.
            for (const auto& pair : m.value("textures", json::array()))
                material.textures.emplace_back(pair[0].get<std::string>(), resolve(folder, pair[1].get<std::string>()));
            listed.materials.push_back(std::move(material));
        }
        for (const auto& m : folderObject.value("models", json::array())) {
            std::vector<std::string> meshes;
            if (m.contains("mesh"))
                meshes.push_back(m["mesh"].get<std::string>());
            for (const auto& mesh : m.value("meshes", json::array()))
                meshes.push_back(mesh.get<std::string>());
            // "materials" gives one model with that list; "variants" one model per material.
            std::vector<std::vector<std::string>> lists;
            if (m.contains("materials")) {
                lists.emplace_back();
                for (const auto& name : m["materials"])
                    lists.back().push_back(materialName(folder, name.get<std::string>()));
            }
            for (const auto& name : m.value("variants", json::array()))
                lists.push_back({materialName(folder, name.get<std::string>())});
            // Each material list is combined with each mesh, lists outermost: two variants and
            // three meshes give six models, the first variant's three before the second's.
            for (const auto& materials : lists)
                for (const auto& mesh : meshes) {
                    // The number of materials decides, not the key they came from: a "materials"
                    // list with a single name also puts its variant into the model's name, while a
                    // longer list puts none.
                    const auto variant = materials.size() == 1 ? modelVariant(folder, materials[0]) : std::string();
                    const auto meshPath = resolve(folder, mesh);
                    listed.models.push_back({modelName(folder, variant, meshPath), meshPath, materials});
                }
        }
    }
    return listed;
}

} // namespace seabattle::catalogue_source
