#pragma once

#include "host/scene/Material.hpp"
#include "runner/VirtualEnvironmentManager.hpp"

#include <memory>

namespace runner {

// Surroundings of a single plain colour: a delegate attached to it is told that colour as its
// background, and nothing else ever changes. No table uses it yet.
class ConstantColorVirtualEnvironmentManager final {
public:
    explicit ConstantColorVirtualEnvironmentManager(host::Color constantColor)
        : constantColor_(constantColor) {}

    host::Color constantColor() const { return constantColor_; }
    const std::shared_ptr<VirtualEnvironmentDelegate>& delegate() const { return delegate_; }

    // Holds the delegate strongly and sends it the colour.
    void setDelegate(std::shared_ptr<VirtualEnvironmentDelegate> delegate) {
        delegate_ = std::move(delegate);
        if (delegate_)
            delegate_->setBackground({platform::BackgroundEnvironment::color{constantColor_}});
    }

private:
    host::Color constantColor_;
    std::shared_ptr<VirtualEnvironmentDelegate> delegate_;
};

} // namespace runner
