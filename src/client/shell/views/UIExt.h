#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "client/shell/views/NetworkedView.h"
#include "engine/scene/Node.h"
#include "framework/Assert.h"

namespace Quorin {

class Input;
class SettingInfo;
class UIManager;

/// A tip's ID is its name.
enum class GameTip { Assassin, RestartBattle, Boss, Condition, BossCast, TaskComplete };

/// What every view does now and then.
namespace UIExt {

/// A node or a behaviour's node, by reference or by pointer; possibly none.
class NodeRef {
public:
    NodeRef(Node* node) : node(node) {}
    NodeRef(Node& node) : node(&node) {}
    NodeRef(const Behaviour* behaviour) : node(behaviour ? &behaviour->GetNode() : nullptr) {}
    NodeRef(const Behaviour& behaviour) : NodeRef(&behaviour) {}
    template <class T>
    NodeRef(const Weak<T>& weak) : NodeRef(weak.Get()) {}

    explicit operator bool() const { return node != nullptr; }
    /// Throws when there is none.
    Node* operator->() const;

private:
    Node* node;
};

// Children and visibility

/// Null when the path leads nowhere.
inline void Get(NodeRef from, Node*& child, std::string_view path) {
    child = from->Find(path);
}
/// Null when the child lacks the behaviour; throws when there is no such child.
template <class T>
void Get(NodeRef from, T*& behaviour, std::string_view path) {
    behaviour = NodeRef(from->Find(path))->Get<T>();
}

inline void Show(NodeRef target) {
    target->SetActive(true);
}
template <std::derived_from<Behaviour> T>
T& Show(T& behaviour) {
    behaviour.GetNode().SetActive(true);
    return behaviour;
}
inline void Hide(NodeRef target) {
    target->SetActive(false);
}
inline void SetActive(NodeRef target, bool active) {
    target->SetActive(active);
}
inline void SetActiveIfNotNull(NodeRef target, bool active) {
    if (target) target->SetActive(active);
}

/// From the last to the first. Unless `immediately`, they still count until the frame ends.
void DestroyAllChildren(NodeRef parent, bool immediately = true, const std::function<bool(Node&)>& skipFilter = {});
/// Those that are there when it begins.
void ForeachChild(NodeRef parent, const std::function<void(Node&)>& act);

// Popups and overlays. `tip` and `msg` are translation keys; `title` and `desc` are finished texts.

void TipPopup(const std::string& tip, Action afterClose = {});
/// For a refusal that the screen answers by staying as it is, without a word.
inline constexpr std::string_view Quietly;
/// Says why a request was refused, in a tip with the text of `shown`: the screen's own key for it, the reason itself,
/// or `Quietly`. A failure of the server is always said, with a text of its own, since nothing else tells of it.
void ShowRefusal(std::string_view reason, std::string_view shown);
void SuccessAni(const std::string& tip, Action afterClose = {}, bool withStar = false);
void GeneralPopup(const std::string& title, const std::string& desc, Action onConfirm = {}, bool withBackBtn = true,
                  Action onBack = {});
void FloatingTip(Behaviour& source, const std::string& msg, bool byPointer = false, Vector2 pointerPos = {});
void WhiteFloatingTip(Behaviour& source, const std::string& msg, bool byPointer = false, Vector2 pointerPos = {});
void HideFloatingTip();
void ShowGameTip(GameTip gameTip);
void ShowGameTip();
void CloseGameTip(GameTip gameTip);
void ClearGameTip();
void HideGameTip();
void ForbidBttaleGroundOp(bool forbid);
/// `actDuring` runs while the screen is covered, and every view that is hidden after it is destroyed.
void ShowTransit(Action actDuring, Action actAfter = {});
/// The usual change of screens: behind the cover, hides `view` and runs `next`, if there is one.
void TransitFrom(Behaviour& view, Action next);
[[nodiscard]] Routine ShowTransitEnumerator(Action actDuring, Action actAfter = {});
/// The same, ending behind the curtain once `actDuring` has run; the curtain then opens by itself.
[[nodiscard]] Routine ShowTransitUntilCovered(Action actDuring);

// The application

/// Null while no slot is entered.
Player* Me();
SettingInfo& Settings();
UIManager& UIMgr();
PlayerManager& PlayerManger();

/// "Sound/UI/" + `se`.
void PlayUISoundEffect(const std::string& se);
/// "Sound/" + `se`.
void PlayEventSoundEffect(const std::string& se);

// The pointer

/// Whether it is over the interface. Canvases in the world count only when somebody asks for itself.
bool CheckGuiRaycastObjects(const Behaviour* asker = nullptr);
bool CheckScreenCanvasRaycast(const Input& input, const Canvas& canvas);
/// Also false when a collider under the pointer is drawn above the canvas.
bool CheckWorldSpaceCanvasRaycast(const Input& input, const Canvas& canvas);

/// Only the events of a `ClickEventHandler` count their listeners; any other gives -1.
template <class AnyEvent>
int GetListenerNumber(const AnyEvent* event) {
    if constexpr (requires { event->Count; })
        return event ? event->Count : -1;
    else
        return -1;
}

/// "#RRGGBBAA", for markup.
std::string ToHexString(Color color);

} // namespace UIExt
} // namespace Quorin
