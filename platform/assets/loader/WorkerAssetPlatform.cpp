/*
 * Loads textures, pictures, entity trees and environments on the shared worker pool and answers on
 * the main loop. Each load method packs copies of its arguments into a job that returns either the
 * value or a QFPlatformLoadError, and onWorker carries that result back to the caller's delivery.
 * The jobs use no member of the platform object, so nothing in it needs a lock.
 */
#include "platform/assets/loader/QFAssetPlatform.hpp"

#include "host/async/WorkerPool.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"

#include <filesystem>

namespace platform {
namespace {

// Runs `work` on the shared pool and hands its result to `delivery` on the loop. The loop counts
// the job as outside work meanwhile, so tests can settle on it. A loop that is gone by the time
// the work ends (a test torn down mid-load) gets nothing.
template <class T, class Work>
void onWorker(host::MainLoop& loop, Work work, QFAssetPlatform::Delivery<T> delivery) {
    // Begun before the job is queued, so the loop cannot look settled while the load still waits
    // for a thread. It is shared because the job posts through it and the posted step releases it.
    auto pending = std::make_shared<host::ExternalWork>(loop.beginExternalWork());
    host::WorkerPool::shared().execute(
        [work = std::move(work), delivery = std::move(delivery), pending]() mutable {
            // Held by pointer because the posted lambda is not mutable: it could not move from a
            // captured variant, but it can move out of what a pointer leads to.
            auto result = std::make_shared<std::variant<T, QFPlatformLoadError>>(work());
            pending->post([delivery = std::move(delivery), result, pending] {
                delivery(std::move(*result));
                // Released only after the delivery has run, so a further load started inside the
                // delivery is counted before this one stops counting.
                pending->release();
            });
        });
}

// The first field tells a missing file from one that exists but could not be read. The error_code
// overload keeps the lookup from throwing; a lookup that fails itself yields false and so counts
// as missing.
QFPlatformLoadError failure(const std::string& path, std::string message) {
    std::error_code ignored;
    return {!std::filesystem::exists(path, ignored), std::move(message)};
}

// The one skinned mesh of a file keeps its joints; anything else is baked into one entity.
std::shared_ptr<host::Entity> flattened(const host::Entity& root) {
    std::shared_ptr<host::Entity> skinned;
    int models = 0;
    // A std::function, since the lambda has to call itself. It looks at children only, so the root
    // is not counted even if it is a model entity.
    std::function<void(const host::Entity&)> visit = [&](const host::Entity& entity) {
        for (const auto& child : entity.children()) {
            if (child->isModelEntity()) {
                ++models;
                const auto& model = static_cast<const host::ModelEntity&>(*child);
                if (!model.jointNames().empty())
                    skinned = child;
            }
            visit(*child);
        }
    };
    visit(root);
    std::shared_ptr<host::Entity> result;
    // A skinned body plus an unskinned hat makes two models and is baked, as is a single model
    // without joints.
    if (models == 1 && skinned) {
        result = skinned->clone(false);
        // The mesh's own placement is dropped, and nothing folds in its ancestors' transforms on
        // this path.
        result->setTransform(host::Transform{});
    } else {
        result = host::flattenModel(root);
    }
    // The result is a different entity from the root, so the file's animations have to be handed
    // over in both cases.
    result->setAvailableAnimations(root.availableAnimations());
    return result;
}

} // namespace

void WorkerAssetPlatform::loadTexture(const std::string& path, host::TextureSemantic semantic,
                                      Delivery<std::shared_ptr<host::TextureResource>> delivery) {
    // The job's return type is spelled out because its two returns differ in type, which a lambda
    // cannot deduce.
    onWorker<std::shared_ptr<host::TextureResource>>(
        loop_,
        [path, semantic]() -> std::variant<std::shared_ptr<host::TextureResource>, QFPlatformLoadError> {
            std::string error;
            if (auto texture = host::TextureResource::load(path, semantic, &error))
                return texture;
            return failure(path, error);
        },
        std::move(delivery));
}

void WorkerAssetPlatform::loadImage(const std::string& path,
                                    Delivery<std::shared_ptr<const host::RgbaBitmap>> delivery) {
    onWorker<std::shared_ptr<const host::RgbaBitmap>>(
        loop_,
        [path]() -> std::variant<std::shared_ptr<const host::RgbaBitmap>, QFPlatformLoadError> {
            // A picture for code to draw with: decoded straight into the one copy it keeps.
            std::string error;
            if (auto bitmap = host::decodeImageFile(path, &error)) {
                return std::make_shared<const host::RgbaBitmap>(std::move(*bitmap));
            }
            return failure(path, error);
        },
        std::move(delivery));
}

void WorkerAssetPlatform::loadEntity(const std::string& path, bool flatten,
                                     Delivery<std::shared_ptr<host::Entity>> delivery) {
    onWorker<std::shared_ptr<host::Entity>>(
        loop_,
        [path, flatten]() -> std::variant<std::shared_ptr<host::Entity>, QFPlatformLoadError> {
            auto loaded = host::loadModel(path);
            if (!loaded)
                return failure(path, loaded.error);
            if (!flatten)
                return loaded.entity;
            // Flattening also happens on the worker, so a large model does not hold up the loop.
            return flattened(*loaded.entity);
        },
        std::move(delivery));
}

void WorkerAssetPlatform::loadEnvironment(const host::ResourceBundle& bundle, const std::string& name,
                                          Delivery<std::shared_ptr<host::EnvironmentResource>> delivery) {
    // Resolved before the job is queued: the job then needs only the path and name, and the bundle
    // need not outlive this call.
    const auto path = host::environmentFilePath(bundle.path(), name).string();
    onWorker<std::shared_ptr<host::EnvironmentResource>>(
        loop_,
        [path, name]() -> std::variant<std::shared_ptr<host::EnvironmentResource>, QFPlatformLoadError> {
            std::string error;
            if (auto sky = host::TextureResource::load(path, host::TextureSemantic::hdrColor, &error)) {
                return host::EnvironmentResource::make(name, std::move(sky));
            }
            return failure(path, error);
        },
        std::move(delivery));
}

} // namespace platform
