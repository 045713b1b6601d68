/*
 * Builds clips from keyframed channels and plays one of them at a time on a node. Each Key call
 * stores a setter together with its curve; on every update the player moves its time on, and Show
 * passes each setter the value sampled there. The playing pointer refers into the player's own
 * clips, and null means stopped.
 */
#include "engine/animation/ClipPlayer.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/scene/Node.h"

namespace Quorin {
namespace {

void SetProperty(Node& node, Clip::Property property, float value) {
    switch (property) {
        // Position and scale are set as pairs, so the other axis is read back and kept. That lets
        // separate X and Y channels run side by side.
        case Clip::X: return node.SetAnchoredPosition({value, node.AnchoredPosition().y});
        case Clip::Y: return node.SetAnchoredPosition({node.AnchoredPosition().x, value});
        case Clip::Rotation: return node.SetRotation(value);
        case Clip::Scale: return node.SetScale(value);
        case Clip::ScaleX: return node.SetScale({value, node.Scale().y});
        case Clip::ScaleY: return node.SetScale({node.Scale().x, value});
        case Clip::Alpha: node.Tint.a = value;
    }
}

} // namespace

Clip& Clip::Key(std::string path, Property property, Curve<float> curve) {
    const auto set = [path = std::move(path), property](Node& root, float value) {
        // Looked up each time a value is set, so the descendant need not exist when the clip is
        // built. A wrong path shows only on playing.
        Node* target = path.empty() ? &root : root.Find(path);
        if (!target) throw std::logic_error(fmt::format("a clip finds no \"{}\" below {}", path, root.Path()));
        SetProperty(*target, property, value);
    };
    return Add({set, std::move(curve)});
}

Clip& Clip::Key(std::function<void(float)> set, Curve<float> curve) {
    return Add({[set = std::move(set)](Node&, float value) { set(value); }, std::move(curve)});
}

Clip& Clip::Looping() {
    loops = true;
    return *this;
}

Clip& Clip::Add(Channel channel) {
    // Relies on the last key being the latest. Channels ending at 0.4 and 0.8 give a length of
    // 0.8; an empty curve adds nothing.
    if (!channel.Keys.empty()) length = std::max(length, channel.Keys.back().Time);
    channels.push_back(std::move(channel));
    return *this;
}

ClipPlayer& ClipPlayer::Add(Clip clip) {
    // Held by pointer so that a clip keeps its address when the list grows, since playing may
    // point to it.
    clips.push_back(std::make_unique<Clip>(std::move(clip)));
    return *this;
}

void ClipPlayer::Play(std::string_view name) {
    time = 0;
    Show(Find(name));
}

void ClipPlayer::OnEnable() {
    // A clip that is already playing is left alone and not restarted.
    if (PlaysWhenShown && !playing) Play();
}

void ClipPlayer::OnUpdate(float deltaTime) {
    if (!playing) return;
    const Clip& clip = *playing;
    time += deltaTime;
    // Wraps and keeps the excess: with a length of 0.8, a time of 0.85 becomes 0.05. A loop of no
    // length is not wrapped, as fmod by zero gives no number, and so it finishes below.
    if (clip.loops && clip.length > 0) time = std::fmod(time, clip.length);
    Show(clip);
    if (time < clip.length) return;
    // Stopped before the event, so a handler can start another clip without having it stopped
    // here.
    Stop();
    Finished(clip.name);
}

const Clip& ClipPlayer::Find(std::string_view name) const {
    for (const auto& clip : clips) {
        // An empty name matches at once, which gives the first clip added; among equal names the
        // earliest wins.
        if (name.empty() || clip->name == name) return *clip;
    }
    throw std::logic_error(fmt::format("no clip \"{}\" on {}", name, GetNode().Path()));
}

void ClipPlayer::Show(const Clip& clip) {
    // A clip that throws stays stopped, instead of failing again in every frame.
    playing = nullptr;
    for (const auto& channel : clip.channels) channel.Set(GetNode(), Sample(channel.Keys, time));
    playing = &clip;
}

} // namespace Quorin
