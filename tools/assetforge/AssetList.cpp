/*
 * Turns a JSON asset list into a Catalogue and refuses one that is inconsistent. loadCatalogue
 * reads the file and hands the JSON to parseCatalogue, which gathers the entries of each folder,
 * sorts them and then checks references and accessors, so the checks see the complete list. The
 * helpers take a text called where, which tells the reader of an error which list and folder it
 * concerns. JSON type errors raised on the way become an AssetListError in loadCatalogue.
 * checkSystemWideNames is a separate step for the caller, run over several finished catalogues
 * together.
 */
#include "tools/assetforge/AssetList.hpp"

#include "platform/assets/types/QFShaderAsset.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace tools::assetforge {

namespace {

using nlohmann::json;

const std::set<std::string> channels = {"baseColor", "emissive", "metallic",  "roughness",          "normal",
                                        "occlusion", "opacity",  "clearcoat", "clearcoatRoughness", "sheen",
                                        "custom"};
const std::set<std::string> materialTypes = {"unlit", "simple", "physicallyBased", "occlusion", "custom"};

std::string text(const json& object, const char* key, const std::string& where) {
    if (!object.is_object() || !object.contains(key) || !object[key].is_string())
        throw AssetListError(where + ": missing text field \"" + key + "\"");
    return object[key].get<std::string>();
}

// A value of another type counts as absent: "make": 3 gives the fallback just as an entry without
// "make" does, with no error. Use text() for fields that must be there.
std::string textOr(const json& object, const char* key, std::string fallback) {
    return object.contains(key) && object[key].is_string() ? object[key].get<std::string>() : fallback;
}

// "Chimes_" 1..4 with 2 digits -> Chimes_01 .. Chimes_04.
void expandRange(const json& range, std::vector<std::string>& out, const std::string& where) {
    const auto stem = text(range, "stem", where);
    const auto suffix = textOr(range, "suffix", "");
    if (!range.contains("from") || !range.contains("to"))
        throw AssetListError(where + ": range needs from and to");
    const int from = range["from"].get<int>();
    const int to = range["to"].get<int>();
    const int digits = range.value("digits", 1);
    if (from > to || digits < 1 || digits > 6)
        throw AssetListError(where + ": bad range");
    for (int i = from; i <= to; ++i) {
        std::string number = std::to_string(i);
        // digits is a least width, not a limit: with 2 digits, 7 becomes 07 while 12 and 100 stay
        // as they are. The size test also keeps the unsigned subtraction from wrapping around for
        // the longer numbers.
        if (number.size() < static_cast<std::size_t>(digits))
            number.insert(0, digits - number.size(), '0');
        out.push_back(stem + number + suffix);
    }
}

// An entry may carry both "file" and "files"; the "file" name then comes first. addFolder calls
// this again for collider groups and relies on getting the same names as addFiles did.
std::vector<std::string> fileNames(const json& entry, const std::string& where) {
    std::vector<std::string> out;
    if (entry.contains("file"))
        out.push_back(text(entry, "file", where));
    if (entry.contains("files")) {
        const auto& files = entry["files"];
        const auto add = [&](const json& item) {
            if (item.is_string())
                out.push_back(item.get<std::string>());
            else
                expandRange(item, out, where);
        };
        if (files.is_array())
            for (const auto& item : files)
                add(item);
        else
            add(files);
    }
    if (out.empty())
        throw AssetListError(where + ": entry names no file");
    return out;
}

// A reference inside a folder: a plain name is in the folder itself, "a/b/c" is folder "a/b", name "c".
std::string resolve(const std::string& folder, const std::string& reference) {
    // With folder "UI/Button", "icon" becomes "UI/Button/icon", while "UI/Shared/icon" is kept as
    // it is. One slash is enough to make a reference count as a full path, so a subfolder cannot
    // be named relative to the folder.
    return reference.find('/') == std::string::npos ? folder + "/" + reference : reference;
}

// A count of 0 means any length, which parseCollider uses for convex points; other counts must
// match exactly.
std::vector<float> floats(const json& value, std::size_t count, const std::string& where) {
    if (!value.is_array() || (count != 0 && value.size() != count))
        throw AssetListError(where + ": expected " + std::to_string(count) + " numbers");
    std::vector<float> out;
    for (const auto& v : value)
        out.push_back(v.get<float>());
    return out;
}

ColliderEntry parseCollider(const json& c, const std::string& where) {
    ColliderEntry collider;
    for (const char* shape : {"box", "capsule", "sphere", "convex"}) {
        if (!c.contains(shape))
            continue;
        collider.shape = shape;
        // 0 lets a convex list through at any length, and the test below then asks for whole
        // points: 6 values make two points, 7 are refused.
        const std::size_t count = collider.shape == "box"       ? 3
                                  : collider.shape == "capsule" ? 2
                                  : collider.shape == "sphere"  ? 1
                                                                : 0;
        collider.values = floats(c[shape], count, where);
        if (collider.shape == "convex" && (collider.values.empty() || collider.values.size() % 3 != 0))
            throw AssetListError(where + ": convex points come in threes");
    }
    if (collider.shape.empty())
        throw AssetListError(where + ": collider without a shape");
    if (c.contains("rotation"))
        collider.rotation = floats(c["rotation"], 4, where);
    if (c.contains("translation"))
        collider.translation = floats(c["translation"], 3, where);
    return collider;
}

// Makes one FileEntry per name, so an entry with a range of four files adds four, each with its
// own accessor but the same maker and parameters. A folder without the key simply has no files of
// that kind.
void addFiles(Catalogue& catalogue, const json& folderObject, const std::string& folder, const char* key,
              EntryKind kind, const std::string& where) {
    if (!folderObject.contains(key))
        return;
    for (const auto& entry : folderObject[key]) {
        for (const auto& file : fileNames(entry, where)) {
            FileEntry f;
            f.kind = kind;
            f.folder = folder;
            f.file = file;
            f.make = textOr(entry, "make", "");
            f.params = entry;
            // "accessorPrefix" puts a chosen word in front where the last folder name would not do.
            const std::string prefix = textOr(entry, "accessorPrefix", "");
            // A chosen prefix takes the place of the folder name: "prefixFolder" is not read when
            // "accessorPrefix" is set. The underscore separates the words for lowerCamel, so
            // prefix "door" and texture "open" give doorOpenTexture.
            f.accessor = prefix.empty() ? accessorName(kind, file, folder, entry.value("prefixFolder", false))
                                        : accessorName(kind, prefix + "_" + file, folder, false);
            catalogue.files.push_back(std::move(f));
        }
    }
}

} // namespace

