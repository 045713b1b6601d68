/*
 * Polls the keyboard on each update and turns key presses into calls on the HUD that shares its
 * node. A held Space is timed first, because a hold brings no new press and the early return would
 * skip it; the slot keys, Q and Tab act at once, after KeysAreLive agrees. KeyCode and
 * LongClickTime carry the hold from one update to the next.
 */
#include "client/battle/input/HotkeyInBattle.h"

#include "battle/pve/BattleModes.h"
#include "client/battle/hud/BattleStageCardArea.h"
#include "client/battle/hud/BattleStageSettingGroup.h"
#include "client/battle/hud/EquipsInBattle.h"
#include "client/battle/hud/MapItemOp.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/input/InBattleOps.h"
#include "client/battle/input/UseMapItemOps.h"
#include "client/battle/stage/BattleStage.h"
#include "client/shell/View.h"
#include "engine/input/Input.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Scene.h"

namespace Quorin {

UIBattleStage& HotkeyInBattle::Hud() const {
    return *GetNode().Get<UIBattleStage>();
}

// Code 3 goes to hand slot 3; with a hand of eight, code 8 (the 9 key) goes to stash slot 0 and
// code 9 (the 0 key) to stash slot 1.
void HotkeyInBattle::ExchangeBattleCard(int code) const {
    constexpr int handSize = BattlePVE::PlayerMaxCardNum;
    Hud().CardAreaInBattleUse->ExchangePointerCardToIndex(
        code < handSize ? BattlePVE::HandGroup : BattlePVE::StashGroup, code < handSize ? code : code - handSize);
}

// Works as a toggle between the normal layer and the map item layer. On a third layer, or while
// animations run, it does nothing.
void HotkeyInBattle::MapItemOp() const {
    const UIBattleStage& hud = Hud();
    if (!hud.AllAniEnd()) return;
    const StageOpsLayer* layer = hud.Stage->CurrentOpLayer();
    if (layer == &hud.InBattleOps() && hud.ItemOp->DoBtn->IsInteractable())
        hud.ItemOp->DoClick();
    else if (layer == &hud.UseMapItemOps())
        hud.ItemOp->UndoClick();
}

void HotkeyInBattle::ShowBattleSetting() const {
    Hud().SettingGroup->Switch();
}

// KeyCode is cleared before the call, so one hold fires once however long it lasts.
void HotkeyInBattle::LongClickImpl() {
    if (std::exchange(KeyCode, Key::None) == Key::Space) Hud().LongClickSpaceToActionDone();
}

/// Keys bypass the gate, so the tutorial has none; and they must not reach through a screen that covers the HUD.
bool HotkeyInBattle::KeysAreLive() const {
    const UIBattleStage& hud = Hud();
    if (!hud.BT() || hud.BT()->Finished || hud.IsTutorial() || hud.EquipsInBattle->GetNode().IsActive()) return false;
    // Samples the centre of the end-round button: if nothing lies there, or what is foremost is
    // outside this node, the keys are dead.
    const Graphic* foremost = Scene::Instance().GraphicAt(hud.EndRoundBtn->GetNode().ScreenRect().Center());
    return foremost && foremost->GetNode().IsWithin(GetNode());
}

void HotkeyInBattle::OnUpdate(float deltaTime) {
    constexpr std::array slotKeys{Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
                                  Key::Digit6, Key::Digit7, Key::Digit8, Key::Digit9, Key::Digit0};
    const Input& input = Input::Instance();
    if (!input.IsHeld(Key::Space)) KeyCode = Key::None;
    // NOLINTNEXTLINE(bugprone-assignment-in-if-condition): the hold time grows only while a key is held
    if (KeyCode != Key::None && (LongClickTime += deltaTime) >= LongClickTimeLimit) LongClickImpl();
    if (!input.WasAnythingPressed() || !KeysAreLive()) return;

    for (std::size_t code = 0; code < slotKeys.size(); ++code)
        if (input.WasPressed(slotKeys[code])) ExchangeBattleCard(static_cast<int>(code));
    if (input.WasPressed(Key::Q)) MapItemOp();
    if (input.WasPressed(Key::Tab)) ShowBattleSetting();
    if (input.WasPressed(Key::Space)) {
        KeyCode = Key::Space;
        LongClickTime = 0;
    }
}

} // namespace Quorin
