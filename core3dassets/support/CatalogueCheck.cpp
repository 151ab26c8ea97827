/*
 * Tries to load the files a catalogue lists and gathers what goes wrong as lines of text, going on
 * after a problem instead of stopping at the first. Textures, sounds and sky pictures are loaded
 * and dropped, while meshes are kept by URL because the models need them again. Each model whose
 * mesh is there is then checked twice, once against its entity tree and once against the flattened
 * mesh. A model without a loaded mesh is passed over, since the mesh's own failure is what gets
 * reported.
 */
#include "core3dassets/support/CatalogueCheck.hpp"

#include "host/audio/AudioDecoder.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/scene/TextureResource.hpp"
#include "host/storage/ResourceURL.hpp"

#include <functional>
#include <map>
#include <variant>

namespace assets3d {

namespace {

// Visits every entity of a tree, parents before children.
void visit(const host::Entity& entity, const std::function<void(const host::Entity&)>& f) {
    f(entity);
    for (const auto& child : entity.children())
        visit(*child, f);
}

// What model loading with hierarchy would give each model entity, as a list of problems.
void checkHierarchy(const platform::QFModelAsset& model, const host::Entity& root,
                    std::vector<std::string>& problems) {
    // Two passes follow: from the materials, that each entity they name exists, and from the
    // entities, that the number of materials fits the number of slots.
    const auto& materials = model.modelDefinition.materialNames;
    for (const auto& m : materials) {
        const auto& name = m.materialDefinition.entityName;
        // A material that names no entity has nothing to be looked up here.
        if (!name)
            continue;
        bool found = false;
        // Only a model entity counts, so a plain entity of the same name does not satisfy the
        // material. The visit cannot stop early, so `|=` keeps an earlier hit.
        visit(root, [&](const host::Entity& e) { found |= e.isModelEntity() && e.name() == *name; });
        if (!found)
            problems.push_back(model.name + ": no model entity named " + *name + " for material " + m.name);
    }
    visit(root, [&](const host::Entity& e) {
        const auto* component = e.get<host::ModelComponent>();
        // An entity without a mesh has no slots to fill.
        if (!e.isModelEntity() || component == nullptr)
            return;
        std::size_t named = 0, unnamed = 0;
        for (const auto& m : materials) {
            const auto& name = m.materialDefinition.entityName;
            if (!name)
                ++unnamed;
            else if (*name == e.name())
                ++named;
        }
        // A material without an entity name serves only entities that no material names.
        const std::size_t taken = named + unnamed;
        const std::size_t collected = taken > 1 && unnamed > 0 ? taken - 1 : taken;
        // Too few and too many materials are both reported.
        if (collected != component->materials.size())
            problems.push_back(model.name + ": model entity " + e.name() + " has " +
                               std::to_string(component->materials.size()) + " material slots but receives " +
                               std::to_string(collected));
    });
}

} // namespace

// Each step appends to the one list, so the lines come out in the order of the steps: textures,
// meshes, collider groups, sounds, models, sky boxes.
std::vector<std::string> checkCatalogueFiles(const CatalogueContents& contents) {
    std::vector<std::string> problems;
    // Reports a URL of another kind and returns nothing, which callers take as "already reported,
    // do not load". `rfind` with position 0 tests only the start of the text.
    const auto pathOf = [&](const std::string& url) -> std::optional<std::string> {
        if (url.rfind("file://", 0) != 0) {
            problems.push_back(url + ": not a file URL");
            return std::nullopt;
        }
        return host::resourceFilePath(url).string();
    };
    for (const auto* texture : contents.textures) {
        auto path = pathOf(texture->url);
        std::string error;
        if (path && !host::TextureResource::load(*path, host::TextureSemantic::color, &error))
            problems.push_back(texture->url + ": " + error);
    }
    // Loaded trees by URL, failures included. A broken mesh used by one mesh entry and three
    // models is therefore tried once and gives one line, not four.
    std::map<std::string, std::shared_ptr<host::Entity>> meshes;
    const auto mesh = [&](const std::string& url) -> std::shared_ptr<host::Entity> {
        if (auto it = meshes.find(url); it != meshes.end())
            return it->second;
        auto path = pathOf(url);
        if (!path)
            return meshes[url] = nullptr;
        auto result = host::loadModel(*path);
        if (!result)
            problems.push_back(url + ": " + result.error);
        // Stored whether or not the load worked, so that a second request neither loads nor
        // reports again.
        return meshes[url] = result.entity;
    };
    // Called for its effect only: it fills the cache and reports what does not load.
    for (const auto* m : contents.meshes)
        mesh(m->url);
    // Collider files go through the same cache, so one that shares its URL with a mesh is not
    // loaded twice.
    for (const auto* group : contents.colliderGroups)
        mesh(group->url);
    for (const auto* audio : contents.audio) {
        auto path = pathOf(audio->url);
        if (!path)
            continue;
        const auto decoded = host::decodeAudioFile(*path);
        // Only the error side of the result matters here; the decoded sound is dropped. An
        // unplayable file gets its own wording, other errors bring their message.
        if (const auto* error = std::get_if<host::AudioDecodeError>(&decoded))
            problems.push_back(audio->url + ": " +
                               (error->kind == host::AudioDecodeError::Kind::unplayable
                                    ? "no sound in the file"
                                    : error->message));
    }
    for (const auto* model : contents.models) {
        // No `continue` here: a model without materials still goes through the checks below.
        if (model->modelDefinition.materialNames.empty())
            problems.push_back(model->name + ": no materials");
        auto root = mesh(model->modelDefinition.meshName.url);
        if (!root)
            continue;
        checkHierarchy(*model, *root, problems);
        const auto flat = host::flattenModel(*root);
        // A flattened result without a model component counts as having no slots.
        const auto slots = flat->model() ? flat->model()->materials.size() : 0;
        // One material that names no part dresses every slot of a model of several parts.
        const auto& materials = model->modelDefinition.materialNames;
        // With one unnamed material and a mesh of three slots, 3 differs from 1 but `dressesAll`
        // lets it pass this test. If that material named an entity, or the mesh had no slots, it
        // would be reported.
        const bool dressesAll = materials.size() == 1 && !materials.front().materialDefinition.entityName;
        if (slots != materials.size() && !(dressesAll && slots > 0))
            problems.push_back(model->name + ": the flattened mesh has " + std::to_string(slots) +
                               " material slots for " +
                               std::to_string(model->modelDefinition.materialNames.size()) + " materials");
    }
    // The bundle is looked up only when there are sky boxes, so other catalogues do not need it
    // here.
    if (!contents.skyboxNames.empty()) {
        auto bundle = host::ResourceBundle::named(contents.bundleName);
        for (const auto& name : contents.skyboxNames) {
            std::string error;
            const auto file =
                bundle ? host::environmentFilePath(bundle->path(), name) : std::filesystem::path();
            // A missing bundle is tested first, so the loader is never called with the empty path;
            // each sky box then gets its own line.
            if (!bundle ||
                !host::TextureResource::load(file.string(), host::TextureSemantic::hdrColor, &error))
                problems.push_back(name + ": no environment picture " + file.string() + " " + error);
        }
    }
    return problems;
}

} // namespace assets3d
