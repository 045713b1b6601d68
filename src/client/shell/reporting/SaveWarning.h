#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Quorin {

class Button;
class Text;

/// Stands at the top of every screen while the server cannot write a slot, or the task book or the achievements cannot
/// be written: that progress is not being kept, why, and a retry. It goes once a save of each such file has succeeded.
class SaveWarning final : public Behaviour {
public:
    Node* Banner = nullptr;
    Text* TitleTxt = nullptr;
    Text* ReasonTxt = nullptr;
    Button* RetryBtn = nullptr;

    /// Saves the unsaved files again at once.
    void Retry();

private:
    void OnCreate() override;
    void OnUpdate(float deltaTime) override;
    void Refresh();

    /// What the banner says now, to redraw only when it changes.
    std::string shown;
};

Node& SaveWarningLayout(SaveWarning& view);

} // namespace Quorin
