#pragma once

// The engine layer's texts are the foundation's QFString values: made and compared here,
// resolved to display text through the localizer that the localizations module installs.
#include "platform/foundation/QFString.hpp"
