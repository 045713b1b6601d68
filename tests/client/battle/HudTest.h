/*
 * Gives HUD tests a battle in a known state and short ways to act on it and read it back. The
 * constructor hands the chosen heroes and the rig to `StageTest`; the static helpers look up the
 * running stage on each call, so they need a battle on stage. `Sent()` alone has a memory, a
 * cursor into the messages of the replay.
 */
#pragma once

#include "StageTest.h"
#include "battle/pve/BattleCardFactory.h"
#include "client/battle/hud/BattleStageCard.h"
#include "client/battle/hud/BattleStageCardArea.h"
#include "client/battle/hud/HeroControlButts.h"
#include "client/battle/input/BattleOpStates.h"
#include "client/battle/input/InBattleOps.h"
#include "client/battle/stage/MapTile.h"
#include "client/shell/input/PointerBehaviours.h"
#include "client/widgets/UITipPopup.h"
#include "data/ClientConfig.h"
#include "support/client/BattleGestures.h"

namespace Quorin {

using namespace BattleGestures;

/// The first turn on `OpenField`, with Energy, Shield, Attack and Potion in hand and auto-sort off.
class HudTest : public StageTest {
protected:
    using Names = std::vector<std::string_view>;
    using Cells = std::vector<Cell>;

    explicit HudTest(std::vector<std::string> heroes = {"Asimov", "Yuly", "Melissa"})
        : StageTest({.Heroes = std::move(heroes), .Rig = OpenField()}) {
        // Messages recorded while the battle was set up are skipped, so the first `Sent()` begins
        // with what the test itself does.
        sentBefore = Messages().size();
    }

    static InBattleOps& Ops() { return *Stage().InBattleOps; }
    static std::string_view State() { return Ops().BattleOpState()->StateName(); }
    static BattleStageCardArea& Area() { return *Hud().CardAreaInBattleUse; }
    static HeroControlButts& Dial() { return *Hud().HeroControlBtns; }
    static Warrior* Foe() { return Battle().Map().GetAt(4, 1); }

    static Cells PlannedPath() {
        Cells cells;
        for (const MapTile* tile : Ops().PathInSel()) cells.push_back({tile->X(), tile->Y()});
        return cells;
    }

    static Cells Marked(Image* MapTile::*mark) {
        Cells cells;
        for (const MapTile* tile : Stage().Tiles)
            if ((tile->*mark)->GetNode().IsActiveInScene()) cells.push_back({tile->X(), tile->Y()});
        return cells;
    }

    /// "-" for an empty slot, up to the last card.
    static Names Shown(const std::vector<BattleStageCard*>& slots) {
        Names names;
        // Only trailing dashes are dropped: slots of Energy, empty, Shield, empty read as
        // "Energy", "-", "Shield".
        for (const BattleStageCard* slot : slots) names.push_back(IsShown(slot->CardType) ? slot->Card()->Name : "-");
        while (!names.empty() && names.back() == "-") names.pop_back();
        return names;
    }

    static void Deal(const Names& hand) {
        Battle().RemoveBattleCards(Battle().AvailableCards);
        for (const std::string_view type : hand) Battle().AddBattleCard(Battle().BCF->Create(type));
    }

    bool TipSays(std::string_view key) const {
        // The check for an open popup comes first, so the view is not fetched while it is closed.
        return game.IsOpen(UIViewName::UITipPopup) &&
               Views().GetView<UITipPopup>(UIViewName::UITipPopup)->Text->GetText() == ClientConfig::Translation(key);
    }

    /// The operations sent since the last call.
    std::vector<std::string> Sent() {
        std::vector<std::string> ops;
        // The cursor stays at the end of the list, so a second call straight afterwards returns an
        // empty vector.
        for (; sentBefore < Messages().size(); ++sentBefore) ops.push_back(BattleMessageOp(Messages()[sentBefore]));
        return ops;
    }

private:
    static const std::vector<Bytes>& Messages() { return Stage().Running()->Looper.Replay().Messages; }

    std::size_t sentBefore = 0;
};

} // namespace Quorin
