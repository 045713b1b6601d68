#pragma once

#include "engine/animation/SkeletonView.h"
#include "engine/audio/AudioClip.h"

namespace Quorin {

/// Plays a film, a skeleton's "default" animation with its sound, from the start whenever it is shown. The picture
/// covers the node's rectangle. Less alpha fades it to black, so that its layers never show through each other.
class FilmPlayer final : public SkeletonView {
public:
    static constexpr float FramesPerSecond = 30;

    /// Without data the film is over at once.
    using SkeletonView::SkeletonView;

    void Play();
    /// Holds the picture, and stops the film's music unless another tune has taken over.
    void Stop();
    /// Stops, and lets go of the film's pictures, even of what the asset cache would keep: they are the size of
    /// several screens. Playing again loads them again.
    void Release();
    /// A film that reaches its last frame goes on playing for exactly one update, however long frames are.
    bool IsPlaying() const { return playing; }

    float Length() const { return Duration("default"); }
    float Time() const { return showing ? showing->Time() : 0; }
    int FrameCount() const;
    int Frame() const;

    void Draw(Painter& painter, const Rect& rect) override;

private:
    void OnEnable() override { Play(); }
    void OnDisable() override { Stop(); }
    void OnUpdate(float deltaTime) override;
    void OnCue(const std::string& name);

    TrackEntryRef showing;
    /// Of the film that was released.
    std::string released;
    std::shared_ptr<const AudioClip> music;
    bool playing = false;
};

} // namespace Quorin
