#pragma once

#include "host/ui/View.hpp"
#include "platform/entities/ViewRenderer.hpp"

namespace ui {

// A 2D view as the 3D scene's view renderer draws it: laid out at the requested size and drawn
// off-screen, for panels that become textures on the table.
//     auto image = platform::ViewRenderer::render(ui::HostedViewImage(LevelMeter(model)), 200, 100);
class HostedViewImage final : public platform::RenderableView {
public:
    explicit HostedViewImage(host::ui::View view) : view_(std::move(view)) {}
    std::optional<host::RgbaBitmap> draw(int pixelWidth, int pixelHeight, double scale) const override;

private:
    host::ui::View view_;
};

} // namespace ui
