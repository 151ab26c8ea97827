/*
 * Helpers that search, measure and print an entity tree. Collecting functions share one pre-order
 * traversal, while path lookups share walk, which matches one name per level and records where it
 * failed. The caller chooses what a failed lookup means: childAtPath and child end the program
 * with a message built from that record, findChildAtPath returns null. Ancestor tests climb the
 * parent links instead and never count the starting entity.
 */
#include "platform/entities/EntityHelpers.hpp"

#include "platform/entities/ShaderParameters.hpp"
#include "platform/foundation/FatalError.hpp"

#include <cstdio>
#include <functional>
#include <iostream>
#include <sstream>

namespace platform {

namespace {

// Visits a parent before its children, so collected lists start with the entity itself if it
// matches. The visitor must not add or remove children, as the child list is being iterated.
void preOrder(host::Entity& entity, const std::function<void(host::Entity&)>& visit) {
    visit(entity);
    for (const auto& c : entity.children())
        preOrder(*c, visit);
}

// Empty parts are kept: "a//b" gives "a", "" and "b". The result always has at least one part,
// which walk needs because it reads a component before any check.
std::vector<std::string> split(const std::string& path, char separator) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        const auto at = path.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(path.substr(start));
            return parts;
        }
        parts.push_back(path.substr(start, at - start));
        start = at + 1;
    }
}

std::string quotedList(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += "\"" + items[i] + "\"";
    }
    return out + "]";
}

} // namespace

// Depth-first and including the entity itself: a model deep under the first child is found before
// a second child that is a model.
std::shared_ptr<host::ModelEntity> firstModelEntity(host::Entity& entity) {
    if (entity.isModelEntity())
        return std::static_pointer_cast<host::ModelEntity>(entity.shared_from_this());
    for (const auto& c : entity.children()) {
        if (auto found = firstModelEntity(*c))
            return found;
    }
    return nullptr;
}

std::vector<std::shared_ptr<host::ModelEntity>> allModelEntities(host::Entity& entity) {
    std::vector<std::shared_ptr<host::ModelEntity>> out;
    preOrder(entity, [&](host::Entity& e) {
        if (e.isModelEntity())
            out.push_back(std::static_pointer_cast<host::ModelEntity>(e.shared_from_this()));
    });
    return out;
}

// The match is case-sensitive, covers the entity itself, and an empty text matches every entity.
std::vector<std::shared_ptr<host::Entity>> entitiesWithNameContaining(host::Entity& entity,
                                                                      const std::string& text) {
    std::vector<std::shared_ptr<host::Entity>> out;
    preOrder(entity, [&](host::Entity& e) {
        if (e.name().find(text) != std::string::npos)
            out.push_back(e.shared_from_this());
    });
    return out;
}

std::shared_ptr<host::Entity> childAtPath(host::Entity& entity, const std::string& path) {
    return child(entity, split(path, '/'), 0);
}

namespace {

// Where a path walk found nothing: the entity whose children lacked the component at `index`.
struct MissingStep {
    host::Entity* at = nullptr;
    std::size_t index = 0;
};

// No backtracking: every match is followed, and the last one in child order wins; the first
// step that matches nothing ends the walk with null and is kept in `missing`.
std::shared_ptr<host::Entity> walk(host::Entity& entity, const std::vector<std::string>& components,
                                   std::size_t index, MissingStep& missing) {
    // Requires index to be within components; child checks this, and findChildAtPath starts at 0
    // of a list that is never empty.
    const std::string& component = components[index];
    const bool last = index + 1 == components.size();
    std::shared_ptr<host::Entity> result;
    for (const auto& c : entity.children()) {
        if (c->name() != component && component != "*")
            continue;
        result = last ? c : walk(*c, components, index + 1, missing);
        if (!result)
            return nullptr;
    }
    // Set only at the level where no child matched. A failure further down has already returned
    // above, so its record is not overwritten by the outer levels.
    if (!result)
        missing = {&entity, index};
    return result;
}

} // namespace

