#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "framework/SingleInstance.h"

namespace Quorin {

class Camera;
class DrawOrder;
class Scheduler;
struct DrawList;

/// The tree of nodes and the passing of its frames. It knows of no window: a test can make one and step it.
class Scene : public SingleInstance<Scene> {
public:
    static constexpr float FixedStep = 0.02f;

    explicit Scene(Vector2 screenSize = {1920, 1080});
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node& Root() const { return *root; }
    Camera& GetCamera() const { return *camera; }
    /// A node outside the tree, where no callbacks run. Unless it is given a parent, it goes at the end of the frame.
    Node& NewNode(std::string name = {}) { return workshop->AddChild(std::move(name)); }

    /// In pixels. Screen points count from the bottom left corner.
    Vector2 ScreenSize() const { return screenSize; }
    void SetScreenSize(Vector2 size);
    Event<> Resized;

    /// Seconds of scene time, which stands still between frames.
    double Time() const { return time; }
    float DeltaTime() const { return deltaTime; }
    std::int64_t FrameCount() const { return frameCount; }
    float TimeScale = 1;

    /// Gives the sprite that a layout names by its key, or none.
    std::function<SpriteRef(std::string_view key)> FindSprite;

    // The phases of a frame, in order. Fixed steps follow `FrameBegan`; updates, delayed calls and routines follow
    // `TakingInput`; late updates follow `Animating`; routines that wait for the end of the frame follow `Drawing`.
    Event<> FrameBegan;
    Event<> TakingInput;
    Event<float> Animating;
    Event<> Drawing;

    void RunFrame(float elapsedSeconds);
    void NotifyPause(bool paused);
    void NotifyQuit();
    /// Destroys every node, for an owner whose services must outlast the behaviours. No frame may follow.
    void Close();

    void Draw(DrawList& list);
    /// The foremost graphic on a canvas that catches the pointer there, optionally only below `within`.
    Graphic* GraphicAt(Vector2 screenPoint, const Node* within = nullptr);
    /// The foremost graphic on a canvas that is seen there, whether it catches the pointer or not.
    Graphic* SeenAt(Vector2 screenPoint);

private:
    friend class Behaviour;
    friend class Node;

    template <class Call>
    void ForEachRunning(Call call);
    void DestroyDoomed();
    void FreeDestroyed();

    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<DrawOrder> drawOrder;
    std::unique_ptr<Node> root;
    std::unique_ptr<Node> workshop;
    Weak<Camera> camera;
    /// In the order in which they were enabled. Those that no longer run leave at the end of the frame.
    std::vector<Behaviour*> behaviours;
    std::vector<Weak<Node>> doomed;
    std::vector<std::unique_ptr<Node>> destroyed;

    Vector2 screenSize;
    double time = 0;
    double unsteppedTime = 0;
    float deltaTime = 0;
    std::int64_t frameCount = 0;
};

} // namespace Quorin
