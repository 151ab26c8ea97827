#pragma once

#include <string>
#include <string_view>

namespace tools::assetforge {

// The naming rules every generated catalogue follows. Asset names identify models and
// materials system-wide; accessor identifiers name the C++ functions that return entries.

// A folder path with every "/" removed: "UI/OpponentsLastMove/circle" -> "UIOpponentsLastMovecircle".
std::string folderKey(std::string_view folder);

// "UI/Button" + "Disabled_Material" -> "UIButton/UIButtonDisabled_Material".
std::string materialName(std::string_view folder, std::string_view ownName);

// The variant a model takes from its one material: the material's name after "<key>/<key>"
// without its "_Material" suffix, or empty when the name does not end in "_Material".
std::string modelVariant(std::string_view folder, std::string_view materialFullName);

// "<key>/<key><variant><mesh file letters and digits>Model".
std::string modelName(std::string_view folder, std::string_view variant, std::string_view meshFile);

// "VirtualEnvironmentsSkybox/SimpleLibrary" + "LibraryIBL" -> ".../SimpleLibrary/LibraryIBL".
std::string skyboxName(std::string_view folder, std::string_view ownName);

// Lower camel case of a text: split at every character that is neither a letter nor a digit,
// lower-case the head of the first piece (a leading run of capitals as a whole, except its last
// capital when a lower-case letter follows), upper-case the first letter of every later piece.
std::string lowerCamel(std::string_view text);

// The part of a name after its last "/".
std::string_view lastComponent(std::string_view name);

enum class EntryKind { texture, mesh, audio, colliderGroup, material, model, skybox };

// What a kind of entry is called in the generated source, in the catalogue and on disk. The file
// kinds (texture to collider group) fill every field; materials, models and sky boxes only `type`.
struct EntryKindNames {
    const char* type;               // the C++ type an accessor of this kind returns
    const char* reader;             // the catalogue table's reader of the kind's files
    const char* accessorSuffix;     // put after a file's accessor identifier
    const char* catalogueExtension; // the format the catalogue names (phone formats)
    const char* diskExtension;      // the format the forge writes
    const char* defaultMaker;       // the stand-in generator of an entry that names none
};
const EntryKindNames& namesOf(EntryKind kind);

// The accessor identifier of an entry. `base` is the asset name (models, materials, sky boxes)
// or the file name (file kinds). The last folder name goes in front when asked for, or when
// the identifier would otherwise begin with a digit.
std::string accessorName(EntryKind kind, std::string_view base, std::string_view folder, bool prefixFolder);

} // namespace tools::assetforge
