/*
 * Checks the mapping from URLs to paths on text alone; none of the files under /r has to exist.
 */
#include "host/storage/ResourceURL.hpp"

#include <gtest/gtest.h>

TEST(ResourceURL, CatalogueFileKindsMapToTheStandInsBesideThem) {
    const struct {
        const char* url;
        const char* path;
    } cases[] = {
        {"file:///r/UI.bundle/UI/Button/Button_Rect_long.usdc",
         "/r/UI.bundle/UI/Button/Button_Rect_long.glb"},
        {"file:///r/Chess.bundle/Chess/Pawn.usda", "/r/Chess.bundle/Chess/Pawn.glb"},
        {"/r/x/Model.USDZ", "/r/x/Model.glb"},
        {"file:///r/x/Scene.reality", "/r/x/Scene.glb"},
        {"file:///r/Audio.bundle/Audio/Dice/1xdice-001.m4a", "/r/Audio.bundle/Audio/Dice/1xdice-001.wav"},
        {"file:///r/a/b.mp3", "/r/a/b.wav"},
        {"file:///r/a/b.caf", "/r/a/b.wav"},
        {"file:///r/a/b.aif", "/r/a/b.wav"},
        {"file:///r/a/b.AIFF", "/r/a/b.wav"},
        {"file:///r/AO.bundle/AO/AO_BaseColor.png", "/r/AO.bundle/AO/AO_BaseColor.png"},
        {"file:///r/a/photo.jpg", "/r/a/photo.jpg"},
        {"file:///r/a/already.wav", "/r/a/already.wav"},
        {"file:///r/a/model.glb", "/r/a/model.glb"},
        // Dots inside the base name stay; only the extension is replaced.
        {"file:///r/a/Menu.Music_01.m4a", "/r/a/Menu.Music_01.wav"},
        {"file:///r/my folder/a.usdc", "/r/my folder/a.glb"},
    };
    for (const auto& c : cases) {
        // Adds the URL to a failure message, which would otherwise not show which row failed.
        SCOPED_TRACE(c.url);
        EXPECT_EQ(host::resourceFilePath(c.url), std::filesystem::path(c.path));
    }
}

TEST(ResourceURL, EnvironmentsAreImagesNamedInsideTheirBundle) {
    // Slashes in the name become subfolders of the bundle.
    EXPECT_EQ(
        host::environmentFilePath("/r/Sky.bundle", "VirtualEnvironmentsSkybox/SimpleLibrary/LibraryIBL"),
        std::filesystem::path("/r/Sky.bundle/VirtualEnvironmentsSkybox/SimpleLibrary/LibraryIBL.png"));
}
