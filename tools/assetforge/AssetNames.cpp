/*
 * Derives asset names and C++ accessor identifiers from folder and file names by text rules alone,
 * with no state beyond a fixed table of kinds. Model and material names are built on folderKey,
 * and modelVariant takes such a material name apart again, so it must change together with
 * materialName. accessorName reduces a name to its last part where the kind calls for it, turns it
 * into lower camel case and adds the suffix of its kind.
 */
#include "tools/assetforge/AssetNames.hpp"

#include <cctype>
#include <cstddef>
#include <vector>

namespace tools::assetforge {

namespace {

// The cast matters here and below: the ctype functions are undefined for a negative char, which a
// byte of a UTF-8 name can be.
bool isAlnum(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}
bool isUpper(char c) {
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool isLower(char c) {
    return std::islower(static_cast<unsigned char>(c)) != 0;
}
char lower(char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}
char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

std::vector<std::string> pieces(std::string_view text) {
    std::vector<std::string> out;
    std::string current;
    for (char c : text) {
        if (isAlnum(c)) {
            current += c;
        } else if (!current.empty()) {
            out.push_back(std::move(current));
            // A moved-from string has no guaranteed content, so it is emptied before reuse.
            current.clear();
        }
    }
    if (!current.empty())
        out.push_back(std::move(current));
    return out;
}

bool ends(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

} // namespace

const EntryKindNames& namesOf(EntryKind kind) {
    // In the order of EntryKind.
    static constexpr EntryKindNames names[] = {
        {"platform::QFTextureAsset", "texture", "Texture", "png", "png", "solid"},
        {"platform::QFMeshAsset", "mesh", "Mesh", "usdc", "glb", "slab"},
        {"platform::QFAudioAsset", "audio", "", "m4a", "wav", "click"},
        {"platform::QFColliderGroupAsset", "colliderGroup", "ColliderGroup", "usda", "glb", "colliderFile"},
        {"platform::QFMaterialAsset", "", "", "", "", ""},
        {"platform::QFModelAsset", "", "", "", "", ""},
        {"platform::QFSkyboxAsset", "", "", "", "", ""},
    };
    // The kind is the index, so a new EntryKind needs a row at the same place.
    return names[static_cast<std::size_t>(kind)];
}

std::string folderKey(std::string_view folder) {
    std::string key;
    for (char c : folder)
        if (c != '/')
            key += c;
    return key;
}

std::string materialName(std::string_view folder, std::string_view ownName) {
    const auto key = folderKey(folder);
    return key + "/" + key + std::string(ownName);
}

std::string modelVariant(std::string_view folder, std::string_view materialFullName) {
    const auto key = folderKey(folder);
    const auto prefix = key + "/" + key;
    constexpr std::string_view suffix = "_Material";
    // For folder "UI/Button", "UIButton/UIButtonDisabled_Material" gives "Disabled", and a name
    // from another folder gives an empty text.
    if (materialFullName.substr(0, prefix.size()) != prefix || !ends(materialFullName, suffix))
        return "";
    auto rest = materialFullName.substr(prefix.size());
    return std::string(rest.substr(0, rest.size() - suffix.size()));
}

std::string modelName(std::string_view folder, std::string_view variant, std::string_view meshFile) {
    const auto key = folderKey(folder);
    std::string letters;
    // Dropping the other characters means that "icon_2" and "icon2" lead to the same model name.
    for (char c : meshFile)
        if (isAlnum(c))
            letters += c;
    return key + "/" + key + std::string(variant) + letters + "Model";
}

std::string skyboxName(std::string_view folder, std::string_view ownName) {
    return std::string(folder) + "/" + std::string(ownName);
}

std::string lowerCamel(std::string_view text) {
    std::string out;
    const auto parts = pieces(text);
    for (std::size_t p = 0; p < parts.size(); ++p) {
        std::string piece = parts[p];
        if (p == 0) {
            std::size_t run = 0;
            while (run < piece.size() && isUpper(piece[run]))
                ++run;
            // "UIButton" has a run of 3, as the B counts, and end is 2; "UI2" has a run of 2 with
            // no word after it and becomes "ui2".
            if (run >= 2) {
                // Keep the run's last capital when it starts a lower-case word: "UIButton" -> "uiButton".
                const bool wordFollows = run < piece.size() && isLower(piece[run]);
                const std::size_t end = wordFollows ? run - 1 : run;
                for (std::size_t i = 0; i < end; ++i)
                    piece[i] = lower(piece[i]);
            } else if (!piece.empty()) {
                piece[0] = lower(piece[0]);
            }
        } else {
            // pieces never returns an empty piece, so the first character exists.
            piece[0] = upper(piece[0]);
        }
        out += piece;
    }
    return out;
}

// The result is a view into name, so the text behind it must outlive the result.
std::string_view lastComponent(std::string_view name) {
    const auto slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

std::string accessorName(EntryKind kind, std::string_view base, std::string_view folder, bool prefixFolder) {
    const bool named = kind == EntryKind::material || kind == EntryKind::model || kind == EntryKind::skybox;
    const std::string_view own = named ? lastComponent(base) : base;
    std::string identifier = lowerCamel(own);
    const bool digitFirst = !identifier.empty() && std::isdigit(static_cast<unsigned char>(identifier[0]));
    // A texture "3Circle" in folder "UI/Shapes" would start with a digit, so it becomes
    // shapes3CircleTexture.
    if (prefixFolder || digitFirst)
        identifier = lowerCamel(std::string(lastComponent(folder)) + "_" + std::string(own));
    return identifier + namesOf(kind).accessorSuffix;
}

} // namespace tools::assetforge
