#pragma once

#include <optional>

#include "client/shell/views/UIContent.h"
#include "engine/animation/Tween.h"

namespace Quorin {

/// The closing words after the last battle.
class UIFinale final : public UIContent {
public:
    Node* TextTrans = nullptr;
    Quorin::Text* Text = nullptr;
    Button* UIBtn = nullptr;
    /// None until the text first moves.
    std::optional<Tween> AniHandle;
    bool Completed = false;

    std::string ToModuleName() const override { return "Trial"; }
    void EnterUIFinale();
    void SetText();
    /// The first click ends the scroll, and the next the run.
    void Click_UIBtn();

private:
    void OnCreate() override;
    Routine TextMove();
};

Node& UIFinaleLayout(UIFinale& view);

} // namespace Quorin
