/*
 * Paints a backdrop from two stacked gradients, the glow over the wood.
 */
#include "uicomponents/RoomBackdrop.hpp"

#include "host/ui/Shape.hpp"
#include "host/ui/Views.hpp"

namespace ui {

using namespace host::ui;

View RoomBackdrop() {
    // The glow ends in its own colour at zero alpha, so only its strength fades, not its hue.
    return ZStack(
        {LinearGradientView({{{host::Rgba::hex(0x4A2E17), 0}, {host::Rgba::hex(0x1E1209), 1}},
                             UnitPoint::top(),
                             UnitPoint::bottom()}),
         RadialGradientView({{{host::Rgba::hex(0xE8B867, 0.28f), 0}, {host::Rgba::hex(0xE8B867, 0), 1}},
                             UnitPoint{0.5, 0.15},
                             0,
                             700})});
}

} // namespace ui
