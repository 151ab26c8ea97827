#pragma once

#include "platform/entities/BackgroundEnvironment.hpp"
#include "runner/SessionAssetLoader.hpp"
#include "runner/VirtualTableManager.hpp"

#include <functional>
#include <memory>

namespace runner {

// One kind of surroundings of the table. Each step answers through its completion, on the
// main loop and never inside the call, except where said.
class VirtualEnvironment {
public:
    using Completion = std::function<void()>;
    virtual ~VirtualEnvironment() = default;
    virtual void load(Completion completion) = 0;
    virtual bool isLoading() const { return false; }
    virtual void show(Completion completion) = 0;
    virtual void hide(Completion completion) = 0;
    virtual void update(double) {}
};

// The table theme change the environments make themselves; one asked for while the table loads
// is made once the load is done, so the surroundings never leave the table of the wrong theme.
void setTableTheme(VirtualTableManager& table, VirtualTableManager::TableTheme theme, bool instant);

// No surroundings and no table.
class NoEnvironment final : public VirtualEnvironment {
public:
    void load(Completion completion) override;
    void show(Completion completion) override;
    void hide(Completion completion) override;
};

// No surroundings, only the table.
class NoEnvironmentWithTable final : public VirtualEnvironment,
                                     public std::enable_shared_from_this<NoEnvironmentWithTable> {
public:
    explicit NoEnvironmentWithTable(std::shared_ptr<VirtualTableManager> table)
        : virtualTableManager(std::move(table)) {}
    void load(Completion completion) override;
    void show(Completion completion) override;
    void hide(Completion completion) override;
    const std::shared_ptr<VirtualTableManager> virtualTableManager;
};

// The library: a sky dome drawn without light, its matching image-based light, and the table.
class SimpleLibraryEnvironment final : public VirtualEnvironment,
                                       public std::enable_shared_from_this<SimpleLibraryEnvironment> {
public:
    SimpleLibraryEnvironment(
        std::shared_ptr<host::Entity> root, std::shared_ptr<SessionAssetLoader> assetLoader,
        std::weak_ptr<platform::BackgroundEnvironmentManager> backgroundEnvironmentManager,
        std::shared_ptr<VirtualTableManager> virtualTableManager);
    void load(Completion completion) override;
    bool isLoading() const override { return loading_; }
    // Synchronous: the completion runs inside the call. Without a background manager nothing
    // happens and the completion is not called.
    void show(Completion completion) override;
    void hide(Completion completion) override;

    static SessionKlumpDefinition klumpDefinition();

private:
    std::shared_ptr<host::Entity> root_;
    std::shared_ptr<SessionAssetLoader> assetLoader_;
    std::weak_ptr<platform::BackgroundEnvironmentManager> backgroundEnvironmentManager_;
    std::shared_ptr<VirtualTableManager> virtualTableManager_;
    std::optional<platform::QFModel> skyboxBackground_;
    std::shared_ptr<host::EnvironmentResource> skyboxIBL_;
    bool loading_ = false;
};

} // namespace runner
