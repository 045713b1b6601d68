#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Behaviour.h"

namespace Quorin {

class UIBattleStage;

/// The keyboard's shortcuts, on the HUD's node: 1 to 8, 9 and 0 move the card under the pointer to that slot, Q takes
/// up a map item, Tab opens the menu, and holding Space ends the turn.
class HotkeyInBattle final : public Behaviour {
public:
    /// Seconds.
    float LongClickTimeLimit = 1;

    /// 0 to 7 are the hand's slots, and the stash's follow.
    void ExchangeBattleCard(int code) const;
    void MapItemOp() const;
    void ShowBattleSetting() const;
    void LongClickImpl();

private:
    void OnUpdate(float deltaTime) override;
    UIBattleStage& Hud() const;
    bool KeysAreLive() const;

    float LongClickTime = 0;
    Key KeyCode = Key::None;
};

} // namespace Quorin
