/*
 * Turns one catalogue from the asset list into two C++ texts. A shared banner goes to two
 * builders: one declares an accessor for each entry, the other writes a table of rows and defines
 * the accessors that read it by index. Rows refer to each other by position, so the row writer,
 * the index lookups and the accessor loop must all walk the catalogue's lists in the same order.
 * Small helpers turn strings, floats, colliders and material types into C++ literals. The texts
 * are built completely in memory before they are compared with the files on disk.
 */
#include "tools/assetforge/CatalogueSource.hpp"

#include "tools/assetforge/ChangedFiles.hpp"

#include <map>
#include <sstream>

namespace tools::assetforge {

namespace {

// Makes a C++ string literal by putting a backslash before each quote and backslash, so that
// neither ends the literal early nor starts an escape: a"b becomes "a\"b". Other characters are
// copied as they are.
std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string floatLiteral(float value) {
    std::ostringstream out;
    // Nine significant digits are enough for any float to be read back as exactly the same value;
    // the stream's default of six would lose bits.
    out.precision(9);
    out << value;
    std::string s = out.str();
    // A whole number prints without a point, and "1f" is not valid C++, so 1 becomes "1.0f". A
    // value such as 1e-07 already has its exponent and needs only the suffix.
    if (s.find_first_of(".e") == std::string::npos)
        s += ".0";
    return s + "f";
}

// Reads three consecutive values from `offset` on without a bounds check, so the caller must make
// sure that they exist.
std::string vec3(const std::vector<float>& v, std::size_t offset = 0) {
    return "glm::vec3{" + floatLiteral(v[offset]) + ", " + floatLiteral(v[offset + 1]) + ", " +
           floatLiteral(v[offset + 2]) + "}";
}

// Builds the nested initialiser of one collider. The shape decides how many values are read: three
// for a box, two for a capsule, one for a sphere. Any other shape name is written as a convex
// hull.
std::string colliderLiteral(const ColliderEntry& c) {
    std::string shape;
    if (c.shape == "box")
        shape = "platform::QFColliderShape::box{" + vec3(c.values) + "}";
    else if (c.shape == "capsule")
        shape = "platform::QFColliderShape::capsule{" + floatLiteral(c.values[0]) + ", " +
                floatLiteral(c.values[1]) + "}";
    else if (c.shape == "sphere")
        shape = "platform::QFColliderShape::sphere{" + floatLiteral(c.values[0]) + "}";
    else {
        shape = "platform::QFColliderShape::convex{{";
        // Each step takes one point of three values. Writing the test as `i + 2 < size` keeps an
        // empty list from wrapping below zero and ignores an incomplete last point: seven values
        // give the points at 0 and 3, and the seventh is left out.
        for (std::size_t i = 0; i + 2 < c.values.size(); i += 3)
            shape += (i ? ", " : "") + vec3(c.values, i);
        shape += "}}";
    }
    // glm::quat takes (w, x, y, z); the list stores x, y, z, w.
    return "platform::QFCollider{platform::QFColliderShape{" + shape + "}, glm::quat{" +
           floatLiteral(c.rotation[3]) + ", " + floatLiteral(c.rotation[0]) + ", " +
           floatLiteral(c.rotation[1]) + ", " + floatLiteral(c.rotation[2]) + "}, " + vec3(c.translation) +
           "}";
}

// The type and shader names are pasted in as C++ identifiers, not as quoted strings, so each must
// be spelled exactly like the member it selects; a wrong name only shows when the generated source
// is compiled.
std::string materialTypeLiteral(const MaterialEntry& m) {
    if (m.type == "custom")
        return "platform::QFMaterialType{platform::QFMaterialType::custom{platform::QFShaderAsset::" +
               m.shader + "}}";
    return "platform::QFMaterialType{platform::QFMaterialType::" + m.type + "{}}";
}

// Catalogues in a namespace of their own reach the shared support types by their full name.
std::string supportPrefix(const Catalogue& c) {
    return c.nameSpace == "assets3d" ? "" : "assets3d::";
}

std::string catalogueHeader(const Catalogue& c, const std::string& banner) {
    std::ostringstream h;
    h << banner << "#pragma once\n\n#include \"core3dassets/support/CatalogueSupport.hpp\"\n";
    // Only sky box accessors name this type, so a catalogue without sky boxes does not pull in its
    // header.
    if (!c.skyboxes.empty())
        h << "#include \"platform/assets/types/QFSkyboxAsset.hpp\"\n";
    h << "\n#include <string>\n\nnamespace " << c.nameSpace << " {\n\n";
    h << "// The resource bundle " << quoted(c.bundleName) << ", found on first use.\n";
    h << "struct " << c.exportName << " {\n"
      << "    static const host::ResourceBundle& bundle();\n"
      << "    // The bundle's resource directory as a file URL ending in \"/\", read anew on every call.\n"
      << "    static std::string resourceURL();\n};\n\n";
    h << "// One accessor per entry: the first call makes the entry (and the entries it refers to),\n"
      << "// every later call returns the same stored value. Copy what you keep.\n";
    h << "namespace " << c.module << " {\n\n";
    // The accessor names here must match those that catalogueSource defines. Both take them from
    // the same entries, so a new kind of entry has to be added in both places.
    for (const auto& f : c.files)
        h << "const " << namesOf(f.kind).type << "& " << f.accessor << "(); // " << f.path() << "."
          << f.catalogueExtension() << "\n";
    for (const auto& m : c.materials)
        h << "const " << namesOf(EntryKind::material).type << "& " << m.accessor << "(); // "
          << quoted(m.name) << "\n";
    for (const auto& m : c.models)
        h << "const " << namesOf(EntryKind::model).type << "& " << m.accessor << "(); // " << quoted(m.name)
          << "\n";
    for (const auto& s : c.skyboxes)
        h << "const " << namesOf(EntryKind::skybox).type << "& " << s.accessor << "(); // " << quoted(s.name)
          << "\n";
    // The heading is printed before the first earlier name only, and not at all when no model has
    // one.
    bool formerNamesOpened = false;
    for (const auto& m : c.models)
        for (const auto& former : m.formerAccessors) {
            if (!formerNamesOpened)
                h << "\n// Earlier names of models, answered until every caller uses the new one.\n";
            formerNamesOpened = true;
            // The earlier name forwards to the current accessor, so both return a reference to the
            // same stored model.
            h << "inline const " << namesOf(EntryKind::model).type << "& " << former << "() { return "
              << m.accessor << "(); }\n";
        }
    h << "\n// Every entry of the catalogue, made on the first call.\nconst " << supportPrefix(c)
      << "CatalogueContents& contents();\n\n";
    h << "} // namespace " << c.module << "\n\n} // namespace " << c.nameSpace << "\n";
    return h.str();
}

// The rows of assets3d::CatalogueTable. Entries refer to each other by their index in their
// kind's list.
void writeTableRows(std::ostream& s, const Catalogue& c) {
    // Finds a file's position among the files of its own kind, which is its row number in that
    // kind's list. With texture A, mesh B, texture C, the path of C gives 1, because B is not
    // counted. An unknown path stops the generation instead of writing a wrong index.
    const auto indexOf = [&](EntryKind kind, const std::string& path) {
        std::size_t index = 0;
        for (const auto& f : c.files) {
            if (f.kind != kind)
                continue;
            if (f.path() == path)
                return index;
            ++index;
        }
        throw AssetListError(c.module + ": no " + namesOf(kind).type + " at " + path);
    };
    // When two materials share a name, the first one is found.
    const auto materialIndex = [&](const std::string& name) {
        for (std::size_t i = 0; i < c.materials.size(); ++i)
            if (c.materials[i].name == name)
                return i;
        throw AssetListError(c.module + ": no material named " + name);
    };
    const auto fileRow = [&](const FileEntry& f) {
        return "{" + quoted(f.folder) + ", " + quoted(f.file) + ", " + quoted(f.catalogueExtension()) + "}";
    };
    // Writes one designated field with the rows of one kind, in list order. The field is left out
    // when there are no such files, so it keeps its default in the generated table.
    const auto fileList = [&](EntryKind kind, const char* field) {
        bool any = false;
        for (const auto& f : c.files) {
            if (f.kind != kind)
                continue;
            if (!any)
                s << "        ." << field << " = {\n";
            any = true;
            s << "            " << fileRow(f) << ",\n";
        }
        if (any)
            s << "        },\n";
    };
    // C++ requires designated initialisers in the order in which the fields are declared, so the
    // blocks from here to the sky box names must keep the field order of the table's data type.
    fileList(EntryKind::texture, "textures");
    fileList(EntryKind::mesh, "meshes");
    fileList(EntryKind::audio, "audio");
    bool anyColliders = false;
    // Collider groups need a loop of their own because each row holds its colliders after the
    // file's three strings.
    for (const auto& f : c.files) {
        if (f.kind != EntryKind::colliderGroup)
            continue;
        if (!anyColliders)
            s << "        .colliderGroups = {\n";
        anyColliders = true;
        s << "            {" << fileRow(f) << ", {";
        // The lookup gives a pointer that may be null; the loop then writes nothing and the group
        // gets an empty collider list.
        const auto* list = c.colliders(f.path());
        for (std::size_t i = 0; list && i < list->size(); ++i)
            s << (i ? ",\n                " : "\n                ") << colliderLiteral((*list)[i]);
        s << "}},\n";
    }
    if (anyColliders)
        s << "        },\n";
    if (!c.materials.empty()) {
        s << "        .materials = {\n";
        for (const auto& m : c.materials) {
            s << "            {" << quoted(m.name) << ", "
              << (m.entityName ? quoted(*m.entityName) : std::string("std::nullopt")) << ", "
              << materialTypeLiteral(m) << ", {";
            // Each pair is a channel name, pasted as an enumerator of the `Channel` alias that
            // catalogueSource writes, and a texture path, replaced by its row number: the second
            // texture of the catalogue gives 1.
            for (std::size_t i = 0; i < m.textures.size(); ++i)
                s << (i ? ", " : "") << "{Channel::" << m.textures[i].first << ", "
                  << indexOf(EntryKind::texture, m.textures[i].second) << "}";
            s << "}},\n";
        }
        s << "        },\n";
    }
    if (!c.models.empty()) {
        s << "        .models = {\n";
        for (const auto& m : c.models) {
            // The mesh path becomes a number counted among meshes only, and the material names
            // below become numbers in the material list. A name or path that matches nothing
            // throws.
            s << "            {" << quoted(m.name) << ", " << indexOf(EntryKind::mesh, m.mesh) << ", {";
            for (std::size_t i = 0; i < m.materials.size(); ++i)
                s << (i ? ", " : "") << materialIndex(m.materials[i]);
            // A model without a collider group gets std::nullopt, since 0 would mean the first
            // group.
            s << "}, "
              << (m.colliders ? std::to_string(indexOf(EntryKind::colliderGroup, *m.colliders))
                              : std::string("std::nullopt"))
              << "},\n";
        }
        s << "        },\n";
    }
    if (!c.skyboxes.empty()) {
        // Only the names go into the table; the sky boxes themselves are made by the accessors
        // that catalogueSource writes.
        s << "        .skyboxNames = {";
        for (std::size_t i = 0; i < c.skyboxes.size(); ++i)
            s << (i ? ", " : "") << quoted(c.skyboxes[i].name);
        s << "},\n";
    }
}

// The source: the catalogue as one table of rows, and a one-line accessor per entry.
std::string catalogueSource(const Catalogue& c, const std::string& banner) {
    const std::string headerPath = c.sourceDir + "/" + c.module + ".hpp";
    // Cuts off the last seven characters, so the bundle name is expected to end in ".bundle":
    // "Tables.bundle" gives "Tables". The table row further down keeps the full name.
    const std::string bundleStem =
        c.bundleName.substr(0, c.bundleName.size() - std::string(".bundle").size());
    std::ostringstream s;
    s << banner << "#include \"" << headerPath
      << "\"\n\n#include \"core3dassets/support/CatalogueTable.hpp\"\n\nnamespace " << c.nameSpace
      << " {\n\n";
    s << "const host::ResourceBundle& " << c.exportName << "::bundle() { return platform::catalogueBundle("
      << quoted(bundleStem) << "); }\n\n";
    s << "std::string " << c.exportName
      << "::resourceURL() { return platform::catalogueResourceURL(bundle()); }\n\n";
    s << "namespace " << c.module
      << " {\n\nnamespace {\n\nusing Channel = platform::QFMaterialTextureChannel;\n\n";
    s << "// The catalogue's rows; each entry is made from its row at its own first use.\n";
    // The table is a function-local static in the generated code, so it is built when an accessor
    // first asks for it and does not depend on the initialisation order of other source files.
    s << "const assets3d::CatalogueTable& table() {\n    static const assets3d::CatalogueTable made{{\n";
    s << "        .module = " << quoted(c.module) << ",\n        .bundleName = " << quoted(c.bundleName)
      << ",\n";
    writeTableRows(s, c);
    s << "    }};\n    return made;\n}\n\n} // namespace\n\n";

    // Writes one accessor that passes a fixed row number to the named reader of the table.
    const auto accessor = [&](const std::string& type, const std::string& name, const std::string& reader,
                              std::size_t index) {
        s << "const " << type << "& " << name << "() { return table()." << reader << "(" << index << "); }\n";
    };
    // One counter per kind, each starting at 0 when its kind is first met. Counting in file order
    // gives the same numbers as the rows: for texture, mesh, texture the accessors read texture 0,
    // mesh 0 and texture 1.
    std::map<EntryKind, std::size_t> nextIndex;
    for (const auto& f : c.files)
        accessor(namesOf(f.kind).type, f.accessor, namesOf(f.kind).reader, nextIndex[f.kind]++);
    for (std::size_t i = 0; i < c.materials.size(); ++i)
        accessor(namesOf(EntryKind::material).type, c.materials[i].accessor, "material", i);
    for (std::size_t i = 0; i < c.models.size(); ++i)
        accessor(namesOf(EntryKind::model).type, c.models[i].accessor, "model", i);
    // A sky box accessor does not go through the table; it keeps its own static entry, made from
    // the bundle and the name on the first call.
    for (const auto& sky : c.skyboxes) {
        s << "\nconst platform::QFSkyboxAsset& " << sky.accessor
          << "() {\n    static const platform::QFSkyboxAsset entry{" << c.exportName << "::bundle(), "
          << quoted(sky.name) << "};\n    return entry;\n}\n";
    }
    s << "\nconst " << supportPrefix(c)
      << "CatalogueContents& contents() { return table().contents(); }\n\n} // namespace " << c.module
      << "\n\n} // namespace " << c.nameSpace << "\n";
    return s.str();
}

} // namespace

CatalogueSource writeCatalogueSource(const Catalogue& c, const std::string& listFile) {
    // Both texts start with this banner, so a different list file name changes both files even
    // when the entries stay the same.
    const std::string banner =
        "// Written by the build (tools/assetforge) from " + listFile + ": change the list, not this file.\n";
    return {catalogueHeader(c, banner), catalogueSource(c, banner)};
}

// Both texts are complete before the first file is touched, so a bad reference in the list throws
// without changing anything on disk. The result is 0, 1 or 2.
int writeCatalogueSourceFiles(const Catalogue& catalogue, const std::string& listFile,
                              const std::filesystem::path& folder) {
    const auto source = writeCatalogueSource(catalogue, listFile);
    int written = 0;
    if (writeIfChanged(folder / (catalogue.module + ".hpp"), source.header))
        ++written;
    if (writeIfChanged(folder / (catalogue.module + ".cpp"), source.source))
        ++written;
    return written;
}

} // namespace tools::assetforge
