#pragma once

#include "client/widgets/Widget.h"
#include "engine/input/Handlers.h"

namespace Quorin {

enum class FloatingStyle { Black, White };

/// The base of icons that explain themselves when clicked or held. The tip goes when the pointer leaves.
class PointerToFloatingWindow : public UIContent, public IPressHandler, public IHoverHandler {
public:
    /// A click always shows the tip; with `Press`, holding does too.
    enum class OpType { Press, Click };

    /// Seconds.
    float TimeTrige = 0.5f;

    /// A translation key or a finished text. An empty one shows nothing.
    virtual std::string FloatingTip() const = 0;
    virtual bool ShowCondition() const { return true; }
    virtual FloatingStyle style() const { return FloatingStyle::Black; }
    virtual OpType optype() const { return OpType::Press; }

    void ShowTips();
    void HideTips();

    void OnPointerClick(const PointerEvent&) override { ShowTips(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    /// A subclass that overrides this must call it.
    void OnUpdate(float deltaTime) override;

private:
    float countTime = 0;
    bool down = false;
    bool showing = false;
};

/// Marks the place of a floating window.
class FloatingWindowStub final : public Behaviour {};

} // namespace Quorin
