// Shows a glTF file or the built-in demo table, in a window or as a PNG picture.
//
//   scenepreview                      the demo table in a window (drag to orbit, wheel to zoom)
//   scenepreview model.glb            a model on the table
//   scenepreview --png out.png [--size 1280x800] [model.glb]   off-screen, no display needed
#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/render/Renderer.hpp"
#include "host/render/Window.hpp"
#include "host/scene/ModelLoader.hpp"
#include "tools/scenepreview/DemoTable.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// An empty png selects the window. The size counts pixels for a picture and points for a window.
struct Arguments {
    std::string png;
    std::string model;
    int width = 1280;
    int height = 800;
};

// An option that lacks its value falls through to the last branch and is rejected, as is any
// unknown option. If several models are named, the last one wins.
bool parse(int argc, char** argv, Arguments& a) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc) {
            a.png = argv[++i];
        } else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
            // Both numbers must be read, so "640" alone fails, and each side must be from 1 to
            // 8192.
            if (std::sscanf(argv[++i], "%dx%d", &a.width, &a.height) != 2 || a.width <= 0 || a.height <= 0 ||
                a.width > 8192 || a.height > 8192) {
                return false;
            }
        } else if (argv[i][0] != '-') {
            a.model = argv[i];
        } else {
            return false;
        }
    }
    return true;
}

// Puts the model on the table, scaled to about 30 cm across, and aims the camera at it.
bool addModel(tools::DemoTable& table, const std::string& path) {
    host::ModelLoadResult loaded = host::loadModel(path);
    if (!loaded) {
        std::fprintf(stderr, "scenepreview: %s\n", loaded.error.c_str());
        return false;
    }
    // Measured before the scale and position are set, since both are worked out from the unscaled
    // size.
    const host::BoundingBox bounds = loaded.entity->visualBounds(true, nullptr);
    // The longest side decides the scale; the small floor prevents a division by zero for a model
    // without extent. A model 2 units tall gets scale 0.15.
    const float size = std::max({bounds.extents().x, bounds.extents().y, bounds.extents().z, 1e-4f});
    const float scale = 0.3f / size;
    loaded.entity->setScale(host::Vec3(scale));
    // The offsets are multiplied by the scale because the position applies after it. This centres
    // the model in x and z and puts its lowest point at y = 0.0201: with min.y = -1 and scale
    // 0.15, the entity sits at 0.1701.
    loaded.entity->setPosition(
        {-bounds.center().x * scale, -bounds.min.y * scale + 0.0201f, -bounds.center().z * scale});
    table.root->addChild(loaded.entity);
    return true;
}

// Places the camera on a sphere around a point just above the origin. Yaw 0 is on the +z side and
// a larger pitch is higher. The starting values 0, 0.75 and 0.85 give a position of about (0,
// 0.61, 0.62).
void orbit(host::Entity& camera, float yaw, float pitch, float distance) {
    const host::Vec3 target(0, 0.03f, 0);
    const host::Vec3 from = target + distance * host::Vec3(std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                                                           std::cos(yaw) * std::cos(pitch));
    camera.look(target, from, {0, 1, 0}, nullptr);
}

} // namespace

// Exits with 2 for bad arguments, 1 when loading, setting up or writing fails, and 0 otherwise.
// The model is loaded before any window or renderer is made, so a bad path ends the program early.
int main(int argc, char** argv) {
    Arguments args;
    if (!parse(argc, argv, args)) {
        std::fprintf(stderr, "usage: scenepreview [--png FILE] [--size WxH] [model.gltf|model.glb]\n");
        return 2;
    }
    tools::DemoTable table = tools::DemoTable::make();
    if (!args.model.empty() && !addModel(table, args.model))
        return 1;
    std::string error;

    if (!args.png.empty()) {
        auto pictures = host::OffscreenPicture::create(&error);
        if (!pictures) {
            std::fprintf(stderr, "scenepreview: no off-screen renderer: %s\n", error.c_str());
            return 1;
        }
        // A step of zero seconds: the still shows the scene at its starting time, through the
        // camera as the table set it up.
        table.scene->update(0.0);
        host::RgbaBitmap image =
            pictures->render(*table.scene, *table.camera, table.background, args.width, args.height);
        if (!host::writePng(image, args.png, &error)) {
            std::fprintf(stderr, "scenepreview: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }

    auto window = host::Window::create(
        {.title = "Playden scene preview", .widthPoints = args.width, .heightPoints = args.height}, &error);
    if (!window) {
        std::fprintf(stderr, "scenepreview: %s (try --png FILE)\n", error.c_str());
        return 1;
    }
    // Declared after the window, so it is destroyed before the window on every way out.
    auto renderer = host::Renderer::create(host::Renderer::Output::window, {}, &error);
    if (!renderer) {
        std::fprintf(stderr, "scenepreview: %s\n", error.c_str());
        return 1;
    }
    // These replace the table's own camera placement, so the window's first view need not match
    // the PNG's.
    float yaw = 0.0f, pitch = 0.75f, distance = 0.85f;
    float lastX = 0, lastY = 0;
    orbit(*table.camera, yaw, pitch, distance);
    const auto start = std::chrono::steady_clock::now();
    auto previous = start;
    for (bool running = true; running;) {
        for (const host::InputEvent& event : window->pollEvents()) {
            if (const auto* life = std::get_if<host::LifecycleEvent>(&event)) {
                // Combining with the old value makes a stop final: later events in the same batch
                // cannot set running back to true. The current frame is still drawn before the
                // loop ends.
                running = running && life->kind != host::LifecycleEvent::Kind::closeRequested;
            } else if (const auto* key = std::get_if<host::KeyEvent>(&event)) {
                running = running && key->key != host::Key::escape;
            } else if (const auto* p = std::get_if<host::PointerEvent>(&event)) {
                if (p->phase == host::PointerEvent::Phase::moved && p->buttonHeld) {
                    // A drag of 100 units turns the view by 1 radian.
                    yaw -= (p->x - lastX) * 0.01f;
                    // The upper limit stays below pi/2, where the view direction would be parallel
                    // to the up vector and the camera's roll undefined. The lower limit keeps the
                    // camera above its target.
                    pitch = std::clamp(pitch + (p->y - lastY) * 0.01f, 0.1f, 1.5f);
                    orbit(*table.camera, yaw, pitch, distance);
                }
                // Remembered for every pointer event, held or not, so a new drag continues from
                // the latest position instead of jumping.
                lastX = p->x;
                lastY = p->y;
            } else if (const auto* s = std::get_if<host::ScrollEvent>(&event)) {
                // The exponential makes zooming proportional at any distance, and an equal scroll
                // back undoes it unless a limit was hit. A dy of 100 multiplies the distance by
                // about 1.65.
                distance = std::clamp(distance * std::exp(s->dy * 0.005f), 0.2f, 4.0f);
                orbit(*table.camera, yaw, pitch, distance);
            }
        }
        const auto now = std::chrono::steady_clock::now();
        // The scene advances by the time since the previous frame, whereas drawScene below gets
        // the total since the start.
        table.scene->update(std::chrono::duration<double>(now - previous).count());
        previous = now;
        // Asked for on each frame, so a resized window is drawn at its new size.
        auto [w, h] = window->drawableSize();
        renderer->beginFrame(w, h);
        renderer->drawScene(*table.scene, *table.camera, table.background, {0, 0, w, h},
                            std::chrono::duration<double>(now - start).count());
        renderer->endFrame();
        window->swap();
    }
    return 0;
}
