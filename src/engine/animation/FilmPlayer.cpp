/*
 * Plays a skeleton's "default" animation as a film. Play restarts the track, whose events come
 * back through OnCue to start sounds and music, and OnUpdate advances it until its entry is
 * complete. Release drops the data but keeps its key, from which the next Play loads it again.
 */
#include "engine/animation/FilmPlayer.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/render/Painter.h"

namespace Quorin {

void FilmPlayer::Play() {
    Stop();
    if (!released.empty()) SetData(Assets::Instance().Load<SkeletonData>(std::exchange(released, {})));
    Track.Clear();
    // Removed first so that a replay does not subscribe twice and sound each cue twice. SetData
    // drops subscribers, so this follows it.
    Track.EventRaised.Remove(this, &FilmPlayer::OnCue);
    Track.EventRaised.Add(this, &FilmPlayer::OnCue);
    showing = Track.Play("default");
    playing = true;
}

void FilmPlayer::Stop() {
    playing = false;
    if (music && Audio::HasInstance() && Audio::Instance().Music() == music) Audio::Instance().StopMusic();
    music.reset();
}

void FilmPlayer::Release() {
    Stop();
    showing.reset();
    // A copy of the pointer, which keeps the data alive past SetData(nullptr) for LetGo.
    const SkeletonRef data = Data();
    if (!data) return;
    released = data->Key;
    SetData(nullptr);
    Assets::Instance().LetGo(*data);
}

int FilmPlayer::FrameCount() const {
    // The extra frame is frame 0: 2 seconds give 61 frames, 0 to 60.
    return static_cast<int>(std::ceil(Length() * FramesPerSecond)) + 1;
}

int FilmPlayer::Frame() const {
    return showing && showing->IsComplete() ? FrameCount() - 1 : static_cast<int>(Time() * FramesPerSecond);
}

void FilmPlayer::OnUpdate(float deltaTime) {
    playing = playing && showing && !showing->IsComplete();
    if (playing) Track.Advance(deltaTime);
}

void FilmPlayer::OnCue(const std::string& name) {
    constexpr std::string_view musicCue = "music_";
    if (name.starts_with("sound_")) {
        Audio::Instance().PlayEffect(Assets::Instance().Load<AudioClip>("Sound/" + name));
    } else if (name.starts_with(musicCue)) {
        music = Assets::Instance().Load<AudioClip>("Music/" + name.substr(musicCue.size()));
        Audio::Instance().PlayMusic(music, false);
    }
}

void FilmPlayer::Draw(Painter& painter, const Rect& rect) {
    // Also keeps 1 / Color.a below from dividing by zero.
    if (Color.a <= 0) return;
    const Vector2 frame = Vector2{1920, 1080} * painter.UnitsPerPixel;
    // The larger ratio covers the rectangle: ratios of 1 and 1.2 give 1.2, and the excess width is
    // clipped.
    const float zoom = std::max(rect.Width() / frame.x, rect.Height() / frame.y);
    const float light = painter.Tint.a * Color.a;

    Painter screen = painter;
    screen.Clip.Inside = painter.Clip.Inside.Intersection(painter.Transform.Bounds(rect));
    screen.Transform = painter.Transform * Affine::Of(rect.Center(), 0, {zoom, zoom});
    // The parts are multiplied by `Color` again, which brings the alpha back to 1.
    screen.Tint = (painter.Tint * Quorin::Color{light, light, light}).WithAlpha(1 / Color.a);
    SkeletonView::Draw(screen, rect);
}

} // namespace Quorin
