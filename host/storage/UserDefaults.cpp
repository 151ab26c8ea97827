/*
 * Makes the shared store once; its path stays fixed if PLAYDEN_HOME changes later.
 */
#include "host/storage/UserDefaults.hpp"

#include "host/storage/AppPaths.hpp"

namespace host {

std::shared_ptr<UserDefaults> UserDefaults::standard() {
    static const auto store = std::make_shared<UserDefaults>(AppPaths::playdenHome() / "defaults.json");
    return store;
}

} // namespace host
