/*
 * Gives the client short calls for popups, tips, transitions and sounds, for the objects in play,
 * and for whether the pointer is over the UI. Most of them get a view from the view manager by its
 * path and hand the call on, along with any callbacks. No state is kept here: it lies in the views
 * and the single instances, which therefore have to exist before a call.
 */
#include "client/shell/views/UIExt.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/shell/app/GameDriver.h"
#include "client/shell/media/SoundEffectManager.h"
#include "client/shell/views/Transit.h"
#include "client/shell/views/UIManager.h"
#include "client/shell/views/UIViewName.h"
#include "client/widgets/GameTips.h"
#include "client/widgets/GeneralPopup.h"
#include "client/widgets/SuccessAni.h"
#include "client/widgets/UIFloatingWindow.h"
#include "client/widgets/UITipPopup.h"
#include "engine/input/Collider.h"
#include "engine/input/Input.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Scene.h"
#include "framework/routines/Routine.h"
#include "progression/profile/Refusal.h"
#include "progression/requests/ClientCore.h"

namespace Quorin::UIExt {
namespace {

UIViewManager& Views() {
    return UIViewManager::Ins();
}

// For what has to show above the screens, which open on the default canvas.
template <class T>
Weak<T> OpenTip(std::string_view path) {
    return Views().OpenView<T>(path, CanvasType::TipCanvas);
}

} // namespace

Node* NodeRef::operator->() const {
    // Each use of a `NodeRef` passes through here, so a missing part fails with a message instead
    // of a null dereference.
    FC::Assert(node != nullptr, "the view lacks a part that it needs");
    return node;
}

void DestroyAllChildren(NodeRef parent, bool immediately, const std::function<bool(Node&)>& skipFilter) {
    // A copy, because destroying a child at once would change the list during the walk. The last
    // child goes first.
    const std::vector<Node*> children = parent->Children();
    std::for_each(children.rbegin(), children.rend(), [&](Node* child) {
        // True from the filter keeps the child.
        if (skipFilter && skipFilter(*child)) return;
        immediately ? child->Destroy() : child->DestroyAtFrameEnd();
    });
}

void ForeachChild(NodeRef parent, const std::function<void(Node&)>& act) {
    for (Node* child : parent->Children()) act(*child);
}

void TipPopup(const std::string& tip, Action afterClose) {
    OpenTip<UITipPopup>(UIViewName::UITipPopup)->ShowTip(tip, std::move(afterClose));
}

void ShowRefusal(std::string_view reason, std::string_view shown) {
    // A server error overrides `shown` and serves as its own text. For other reasons an empty
    // `shown` means that the player is told nothing.
    if (reason == Refusal::ServerError) return TipPopup(Refusal::ServerError);
    if (!shown.empty()) TipPopup(std::string(shown));
}

void SuccessAni(const std::string& tip, Action afterClose, bool withStar) {
    // Qualified, because inside this namespace the function hides the class of the same name. The
    // same holds for `GeneralPopup` below.
    const auto view = Views().OpenView<Quorin::SuccessAni>(UIViewName::SuccessPopupAnimation);
    view->ShowAni(tip, std::move(afterClose), withStar);
}

void GeneralPopup(const std::string& title, const std::string& desc, Action onConfirm, bool withBackBtn,
                  Action onBack) {
    const auto view = Views().OpenView<Quorin::GeneralPopup>(UIViewName::GeneralPopup);
    view->ShowGeneralPopup(title, desc, std::move(onConfirm), withBackBtn, std::move(onBack));
}

void FloatingTip(Behaviour& source, const std::string& msg, bool byPointer, Vector2 pointerPos) {
    OpenTip<UIFloatingWindow>(UIViewName::UIFloatingWindow)->ShowGeneral(msg, source, byPointer, pointerPos);
}

void WhiteFloatingTip(Behaviour& source, const std::string& msg, bool byPointer, Vector2 pointerPos) {
    OpenTip<UIFloatingWindow>(UIViewName::UIFloatingWindow)->ShowWhiteGeneral(msg, source, byPointer, pointerPos);
}

void HideFloatingTip() {
    Views().OpenView<UIFloatingWindow>(UIViewName::UIFloatingWindow)->HideGeneral();
}

void ShowGameTip(GameTip gameTip) {
    OpenTip<GameTips>(UIViewName::GameTips)->ShowGameTip(gameTip);
}

void ShowGameTip() {
    OpenTip<GameTips>(UIViewName::GameTips);
}

void CloseGameTip(GameTip gameTip) {
    // Looked up rather than opened: closing a tip must not bring up the view. If there is none,
    // nothing is left to close.
    if (const auto tips = Views().GetView<GameTips>(UIViewName::GameTips)) tips->CloseGameTip(gameTip);
}

void ClearGameTip() {
    if (const auto tips = Views().GetView<GameTips>(UIViewName::GameTips)) tips->ClearGameTip();
}

void HideGameTip() {
    Views().CloseUIView(UIViewName::GameTips);
}

void ForbidBttaleGroundOp(bool forbid) {
    // The open view is itself the ban, and no calls are counted here: a single false closes it.
    if (forbid)
        Views().OpenView(UIViewName::ForbidMapOp);
    else
        Views().CloseUIView(UIViewName::ForbidMapOp);
}

void ShowTransit(Action actDuring, Action actAfter) {
    OpenTip<Transit>(UIViewName::Transit)->ShowTransitAndAction(std::move(actDuring), std::move(actAfter));
}

void TransitFrom(Behaviour& view, Action next) {
    // The action runs only once the screen is covered, 0.67 s later, and the view may be destroyed
    // by then, hence the weak reference. `next` runs in either case, after the old view is hidden.
    ShowTransit([view = Weak(&view), next = std::move(next)] {
        SetActiveIfNotNull(view, false);
        if (next) next();
    });
}

Routine ShowTransitEnumerator(Action actDuring, Action actAfter) {
    // The view opens at the call, but the curtain's clip and timers start only with the routine's
    // first step.
    const auto view = OpenTip<Transit>(UIViewName::Transit);
    return view->ShowTransitAndActionEnumerator(std::move(actDuring), std::move(actAfter));
}

Routine ShowTransitUntilCovered(Action actDuring) {
    return OpenTip<Transit>(UIViewName::Transit)->ShowTransitUntilCovered(std::move(actDuring));
}

Player* Me() {
    // Borrowed from the core, which may replace the profile on a sync, so fetch it anew instead of
    // keeping it.
    return ClientCore::Instance().Me.get();
}

SettingInfo& Settings() {
    // There is no null result as with `Me`: the driver has to hold its settings before the first
    // call.
    return *GameDriver::Instance().SettingInfo;
}

UIManager& UIMgr() {
    return UIManager::Instance();
}

PlayerManager& PlayerManger() {
    return ClientCore::Instance().PlayerManager();
}

void PlayUISoundEffect(const std::string& se) {
    SoundEffectManager::Instance().PlayUISoundEffect(se);
}

void PlayEventSoundEffect(const std::string& se) {
    SoundEffectManager::Instance().PlayEventSound(se);
}

bool CheckGuiRaycastObjects(const Behaviour* asker) {
    const Input* input = GameDriver::Instance().EventSystem;
    // One hit on any canvas is enough. Empty entries and inactive canvases are passed over, and
    // without an input the answer is false.
    return input && std::ranges::any_of(Views().CanvasList, [&](const Canvas* canvas) {
               if (!canvas || !canvas->IsActiveAndEnabled()) return false;
               // The asker is only tested for null: without one, canvases in the world do not
               // count, while those on the screen count for everyone.
               return canvas->IsOnScreen() ? CheckScreenCanvasRaycast(*input, *canvas)
                                           : asker && CheckWorldSpaceCanvasRaycast(*input, *canvas);
           });
}

bool CheckScreenCanvasRaycast(const Input& input, const Canvas& canvas) {
    return Scene::Instance().GraphicAt(input.PointerPosition(), &canvas.GetNode()) != nullptr;
}

bool CheckWorldSpaceCanvasRaycast(const Input& input, const Canvas& canvas) {
    const auto isAbove = [&](const Collider* collider) {
        // Strictly above: over a canvas of order 5, a collider of order 6 takes the pointer, while
        // one of order 5 leaves it to the canvas.
        return collider->GetNode().EffectiveSortingOrder() > canvas.GetNode().EffectiveSortingOrder();
    };
    return CheckScreenCanvasRaycast(input, canvas) &&
           std::ranges::none_of(input.CollidersAt(input.PointerPosition()), isAbove);
}

std::string ToHexString(Color color) {
    // Clamped first, so that a channel never needs more than two digits, then cut rather than
    // rounded: 0.5 gives 127, and (1, 0.5, 0, 1) becomes #FF7F00FF.
    const auto byte = [](float channel) { return static_cast<int>(std::clamp(channel, 0.0f, 1.0f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

} // namespace Quorin::UIExt
