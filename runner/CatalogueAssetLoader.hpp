#pragma once

#include "platform/assets/loader/QFAsyncAssetLoader.hpp"
#include "runner/KeptSurroundings.hpp"
#include "runner/SessionAssetLoader.hpp"

#include <memory>

namespace runner {

// The session's loads through the shared asset loader and its caches: the generated catalogue
// assets themselves. A failing asset ends the program inside the loader (they ship with it).
// Given surroundings kept between sessions, loads of the surroundings come from them (and fill
// them the first time).
class CatalogueAssetLoader final : public SessionAssetLoader {
public:
    explicit CatalogueAssetLoader(std::shared_ptr<platform::QFAsyncAssetLoader> loader,
                                  std::shared_ptr<KeptSurroundings> surroundings = nullptr)
        : loader_(std::move(loader)), surroundings_(std::move(surroundings)) {}
    host::Task<SessionKlump> loadAssetKlump(SessionKlumpDefinition definition) override;

    const std::shared_ptr<platform::QFAsyncAssetLoader>& loader() const { return loader_; }

private:
    std::shared_ptr<platform::QFAsyncAssetLoader> loader_;
    std::shared_ptr<KeptSurroundings> surroundings_;
};

} // namespace runner
