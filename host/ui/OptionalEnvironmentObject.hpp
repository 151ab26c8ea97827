#pragma once

#include "host/ui/Component.hpp"

#include <memory>

namespace host::ui {

// The object of that type when one was put into the environment above, else null: for what a
// view can do without (a sound player on a desktop without sound). `Context::environmentObject`
// is the form for objects that must be there.
template <class T> std::shared_ptr<T> optionalEnvironmentObject(const Context& context) {
    return std::static_pointer_cast<T>(context.environment().object(typeid(T)));
}

} // namespace host::ui
