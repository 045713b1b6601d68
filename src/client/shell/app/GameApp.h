#pragma once

#include <functional>
#include <memory>

#include "engine/application/Application.h"

namespace Quorin {

/// The whole game. It owns every single instance, so a test or a tool starts afresh by making another.
class GameApp {
public:
    /// `configure` runs once the single instances exist and before anything uses them: the place for what the command
    /// line or a test sets. The clock must outlive the game.
    GameApp(const Application::Options& options, Clock& clock, const std::function<void()>& configure = {});
    ~GameApp();

    Application Engine;

private:
    struct Services;

    void BuildScene(Clock& clock);

    std::unique_ptr<Services> services;
};

} // namespace Quorin