std::string FileEntry::catalogueExtension() const {
    return namesOf(kind).catalogueExtension;
}

std::string FileEntry::diskExtension() const {
    return namesOf(kind).diskExtension;
}

// The answer depends on the meshes in the catalogue, so it is final only once all folders have
// been added.
bool FileEntry::sharesMeshFile(const Catalogue& catalogue) const {
    return kind == EntryKind::colliderGroup && catalogue.file(EntryKind::mesh, path()) != nullptr;
}

// The kind is part of the key because a texture and a mesh may have the same path. The pointer
// leads into the files vector, so it must not be kept while that vector grows or is sorted.
const FileEntry* Catalogue::file(EntryKind kind, const std::string& path) const {
    for (const auto& f : files)
        if (f.kind == kind && f.path() == path)
            return &f;
    return nullptr;
}

const MaterialEntry* Catalogue::material(const std::string& name) const {
    for (const auto& m : materials)
        if (m.name == name)
            return &m;
    return nullptr;
}

// Null means that no collider group has this path, while an empty list means a group that lists no
// colliders.
const std::vector<ColliderEntry>* Catalogue::colliders(const std::string& path) const {
    for (const auto& [p, list] : colliderLists)
        if (p == path)
            return &list;
    return nullptr;
}

namespace {

// Builds a material from its entry and checks what can be checked without the rest of the
// catalogue. Whether the textures exist is left to checkReferences, as they may be listed in a
// later folder.
MaterialEntry parseMaterial(const json& m, const std::string& folder, const std::string& where) {
    MaterialEntry material;
    material.folder = folder;
    material.name = materialName(folder, text(m, "name", where));
    material.accessor = accessorName(EntryKind::material, material.name, folder, false);
    if (m.contains("entityName") && m["entityName"].is_string())
        material.entityName = m["entityName"].get<std::string>();
    material.type = text(m, "type", where);
    if (!materialTypes.contains(material.type))
        throw AssetListError(where + ": unknown material type " + material.type);
    if (material.type == "custom") {
        material.shader = text(m, "shader", where);
        const auto& all = platform::allShaderAssets();
        if (std::none_of(all.begin(), all.end(),
                         [&](auto s) { return platform::toString(s) == material.shader; }))
            throw AssetListError(where + ": unknown shader " + material.shader);
    }
    std::set<std::string> used;
    for (const auto& pair : m.value("textures", json::array())) {
        if (!pair.is_array() || pair.size() != 2)
            throw AssetListError(where + ": a texture is [channel, file]");
        const auto channel = pair[0].get<std::string>();
        if (!channels.contains(channel))
            throw AssetListError(where + ": unknown channel " + channel);
        if (!used.insert(channel).second)
            throw AssetListError(where + ": material " + material.name + " sets channel " + channel +
                                 " twice");
        material.textures.emplace_back(channel, resolve(folder, pair[1].get<std::string>()));
    }
    return material;
}

// One model entry of the list makes a model for every mesh it names and every material list.
void addModels(Catalogue& c, const json& m, const std::string& folder, const std::string& where) {
    std::vector<std::string> meshes;
    if (m.contains("mesh"))
        meshes.push_back(text(m, "mesh", where));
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
    if (meshes.empty() || lists.empty())
        throw AssetListError(where + ": a model needs a mesh and materials");
    // Two variants and three meshes make six models. The lists form the outer loop, so the models
    // of one material list are added together.
    for (const auto& materials : lists) {
        for (const auto& meshReference : meshes) {
            ModelEntry model;
            model.folder = folder;
            model.mesh = resolve(folder, meshReference);
            model.materials = materials;
            // A model with one material carries its variant in the name, so models of the same
            // mesh stay apart: in folder "UI/Button", mesh "frame" with "Disabled_Material" is
            // named "UIButton/UIButtonDisabledframeModel". With several materials there is no
            // single variant to take, and that part is empty.
            const auto variant = materials.size() == 1 ? modelVariant(folder, materials[0]) : std::string();
            model.name = modelName(folder, variant, std::string(lastComponent(model.mesh)));
            model.accessor = accessorName(EntryKind::model, model.name, folder, false);
            if (m.contains("colliders"))
                model.colliders = resolve(folder, text(m, "colliders", where));
            // Earlier names are read only when the entry makes exactly one model; with more, each
            // model would claim the same names and checkAccessors would refuse the list.
            if (lists.size() == 1 && meshes.size() == 1)
                model.formerAccessors = m.value("formerly", std::vector<std::string>{});
            c.models.push_back(std::move(model));
        }
    }
}

void addFolder(Catalogue& c, const json& folderObject, const std::string& origin) {
    const auto folder = text(folderObject, "folder", origin);
    const auto where = origin + " folder " + folder;
    addFiles(c, folderObject, folder, "textures", EntryKind::texture, where);
    addFiles(c, folderObject, folder, "meshes", EntryKind::mesh, where);
    addFiles(c, folderObject, folder, "audio", EntryKind::audio, where);
    if (folderObject.contains("colliderGroups")) {
        addFiles(c, folderObject, folder, "colliderGroups", EntryKind::colliderGroup, where);
        for (const auto& group : folderObject["colliderGroups"]) {
            std::vector<ColliderEntry> colliders;
            for (const auto& collider : group.value("colliders", json::array()))
                colliders.push_back(parseCollider(collider, where));
            // The key has the same form as FileEntry::path(), so Catalogue::colliders finds the
            // list by the path of the file entry or by a model's resolved colliders.
            for (const auto& file : fileNames(group, where))
                c.colliderLists.emplace_back(folder + "/" + file, colliders);
        }
    }
    for (const auto& m : folderObject.value("materials", json::array()))
        c.materials.push_back(parseMaterial(m, folder, where));
    for (const auto& m : folderObject.value("models", json::array()))
        addModels(c, m, folder, where);
    for (const auto& s : folderObject.value("skyboxes", json::array())) {
        SkyboxEntry skybox;
        skybox.folder = folder;
        skybox.name = skyboxName(folder, text(s, "name", where));
        skybox.accessor = accessorName(EntryKind::skybox, skybox.name, folder, false);
        skybox.make = textOr(s, "make", "");
        skybox.params = s;
        c.skyboxes.push_back(std::move(skybox));
    }
}

// Catalogue order: each kind in byte-wise order of its path or name.
void sortEntries(Catalogue& c) {
    // Kinds come first in the order EntryKind declares them, so reordering that enum reorders the
    // catalogue. Equal paths keep their order in the list, which makes the result the same on
    // every run.
    std::stable_sort(c.files.begin(), c.files.end(), [](const FileEntry& a, const FileEntry& b) {
        if (a.kind != b.kind)
            return a.kind < b.kind;
        return a.path() < b.path();
    });
    std::stable_sort(c.materials.begin(), c.materials.end(),
                     [](auto& a, auto& b) { return a.name < b.name; });
    std::stable_sort(c.models.begin(), c.models.end(), [](auto& a, auto& b) { return a.name < b.name; });
}

// Everything a material or model refers to lies in this catalogue.
void checkReferences(const Catalogue& c, const std::string& origin) {
    for (const auto& m : c.materials)
        for (const auto& [channel, path] : m.textures)
            if (!c.file(EntryKind::texture, path))
                throw AssetListError(origin + ": material " + m.name + " names the missing texture " + path);
    for (const auto& m : c.models) {
        if (!c.file(EntryKind::mesh, m.mesh))
            throw AssetListError(origin + ": model " + m.name + " names the missing mesh " + m.mesh);
        for (const auto& name : m.materials)
            if (!c.material(name))
                throw AssetListError(origin + ": model " + m.name + " names the missing material " + name);
        if (m.colliders && !c.file(EntryKind::colliderGroup, *m.colliders))
            throw AssetListError(origin + ": model " + m.name + " names the missing collider group " +
                                 *m.colliders);
    }
}

// Every entry gets an accessor of its own that C++ allows, and every file is listed once.
void checkAccessors(const Catalogue& c, const std::string& origin) {
    std::map<std::string, std::string> accessors;
    std::set<std::string> paths;
    // Words an accessor cannot be: C++ keywords and the catalogue's own functions.
    static const std::set<std::string> reserved = {
        "contents", "alignas",  "alignof",   "and",       "asm",      "auto",     "bool",      "break",
        "case",     "catch",    "char",      "class",     "concept",  "const",    "constexpr", "continue",
        "default",  "delete",   "do",        "double",    "else",     "enum",     "explicit",  "export",
        "extern",   "false",    "float",     "for",       "friend",   "goto",     "if",        "inline",
        "int",      "long",     "mutable",   "namespace", "new",      "not",      "nullptr",   "operator",
        "or",       "private",  "protected", "public",    "register", "requires", "return",    "short",
        "signed",   "sizeof",   "static",    "struct",    "switch",   "template", "this",      "throw",
        "true",     "try",      "typedef",   "typename",  "union",    "unsigned", "using",     "virtual",
        "void",     "volatile", "while",     "xor"};
    // One map serves all kinds, so a texture and a model cannot share an accessor either. Audio
    // files get no suffix: a sound named "break" would get the accessor break and is refused,
    // while a texture of that name gets breakTexture and passes.
    const auto claim = [&](const std::string& accessor, const std::string& what) {
        if (accessor.empty() || reserved.contains(accessor))
            throw AssetListError(origin + ": " + what + " would get the accessor \"" + accessor +
                                 "\", which C++ or the catalogue reserves");
        auto [it, inserted] = accessors.emplace(accessor, what);
        if (!inserted)
            throw AssetListError(origin + ": " + what + " and " + it->second + " would share the accessor " +
                                 accessor + " (set \"prefixFolder\" on one of them)");
    };
    for (const auto& f : c.files) {
        claim(f.accessor, f.path());
        // A collider group named like its mesh is served by the mesh's file: only its
        // colliders, kept in the catalogue, are ever read.
        if (f.sharesMeshFile(c))
            continue;
        // Catches a file listed twice under different accessors, say once with "prefixFolder",
        // which claim lets through. The disk extension is in the key so that a texture and a mesh
        // of one path, png and glb, can stand side by side.
        if (!paths.insert(f.path() + "." + f.diskExtension()).second)
            throw AssetListError(origin + ": file listed twice: " + f.path());
    }
    for (const auto& m : c.materials)
        claim(m.accessor, m.name);
    for (const auto& m : c.models)
        claim(m.accessor, m.name);
    // Earlier names are claimed after the current files, materials and models, so a clash is
    // reported against the old name. A former name equal to a current accessor, even the model's
    // own, is refused.
    for (const auto& m : c.models)
        for (const auto& former : m.formerAccessors)
            claim(former, "an earlier name of " + m.name);
    for (const auto& s : c.skyboxes)
        claim(s.accessor, s.name);
}

} // namespace

