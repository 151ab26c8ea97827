#pragma once

namespace platform {

// The shared 3D interface assets of a match (models of buttons, labels, name tags and
// feedback markers) as the in-game interface holds them. The widget kit derives the loaded
// set from this; the interface itself only keeps it and hands it out.
class InGameUIAssetSet {
public:
    virtual ~InGameUIAssetSet() = default;
};

} // namespace platform
