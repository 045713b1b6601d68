#pragma once

#include <string>

#include "engine/input/Handlers.h"
#include "engine/scene/Behaviour.h"

namespace Quorin {

class Dropdown;
class Image;
class InputField;
class ScrollView;
class Slider;
class Text;
class Toggle;

/// Every control of the engine on one screen. Whatever is done to them is logged and shown in the status line.
/// The controls' nodes are named, for scripts to find.
class Gallery final : public Behaviour {
public:
    /// Puts it on a new canvas, and a piece of world behind it.
    static Gallery& Open();

    Text* Status = nullptr;
    Text* Story = nullptr;
    Image* Dial = nullptr;
    Image* Bar = nullptr;
    Toggle* Spotlight = nullptr;
    Node* Hole = nullptr;
    Slider* Amount = nullptr;
    Dropdown* Season = nullptr;
    InputField* PlayerName = nullptr;
    InputField* Password = nullptr;
    ScrollView* List = nullptr;

    void Report(const std::string& what);
    void ClickTell();

protected:
    void OnCreate() override;

private:
    Routine TellStory();
    void ShowAmount(float amount);
    void ShowSpotlight(bool on);
};

/// Can be dragged onto another of its kind.
class GalleryCard final : public Behaviour, public IDragHandler, public IDropHandler {
public:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnDrop(const PointerEvent& event) override;
};

/// Stands in the world and turns when it is pressed.
class GalleryToken final : public Behaviour, public IColliderHandler {
public:
    explicit GalleryToken(Gallery& gallery) : gallery(gallery) {}
    void OnColliderPress() override;

private:
    Gallery& gallery;
};

Node& GalleryLayout(Gallery& view);
Node& GalleryWorldLayout(Gallery& view);

} // namespace Quorin