// Can let a json exception escape, for example when a dependency is not text, so a caller that
// does not go through loadCatalogue has to expect both kinds of exception. origin is used only in
// messages.
Catalogue parseCatalogue(const json& list, const std::string& origin) {
    Catalogue c;
    c.package = text(list, "package", origin);
    const std::string suffix = "3DAssets";
    // The size test comes first because the subtraction would wrap around for a shorter name.
    // Using <= also refuses a package called just "3DAssets", so there is at least one character
    // in front.
    if (c.package.size() <= suffix.size() || c.package.substr(c.package.size() - suffix.size()) != suffix)
        throw AssetListError(origin + ": a package name ends in \"3DAssets\"");
    c.module = c.package + "Small";
    c.bundleName = c.package + "_" + c.module + ".bundle";
    c.exportName = c.package + "BundleExport";
    c.nameSpace = textOr(list, "namespace", "assets3d");
    c.sourceDir = text(list, "sources", origin);
    c.library = text(list, "library", origin);
    if (list.contains("dependencies"))
        for (const auto& d : list["dependencies"])
            c.dependencies.push_back(d.get<std::string>());
    if (!list.contains("folders") || !list["folders"].is_array())
        throw AssetListError(origin + ": no folders");
    for (const auto& folderObject : list["folders"])
        addFolder(c, folderObject, origin);
    sortEntries(c);
    checkReferences(c, origin);
    checkAccessors(c, origin);
    return c;
}

