#pragma once

#include <functional>
#include <memory>

#include "data/AssetStore.h"
#include "engine/application/Application.h"

namespace Quorin {

/// The whole game. It owns every single instance, so a test or a tool starts afresh by making another.
class GameApp {
public:
    /// `configure` runs once the single instances exist and before anything uses them: the place for what the command
    /// line or a test sets. The clock must outlive the game. A broken table in `tables` is logged and thrown.
    GameApp(const Application::Options& options, Clock& clock, const std::function<void()>& configure = {},
            const AssetStore& tables = AssetStore());
    ~GameApp();

    Application Engine;

private:
    struct Services;

    static std::unique_ptr<Services> MakeServices(Clock& clock, const AssetStore& tables);
    void BuildScene(Clock& clock);

    std::unique_ptr<Services> services;
};

} // namespace Quorin
