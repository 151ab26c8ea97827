#pragma once

namespace host::ui {

// Told after every draw pass of a view host. The image catalogue lets go of the pictures that
// were drawn once and that no display list has held, nor anything asked for, for a few passes
// (the game list's pictures while a table is open); asked for again, they are decoded again.
// Pictures no screen has drawn yet (decoded ahead, or only measured) stay.
void noteCatalogImagesDrawn();

} // namespace host::ui
