#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/Curve.h"
#include "engine/scene/Behaviour.h"

namespace Quorin {

/// A named set of keyframed changes to a node and its descendants, as long as its last key.
///
///     Clip("Pulse").Looping().Key("Arrow", Clip::Y, {{0, 0}, {0.4f, 12}, {0.8f, 0}})
class Clip {
public:
    /// `X` and `Y` are the anchored position; `Alpha` fades the node as a group.
    enum Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };

    explicit Clip(std::string name) : name(std::move(name)) {}

    /// `path` leads from the player's node; an empty one means that node itself.
    Clip& Key(std::string path, Property property, Curve<float> curve);
    Clip& Key(std::function<void(float)> set, Curve<float> curve);
    Clip& Looping();

private:
    friend class ClipPlayer;

    struct Channel {
        std::function<void(Node&, float)> Set;
        Curve<float> Keys;
    };

    Clip& Add(Channel channel);

    std::string name;
    std::vector<Channel> channels;
    float length = 0;
    bool loops = false;
};

/// Plays one of its clips at a time, and stops when its node is deactivated. Wherever a name may be left out, the
/// first clip is meant. A name or a path that leads nowhere throws.
class ClipPlayer final : public Behaviour {
public:
    ClipPlayer& Add(Clip clip);

    /// From the start, whose values are set at once.
    void Play(std::string_view name = {});
    void Stop() { playing = nullptr; }
    bool IsPlaying() const { return playing != nullptr; }
    float Length(std::string_view name = {}) const { return Find(name).length; }

    /// Plays the first clip whenever the node becomes active.
    bool PlaysWhenShown = false;
    /// With the name of a clip that has run to its end.
    Event<const std::string&> Finished;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnUpdate(float deltaTime) override;
    const Clip& Find(std::string_view name) const;
    void Show(const Clip& clip);

    std::vector<std::unique_ptr<Clip>> clips;
    const Clip* playing = nullptr;
    float time = 0;
};

} // namespace Quorin
