#pragma once

#include "host/async/MainLoop.hpp"
#include "host/scene/EnvironmentResource.hpp"
#include "host/scene/Entity.hpp"
#include "host/scene/TextureResource.hpp"
#include "host/storage/ResourceBundle.hpp"

#include <functional>
#include <memory>
#include <string>
#include <variant>

namespace platform {

// Why the platform could not load a file: missing, or present but not decodable.
struct QFPlatformLoadError {
    bool fileMissing = false;
    std::string message;
};

// What the asset loader asks of the system: asynchronous reads of the stand-in files. Every
// delivery runs exactly once, later, on the main loop. Paths are already mapped to stand-ins.
class QFAssetPlatform {
public:
    template <class T> using Delivery = std::function<void(std::variant<T, QFPlatformLoadError>)>;

    virtual ~QFAssetPlatform() = default;
    virtual void loadTexture(const std::string& path, host::TextureSemantic semantic,
                             Delivery<std::shared_ptr<host::TextureResource>> delivery) = 0;
    virtual void loadImage(const std::string& path,
                           Delivery<std::shared_ptr<const host::RgbaBitmap>> delivery) = 0;
    // Flattened: one model entity showing the whole file (a single skinned mesh keeps its joints);
    // otherwise the file's entity tree. Either way the file's clips are the entity's animations.
    virtual void loadEntity(const std::string& path, bool flattened,
                            Delivery<std::shared_ptr<host::Entity>> delivery) = 0;
    virtual void loadEnvironment(const host::ResourceBundle& bundle, const std::string& name,
                                 Delivery<std::shared_ptr<host::EnvironmentResource>> delivery) = 0;
};

// The real platform: decodes on the worker pool and delivers on the given main loop.
class WorkerAssetPlatform final : public QFAssetPlatform {
public:
    explicit WorkerAssetPlatform(host::MainLoop& loop) : loop_(loop) {}

    void loadTexture(const std::string& path, host::TextureSemantic semantic,
                     Delivery<std::shared_ptr<host::TextureResource>> delivery) override;
    void loadImage(const std::string& path,
                   Delivery<std::shared_ptr<const host::RgbaBitmap>> delivery) override;
    void loadEntity(const std::string& path, bool flattened,
                    Delivery<std::shared_ptr<host::Entity>> delivery) override;
    void loadEnvironment(const host::ResourceBundle& bundle, const std::string& name,
                         Delivery<std::shared_ptr<host::EnvironmentResource>> delivery) override;

private:
    host::MainLoop& loop_;
};

} // namespace platform
