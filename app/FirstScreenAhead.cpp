#include "app/FirstScreenAhead.hpp"

#include "app/GameList.hpp"

#include "host/graphics/FontRegistry.hpp"
#include "host/ui/Image.hpp"
#include "runner/SimpleGameRunnerLoaderView.hpp"

namespace app {

void prepareFirstScreenAhead(host::Executor& workers) {
    // Any question to fontconfig loads its configuration and caches for the whole process.
    workers.execute([] {
        host::FontRegistry::isInstalled(
            host::FontRegistry::systemFace(host::FontWeight::regular, host::FontDesign::standard));
    });
    // One job a picture: the catalogue decodes them side by side.
    for (const ui::ImageAsset& picture : gameListPictures()) {
        workers.execute([picture] { picture.bitmap(); });
    }
    prepareLoadingScreenAhead(workers);
}

void prepareLoadingScreenAhead(host::Executor& workers) {
    workers.execute([] { host::ui::ImageCatalog::image(runner::GameRunnerAssets::heroArt); });
}

} // namespace app
