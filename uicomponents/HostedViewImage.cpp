/*
 * Renders the held view off-screen into a bitmap of exactly the requested pixels, or gives nothing
 * when the size, the scale or the rendering is unusable.
 */
#include "uicomponents/HostedViewImage.hpp"

#include "host/ui/ViewHost.hpp"

namespace ui {

std::optional<host::RgbaBitmap> HostedViewImage::draw(int pixelWidth, int pixelHeight, double scale) const {
    // Written as !(scale > 0) so that NaN is refused too.
    if (pixelWidth <= 0 || pixelHeight <= 0 || !(scale > 0))
        return std::nullopt;
    // The view fills exactly the requested points, centred, whatever its own size.
    const host::ui::Size points{pixelWidth / scale, pixelHeight / scale};
    const auto framed = view_.frame(points.width, points.height);
    const host::ImageSurface image = host::ui::renderToImage(framed, points, scale);
    if (!image.isValid())
        return std::nullopt;
    host::RgbaBitmap bitmap = image.toRgbaBitmap();
    if (bitmap.width != pixelWidth || bitmap.height != pixelHeight)
        return std::nullopt;
    return bitmap;
}

} // namespace ui
