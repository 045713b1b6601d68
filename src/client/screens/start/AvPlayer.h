#pragma once

#include "client/shell/views/UIContent.h"
#include "engine/animation/Tween.h"

namespace Quorin {

class FilmPlayer;

/// Plays the opening film whenever it is shown.
class AvPlayer final : public UIContent {
public:
    /// Both the player and its picture.
    FilmPlayer* avPlayer = nullptr;
    Button* SkipBtn = nullptr;
    /// The narration.
    Node* AnimatorTxt = nullptr;
    /// The seconds over which the film's end fades out.
    float EndAniBGTime = 3;
    /// That fade has begun.
    bool OnAni = false;
    Action ActionPlayerDone;

    void Play();
    /// Once for each showing.
    void PlayerDone();

private:
    void OnEnable() override { Rewind(); }
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    void Rewind();

    Tween tweener;
    bool done = false;
};

Node& AvPlayerLayout(AvPlayer& view);

} // namespace Quorin
