/*
 * Steps a tree of nodes through its frames and tears it down. RunFrame advances the clock, then
 * alternates events with passes over `behaviours`, with the scheduler's routines run in between.
 * Destruction comes in two stages: DestroyDoomed empties the `doomed` queue just before drawing
 * and again at the end of the frame, and FreeDestroyed then lets go of the memory. The order
 * matters, since `behaviours` holds plain pointers.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Camera.h"
#include "engine/scene/DrawOrder.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Routines.h"

namespace Quorin {

Scene::Scene(Vector2 screenSize)
    : scheduler(std::make_unique<Scheduler>(*this)),
      drawOrder(std::make_unique<DrawOrder>()),
      root(new Node("Scene")),
      workshop(new Node("Workshop")),
      screenSize(screenSize) {
    root->activeInScene = true;
    workshop->inPixels = true;
    camera = &root->AddChild("Main Camera").Add<Camera>();
}

Scene::~Scene() {
    Close();
}

void Scene::SetScreenSize(Vector2 size) {
    // The new size is stored before the event, so a listener that asks for ScreenSize gets it. A
    // side below one pixel is ignored.
    if (size.x >= 1 && size.y >= 1 && std::exchange(screenSize, size) != size) Guarded(Resized);
}

// Indexed, because a callback may grow the vector. `running` is tested again after OnStart, which
// may have switched the behaviour off; `started` is set before the call, so an OnStart that throws
// is not repeated.
template <class Call>
void Scene::ForEachRunning(Call call) {
    // Those enabled on the way are appended, and get their turn in the same pass.
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        Behaviour& behaviour = *behaviours[i];
        if (behaviour.running && !std::exchange(behaviour.started, true)) Guarded([&] { behaviour.OnStart(); });
        if (behaviour.running) Guarded([&] { call(behaviour); });
    }
}

void Scene::RunFrame(float elapsedSeconds) {
    ++frameCount;
    deltaTime = elapsedSeconds * TimeScale;
    time += deltaTime;

    Guarded(FrameBegan);
    // An empty pass, only to give outstanding OnStart calls before the fixed steps.
    ForEachRunning([](Behaviour&) {});
    // What is left over carries into the next frame: 0.05 s from zero makes two steps and leaves
    // 0.01. The small tolerance lets a sum that rounding left just short of a step still count.
    for (unsteppedTime += deltaTime; unsteppedTime + 1e-6 >= FixedStep; unsteppedTime -= FixedStep)
        ForEachRunning([](Behaviour& behaviour) { behaviour.OnFixedUpdate(FixedStep); });

    Guarded(TakingInput);
    ForEachRunning([this](Behaviour& behaviour) { behaviour.OnUpdate(deltaTime); });
    scheduler->RunFrame();
    Guarded([this] { Animating(deltaTime); });
    ForEachRunning([this](Behaviour& behaviour) { behaviour.OnLateUpdate(deltaTime); });

    // Before drawing too, so that a list which is refilled never shows its old and new items together.
    DestroyDoomed();
    Guarded(Drawing);
    scheduler->RunEndOfFrame();
    FreeDestroyed();
}

void Scene::NotifyPause(bool paused) {
    ForEachRunning([paused](Behaviour& behaviour) { behaviour.OnPause(paused); });
}

void Scene::NotifyQuit() {
    ForEachRunning([](Behaviour& behaviour) { behaviour.OnQuit(); });
}

// Repeats because callbacks during the destruction may add new children to the root.
void Scene::Close() {
    while (root->ChildCount() > 0) root->DestroyChildren();
    FreeDestroyed();
}

void Scene::Draw(DrawList& list) {
    list.Clear();
    list.Background = camera->Background;
    drawOrder->Collect(*this);
    drawOrder->Draw(list);
}

Graphic* Scene::GraphicAt(Vector2 screenPoint, const Node* within) {
    drawOrder->Collect(*this);
    return drawOrder->GraphicAt(screenPoint, within);
}

Graphic* Scene::SeenAt(Vector2 screenPoint) {
    drawOrder->Collect(*this);
    return drawOrder->SeenAt(screenPoint);
}

// The queue is swapped out before it is walked, so a Destroy that dooms further nodes fills a
// fresh one for the next round. Nodes that are already gone read as null.
void Scene::DestroyDoomed() {
    while (!doomed.empty())
        for (const Weak<Node>& node : std::exchange(doomed, {}))
            if (node) node->Destroy();
}

void Scene::FreeDestroyed() {
    DestroyDoomed();
    workshop->DestroyChildren();
    scheduler->Sweep();
    // The assignment is meant: it records in `listed` whether the behaviour stays. This must come
    // before `destroyed` is emptied, while the pointers still lead to live objects.
    std::erase_if(behaviours, [](Behaviour* behaviour) { return !(behaviour->listed = behaviour->running); });
    std::exchange(destroyed, {});
}

} // namespace Quorin
