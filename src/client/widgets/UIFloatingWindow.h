#pragma once

#include "client/widgets/Widget.h"
#include "engine/input/Handlers.h"

namespace Quorin {

/// A tip takes the pointer over all it covers, so that a press meant for what lies beneath is not made blind. The
/// pointer may rest on it; it goes when the pointer leaves it for anything but what it explains.
class GeneralFloatingWindow final : public Behaviour, public IHoverHandler {
public:
    Node* Window = nullptr;
    Quorin::Text* Text = nullptr;
    /// What it explains.
    Weak<Node> Source;

    void OnPointerExit(const PointerEvent& event) override;
};

/// Holds the dark tip and the light one. Open them with `UIExt::FloatingTip` and `UIExt::WhiteFloatingTip`; any press
/// elsewhere closes them.
class UIFloatingWindow final : public UIContent {
public:
    /// The one shown last.
    GeneralFloatingWindow* General = nullptr;
    GeneralFloatingWindow* BlackGeneral = nullptr;
    GeneralFloatingWindow* WhiteGeneral = nullptr;

    UIFloatingWindow();

    /// The tip's top left corner goes to `pointerPos`, or else to `source`, unless it would leave the screen.
    void ShowGeneral(const std::string& msg, Behaviour& source, bool byPointer, Vector2 pointerPos);
    void ShowWhiteGeneral(const std::string& msg, Behaviour& source, bool byPointer, Vector2 pointerPos);
    void HideGeneral();
    /// Leaves the view open.
    void HideAll();

    /// The margins that tips keep, in screen pixels.
    const int BottomEdge;
    static int RightEdge();

private:
    void Show(GeneralFloatingWindow& window, const std::string& msg, Behaviour& source, Vector2 corner);
};

Node& UIFloatingWindowLayout(UIFloatingWindow& view);

} // namespace Quorin
