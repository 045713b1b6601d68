#pragma once

#include <functional>
#include <string>

#include "engine/animation/Tween.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Behaviour.h"

namespace Quorin {

class Button;
class Image;
class Text;

/// A pennant that stands for one choice, and reports its ID when clicked. It grows while the pointer is over it.
class GeneralFlag final : public Behaviour, public IHoverHandler {
public:
    static constexpr float HoverScale = 1.2f;
    static constexpr float HoverSeconds = 0.15f;

    Node *ActiveObj = nullptr, *UnActiveObj = nullptr, *DoneObj = nullptr;
    Image *ActiveImg = nullptr, *UnActiveImg = nullptr;
    Button* Btn = nullptr;
    /// Under the pennant; empty unless the owner writes it.
    Text* Label = nullptr;
    std::string ID;
    std::function<void(std::string id)> Action_Click;

    void SetSelect(bool selected);
    void Done(bool done);
    void OnClick();
    Image& GetActiveImg() const { return *ActiveImg; }
    Image& GetUnActiveImg() const { return *UnActiveImg; }
    /// Into both looks.
    void SetPicture(const std::string& spriteKey);

    void OnPointerEnter(const PointerEvent&) override;
    void OnPointerExit(const PointerEvent&) override;

private:
    void OnCreate() override;

    Tween grow;
};

/// 150 by 230, with room to grow.
Node& GeneralFlagLayout(GeneralFlag& view);

} // namespace Quorin