Catalogue loadCatalogue(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in)
        throw AssetListError("cannot read " + file.string());
    json list;
    try {
        list = json::parse(in);
    } catch (const json::exception& e) {
        throw AssetListError(file.string() + ": " + e.what());
    }
    // Here the JSON is well formed but a value may have the wrong type, such as a text where a
    // number belongs. An AssetListError from parseCatalogue is not a json exception and passes
    // through unchanged, so its origin is not put in front twice.
    try {
        return parseCatalogue(list, file.filename().string());
    } catch (const json::exception& e) {
        throw AssetListError(file.filename().string() + ": " + e.what());
    }
}

// Two separate maps let a model and a material share a name, while two of the same kind may not,
// even inside one catalogue. Each map holds the module that took a name first, so the message can
// name both sides.
void checkSystemWideNames(const std::vector<Catalogue>& catalogues) {
    std::map<std::string, std::string> models, materials;
    for (const auto& c : catalogues) {
        for (const auto& m : c.models)
            if (auto [it, ok] = models.emplace(m.name, c.module); !ok)
                throw AssetListError("model " + m.name + " is named in both " + it->second + " and " +
                                     c.module);
        for (const auto& m : c.materials)
            if (auto [it, ok] = materials.emplace(m.name, c.module); !ok)
                throw AssetListError("material " + m.name + " is named in both " + it->second + " and " +
                                     c.module);
    }
}

} // namespace tools::assetforge
