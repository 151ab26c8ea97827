#include "uicomponents/AsyncFileImage.hpp"

#include "host/async/RunOnWorker.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "host/scene/TextureResource.hpp"
#include "host/ui/Component.hpp"
#include "host/ui/Views.hpp"

#include <memory>
#include <utility>

namespace ui {

using namespace host::ui;

namespace {

std::optional<host::ImageSurface> readPicture(const std::filesystem::path& file) {
    auto texture = host::TextureResource::load(file.string(), host::TextureSemantic::color);
    if (!texture)
        return std::nullopt;
    return host::ImageSurface::fromRgba(texture->bitmap());
}

// Its arguments live in the coroutine's own frame: a view's task closure can be replaced by the
// next render while the read is still under way.
template <typename Slot> host::Task<void> readInto(std::optional<std::filesystem::path> file, Slot picture) {
    if (!file)
        co_return;
    // A named job: a closure made inside the awaited expression was destroyed twice.
    const std::function<std::optional<host::ImageSurface>()> job = [path = *file] {
        return readPicture(path);
    };
    auto read = co_await host::runOnWorker(job);
    if (read)
        picture.set(std::make_shared<const host::ImageSurface>(std::move(*read)));
}

} // namespace

View AsyncFileImage(std::optional<std::filesystem::path> file, std::function<View(Image)> content) {
    return Component("AsyncFileImage", [file, content](Context& ctx) {
        auto picture = ctx.state(std::shared_ptr<const host::ImageSurface>{});
        View shown = *picture ? content(Image::bitmap(**picture)) : ProgressView();
        return Group({shown}).task([file, picture] { return readInto(file, picture); });
    });
}

} // namespace ui
