/*
 * Turns battle cells into points on the screen and sends them to `Driver` as clicks and drags, so
 * that the stage receives what a real pointer would give it. The gestures read the staged battle
 * and its camera at the moment of the call, so a battle has to be on the stage first. `OpenField`
 * stands apart: it returns a function that rearranges a battle directly, without the pointer.
 */
#include "support/client/BattleGestures.h"

#include "battle/map/ItemOnMap.h"
#include "battle/pve/BattleCardFactory.h"
#include "battle/units/Hero.h"
#include "client/shell/View.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"

namespace Quorin::BattleGestures {

UIBattleStage& Hud() {
    return *Weak(UIBattleStage::Find());
}

UIBattlePreview& Preview() {
    return *UIViewManager::Ins().GetView<UIBattlePreview>(UIViewName::UIBattlePreview);
}

// Half a cell is added to reach the middle: cell (4, 1) becomes map position (4.5, 1.5). The point
// holds only while the camera stays where it is.
Vector2 SpotOf(Cell cell) {
    const Vector2 world =
        StagedBattle::Stage().MapPos2WorldPos(static_cast<float>(cell.X) + 0.5f, static_cast<float>(cell.Y) + 0.5f);
    return Scene::Instance().GetCamera().WorldToScreen(world);
}

void Tap(Cell cell, PointerButton button) {
    Driver::Click(SpotOf(cell), button);
    Driver::Step(2);
}

void Tap(const Behaviour* control) {
    Driver::Click(*control);
    Driver::Step(2);
}

// Needs at least one cell, as the press lands on the first.
void HoldAlong(const std::vector<Cell>& cells) {
    Driver::Press(SpotOf(cells.front()));
    // Far enough to count as a drag, and still within the cell.
    Driver::Hover(Lerp(SpotOf(cells.front()), SpotOf({cells.front().X + 1, cells.front().Y}), 0.4f));
    for (const Cell cell : cells) {
        Driver::Hover(SpotOf(cell));
        Driver::Step();
    }
}

void DragAlong(const std::vector<Cell>& cells) {
    HoldAlong(cells);
    Driver::Release(SpotOf(cells.back()));
    Driver::Wait(0.35f);
}

// A walk is a flat list of coordinates in pairs: a hero at (1, 1) with the walk 2, 1, 3, 1 gives
// (1, 1), (2, 1), (3, 1).
std::vector<Cell> CellsOf(const Hero& hero, const Path& walk) {
    std::vector<Cell> cells{hero.Pos()};
    for (std::size_t i = 0; i < walk.size(); i += 2) cells.push_back({walk[i], walk[i + 1]});
    return cells;
}

void Select(const Hero* hero) {
    Tap(hero->Pos());
    Driver::Wait(0.35f);
}

// The hand is kept as views, so the text behind them must outlive the battle.
std::function<void(BattlePVE&)> OpenField(std::vector<std::string_view> hand) {
    return [hand](BattlePVE& battle) {
        BattleMap& map = battle.Map();
        map.ResetTiles([](int, int) { return TileType::Ground; });
        std::vector<ItemOnMap*> items;
        map.ForeachObjs<ItemOnMap>([&](int, int, ItemOnMap* item) { items.push_back(item); });
        for (ItemOnMap* item : items) battle.RemoveMapItem(item);

        // Taken before the units leave the map, which could not list them afterwards.
        const Warriors foes = map.GetAllWarriorsOfTeam(Teams::Enemy);
        for (Warrior* unit : map.GetAllWarriors()) map.RemoveObj(unit);
        for (int row = 1; Hero * hero : battle.Heros)
            if (hero) map.SetObjAt(1, row++, hero);
        for (int row = 0; Warrior * foe : foes) map.SetObjAt(8, row++, foe);
        map.SetObjAt(4, 1, foes.front());
        foes.front()->HP = foes.front()->MaxHP = 900;

        battle.BeforeStartNextRound2.Add(&battle, [&battle, hand](int team) {
            if (team != Teams::Player) return;
            battle.RemoveBattleCards(battle.AvailableCards);
            for (const std::string_view type : hand) battle.AddBattleCard(battle.BCF->Create(type));
        });
    };
}

} // namespace Quorin::BattleGestures
