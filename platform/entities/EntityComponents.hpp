#pragma once

#include "platform/foundation/FatalError.hpp"

#include "host/scene/Entity.hpp"

#include <memory>
#include <source_location>
#include <string>
#include <typeinfo>

namespace platform {

// The type's own name without namespaces ("ModelComponent"), as messages name component types.
std::string componentTypeName(const std::type_info& type);

namespace detail {
template <class T> struct ComponentNameOf {
    static const std::type_info& type() { return typeid(T); }
};
// A reference-type component is stored as a shared pointer; it is named by what it points to.
template <class T> struct ComponentNameOf<std::shared_ptr<T>> {
    static const std::type_info& type() { return typeid(T); }
};
} // namespace detail

template <class T> std::string componentTypeName() {
    return componentTypeName(detail::ComponentNameOf<T>::type());
}

// The entity's own component of type T; a missing one is a broken invariant of our code.
template <class T>
T& requiredComponent(host::Entity& entity, std::source_location loc = std::source_location::current()) {
    if (T* component = entity.get<T>())
        return *component;
    fatalError("The entity " + entity.name() + " doesn't have a required component of type " +
                   componentTypeName<T>(),
               loc);
}

template <class T> T* optionalComponent(host::Entity& entity) {
    return entity.get<T>();
}

// Reads the required component, changes the copy and stores it back.
template <class T, class Mutation>
void modifyRequiredComponent(host::Entity& entity, Mutation&& mutate,
                             std::source_location loc = std::source_location::current()) {
    T copy = requiredComponent<T>(entity, loc);
    mutate(copy);
    entity.set<T>(std::move(copy));
}

// The nearest ancestor (not the entity itself) holding a component of type T.
template <class T> host::Entity* ancestorWithComponent(const host::Entity& entity) {
    for (host::Entity* e = entity.parent(); e != nullptr; e = e->parent()) {
        if (e->has<T>())
            return e;
    }
    return nullptr;
}

} // namespace platform
