/*
 * Runs one showing of a film. Play rewinds and starts it, OnUpdate follows its time and fades the
 * picture near the end, and PlayerDone closes it. The last frame, the skip button and Escape all
 * meet in PlayerDone, which the done flag lets through once until the next Rewind.
 */
#include "client/screens/start/AvPlayer.h"

#include "client/shell/View.h"
#include "engine/animation/FilmPlayer.h"
#include "engine/animation/Tweens.h"
#include "engine/input/Input.h"
#include "framework/EventManager.h"

namespace Quorin {

void AvPlayer::OnStart() {
    AddClickOp(*SkipBtn, [this] { PlayerDone(); });
}

void AvPlayer::Play() {
    UIExt::Show(this);
    Rewind();
    avPlayer->Play();
}

void AvPlayer::Rewind() {
    done = OnAni = false;
    // A fade left running would pull the alpha down again after the reset below.
    tweener.Kill();
    avPlayer->Color.a = 1;
    UIExt::Show(AnimatorTxt);
}

void AvPlayer::OnUpdate(float) {
    const bool ending = avPlayer->Length() - avPlayer->Time() <= EndAniBGTime;
    if (avPlayer->IsPlaying()) {
        if (avPlayer->Frame() >= avPlayer->FrameCount() - 1) {
            PlayerDone();
        } else if (ending && !std::exchange(OnAni, true)) {
            UIExt::Hide(AnimatorTxt);
            tweener = Tweens::Fade(*avPlayer, 0, EndAniBGTime).SetEase(Ease::Linear);
        }
    }
    // Escape does nothing in the last EndAniBGTime seconds.
    if (!ending && Input::Instance().WasPressed(Key::Escape)) PlayerDone();
}

void AvPlayer::PlayerDone() {
    // Set before the callbacks run, so that a call from inside them returns here.
    if (std::exchange(done, true)) return;
    avPlayer->Release();
    if (ActionPlayerDone) ActionPlayerDone();
    EventManager::Instance().TriggerEvent(EventTypeDefine::BgAniPlayerDone);
}

} // namespace Quorin
