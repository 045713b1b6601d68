#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/Log.h"

namespace Quorin {

class Button;
class LogHelper;
class Text;

/// Feeds the log stream to the file log and to a console, whose panel is hidden from players.
class LogOutput final : public Behaviour {
public:
    Button* ClearBtn = nullptr;
    Text* OutputTxt = nullptr;
    LogHelper* File = nullptr;

private:
    void OnCreate() override;
    void OnMessage(std::string_view message, std::string_view stackTrace, LogType type);
};

Node& LogOutputLayout(LogOutput& view);

} // namespace Quorin