std::shared_ptr<host::Entity> findChildAtPath(host::Entity& entity, const std::string& path) {
    MissingStep missing;
    return walk(entity, split(path, '/'), 0, missing);
}

std::shared_ptr<host::Entity> child(host::Entity& entity, const std::vector<std::string>& components,
                                    std::int64_t index) {
    // A walk may begin partway through the list; components before index are then ignored.
    if (index < 0 || static_cast<std::uint64_t>(index) >= components.size()) {
        fatalError("Path index " + std::to_string(index) + " is outside " + quotedList(components));
    }
    MissingStep missing;
    auto result = walk(entity, components, static_cast<std::size_t>(index), missing);
    if (!result) {
        std::string names;
        // `missing.at` can't be null here, because every null result of walk comes from a level
        // that filled in the record.
        for (const auto& c : missing.at->children())
            names += c->name() + ",";
        fatalError("Couldn't find child object '" + components[missing.index] +
                   "'. The children available are [" + names + "] (index " + std::to_string(missing.index) +
                   " in " + quotedList(components) + ")");
    }
    return result;
}

host::Entity& rootEntity(host::Entity& entity) {
    return entity.root();
}

host::Entity* ancestorNamed(const host::Entity& entity, const std::string& name) {
    for (host::Entity* e = entity.parent(); e != nullptr; e = e->parent()) {
        if (e->name() == name)
            return e;
    }
    return nullptr;
}

// Strict: an entity is not its own descendant.
bool isDescendant(const host::Entity& entity, const host::Entity& of) {
    return isDescendant(entity, of.id());
}

bool isDescendant(const host::Entity& entity, host::Entity::ID ofID) {
    for (host::Entity* e = entity.parent(); e != nullptr; e = e->parent()) {
        if (e->id() == ofID)
            return true;
    }
    return false;
}

// The children that have children of their own lead the way down; once no child has any,
// the children themselves are the bottom level.
std::vector<std::shared_ptr<host::Entity>> bottomLevelEntities(host::Entity& entity) {
    std::vector<std::shared_ptr<host::Entity>> branches;
    for (const auto& c : entity.children()) {
        if (!c->children().empty())
            branches.push_back(c);
    }
    if (branches.empty())
        return entity.children();
    std::vector<std::shared_ptr<host::Entity>> out;
    for (const auto& b : branches) {
        auto below = bottomLevelEntities(*b);
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

glm::vec3 scaleToWidth(host::Entity& entity, std::optional<float> targetWidth, const glm::vec3& size,
                       float scale) {
    // The scale cancels out, leaving targetWidth / size.x, so scale and size.x must not be 0 when
    // a width is given. Target 3, scale 2 and size (4, 1, 1) give an x factor of 0.75 and a
    // returned size of (3, 2, 2). Height and depth keep the plain scale, so the proportions can
    // change.
    const float xFactor = targetWidth ? *targetWidth / (scale * size.x) * scale : scale;
    entity.setScale(glm::vec3(xFactor, scale, scale));
    return glm::vec3(size.x * xFactor, size.y * scale, size.z * scale);
}

// The entity itself is included if it is a model; other entities are only passed through.
void setShaderVectorRecursively(host::Entity& entity, const glm::vec4& value) {
    for (const auto& model : allModelEntities(entity))
        setShaderVector(*model, value);
}

void printHierarchy(const host::Entity& entity, std::int64_t depth) {
    // One tab per level. A negative depth is clamped to no indent, since the cast to an unsigned
    // size would make it huge.
    std::string line(static_cast<std::size_t>(depth > 0 ? depth : 0), '\t');
    line += "◉ ";
    line += entity.typeName();
    line += "(" + entity.name();
    if (const host::Scene* scene = entity.scene()) {
        std::ostringstream text;
        text << "Scene(" << static_cast<const void*>(scene) << ")";
        line += ") - scene: " + text.str();
    } else {
        line += ") - no scene";
    }
    std::cout << line << '\n';
    for (const auto& c : entity.children())
        printHierarchy(*c, depth + 1);
}

} // namespace platform
