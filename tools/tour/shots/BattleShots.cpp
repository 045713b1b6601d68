/*
 * Registers the pictures of the battle preparation and of the battle stage in its many states.
 * Most stage shots go through AddTurn, which equips and burdens a run, begins a staged battle on a
 * furnished open field, enters the fight and then lets the shot's own function act on it. The
 * others stage a battle themselves, often with a rig that changes the units and a test of the
 * map's environment. Where earlier effects would disturb the picture, a shot first waits for the
 * animation queue to drain.
 */
#include "battle/factories/MapItemFactory.h"
#include "battle/factories/QuorinFactory.h"
#include "battle/frames/Channeling.h"
#include "battle/map/ItemOnMap.h"
#include "battle/records/EquipFactory.h"
#include "battle/units/Boss.h"
#include "battle/units/Hero.h"
#include "client/battle/hud/BattleStageCard.h"
#include "client/battle/hud/BattleStageCardArea.h"
#include "client/battle/hud/BattleStageSettingGroup.h"
#include "client/battle/hud/ConfirmAndCancel.h"
#include "client/battle/hud/HeroControlButts.h"
#include "client/battle/hud/MapItemOp.h"
#include "client/battle/hud/TrialEffectRow.h"
#include "client/battle/hud/UnitIcons.h"
#include "client/battle/hud/WarriorAvatarInBattle.h"
#include "client/battle/hud/WinLoseCondition.h"
#include "client/battle/prepare/UIPrepareForBattle.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/shell/input/PointerBehaviours.h"
#include "client/widgets/heroes/Skills.h"
#include "data/GameData.h"
#include "progression/profile/Player.h"
#include "progression/run/PlayerInfo.h"
#include "support/client/BattleGestures.h"
#include "tour/Shots.h"

namespace Quorin {
namespace {

using namespace BattleGestures;

constexpr Cell ItemCell{5, 3};

// Takes the first row of the table and every seventeenth after it, so rows 0, 17, 34 and so on in
// the table's own order: a spread of equipment without naming any.
void Equip(PlayerInfo& run) {
    for (int count = 0; const auto& [id, row] : GameData::Instance().Equips)
        if (count++ % 17 == 0) run.AddAndSetEquip(QuorinFactory::EquipFactory().CreateEquip(id));
}

void Burden(PlayerInfo& run) {
    for (const char* id : {"StrongMonster", "Titanium", "ArcaneBarrier"}) run.AddBattleEffect(id);
}

// The returned rig keeps its own copy of `item`, as it runs after this call has ended. It lays the
// field first and only then adds the item, the energy, the card usage and the statuses. The
// statuses go to Heros[0], whose icons and descriptions AddPanels opens.
std::function<void(BattlePVE&)> Furnished(const std::string& item) {
    return [item](BattlePVE& battle) {
        OpenField({"EN", "ES", "ATK", "ATK", "PT", "EN", "ES"})(battle);
        battle.AddObjAt(ItemCell.X, ItemCell.Y, MapItemFactory::Create(item, battle));
        battle.Energy = 55;
        battle.CardUsage = 75;
        for (const char* status : {"ATKInc", "Bleeding", "Regeneration"}) battle.GiveBuff(status, battle.Heros[0]);
    };
}

/// Units in every row of one column, and the rest along the bottom row, where the hand lies below.
void Crowd(BattlePVE& battle) {
    BattleMap& map = battle.Map();
    map.ResetTiles([](int, int) { return TileType::Ground; });
    // Copied before the units are taken off the map, from which they could not be listed
    // afterwards.
    const Warriors foes = map.GetAllWarriorsOfTeam(Teams::Enemy);
    for (Warrior* unit : map.GetAllWarriors()) map.RemoveObj(unit);
    Warriors units;
    // A place in Heros may be null, and such a place takes up no cell.
    for (Hero* hero : battle.Heros)
        if (hero) units.push_back(hero);
    units.insert(units.end(), foes.begin(), foes.end());
    for (int row = 0, column = 4; Warrior * unit : units) {
        // With a height of 5 and seven units, the first five fill (3,0) to (3,4), then `row` stays
        // at 5 and the other two go to (4,4) and (5,4). Columns start at 4 because (3,4) is
        // already taken.
        const Cell cell = row < map.Height ? Cell{3, row++} : Cell{column++, map.Height - 1};
        map.RemoveObjsAt(cell.X, cell.Y, false);
        map.SetObjAt(cell.X, cell.Y, unit);
    }
}

bool InForest(BattlePVE& battle) {
    return battle.Map().Env() == "Forest";
}

std::function<bool(BattlePVE&)> In(const std::string& env) {
    return [env](BattlePVE& battle) { return battle.Map().Env() == env; };
}

/// A shot of the player's first turn on an open field, with `item` lying on `ItemCell`.
void AddTurn(Shots& shots, const std::string& name, const std::function<void(BattlePVE&)>& act, float delay = 0.5f,
             const std::string& item = "VitalityFruit") {
    // Copies of `act` and `item` are held, since the references may end with the call. The
    // equipment and effects go to the run before Begin, so that the battle starts with them, and
    // `act` comes last, once the fight is on.
    const auto arrange = [act, item](HeadlessGame& game) {
        StagedBattle staged(game);
        Equip(game.Me().Run());
        Burden(game.Me().Run());
        staged.Begin({.Heroes = {"Yuly", "Asimov", "Ward", "Melissa"},
                      .Runes = true,
                      .Rig = Furnished(item),
                      .Suits = InForest});
        staged.Fight();
        act(StagedBattle::Battle());
    };
    shots.Add("UIBattleStage-" + name, arrange, delay);
}

void AddPreparation(Shots& shots) {
    shots.Add("UIPrepareForBattle", [](HeadlessGame& game) {
        PlayerInfo& run = game.StartRoute();
        Equip(run);
        run.OutTeam(3);
        game.Open<UIPrepareForBattle>(UIViewName::UIPrepareForBattle).EnterUIPrepareForBattle();
    });
    shots.Add("UIPrepareForBattle-refusing", [](HeadlessGame& game) {
        game.NewProfile();
        game.Arrange([](Player& p) {
            for (const char* id : {"Asimov", "Yuly", "Delroy", "Melissa"}) p.UnLockHero(id);
        });
        for (const HeroInfoPtr& hero : game.StartRun("Auland", Difficulty::Mini).AllHeros) {
            hero->Lv = HeroInfo::MaxLv;
            hero->Runes.fill(true);
        }
        game.Open<UIPrepareForBattle>(UIViewName::UIPrepareForBattle).EnterUIPrepareForBattle();
    });
    shots.Add("UIBattlePreview", [](HeadlessGame& game) {
        Burden(game.StartRoute());
        const BattlePVE& battle = game.StartBattle("Protect", 3);
        Tap(battle.Map().GetAllWarriorsOfTeam(Teams::Enemy).front()->Pos());
    });
}

void AddPanels(Shots& shots) {
    AddTurn(shots, "skills", [](BattlePVE& battle) {
        Select(battle.Heros[0]);
        Tap(Hud().HeroAvatar->Info->SkillIconArea);
    });
    AddTurn(shots, "statuses", [](BattlePVE& battle) {
        Select(battle.Heros[0]);
        Hud().HeroAvatar->ShowBuffDesc();
    });
    AddTurn(shots, "tip", [](BattlePVE& battle) {
        Select(battle.Heros[0]);
        Tap(Hud().HeroAvatar->Info->BuffIconContainer->GetInChildren<BuffIcon>());
    });
    AddTurn(shots, "enemy", [](BattlePVE&) {
        // An enemy stands on this cell of the open field, the same one that the fallen and thrown
        // shots aim at.
        Tap({4, 1});
        Hud().EnemyAvatar->ShowSkillDesc();
    });
    AddTurn(shots, "effects", [](BattlePVE&) {
        Tap(ItemCell);
        Hud().TrialBattleEffects->ShowTrialEffectDesc();
    });
    AddTurn(shots, "cards", [](BattlePVE&) { Driver::Click(*Hud().CardAreaSmall->BgHandle); });
    AddTurn(shots, "menu", [](BattlePVE&) { Tap(Hud().SettingGroup->SwichBtn); });
    AddTurn(shots, "equipment", [](BattlePVE&) { Hud().ShowEquipsInBattle(); });
}

} // namespace

void AddBattleShots(Shots& shots) {
    AddPreparation(shots);
    AddPanels(shots);

    // Every name and bar whole, however the units stand.
    shots.Add("UIBattleStage-crowd", [](HeadlessGame& game) {
        StagedBattle staged(game);
        staged.Begin({.Rig = Crowd, .Suits = In("Snow")});
        staged.Fight();
    });
    // A status and a shield rise from a unit into the cell above, whose name makes way.
    shots.Add(
        "UIBattleStage-rising",
        [](HeadlessGame& game) {
            StagedBattle staged(game);
            staged.Begin({.Rig = Crowd, .Suits = In("Snow")});
            staged.Fight();
            FC::Assert(Driver::WaitUntil([] { return StagedBattle::Queue().AllAniEnd(); }), "the queue does not drain");
            BattlePVE& battle = StagedBattle::Battle();
            const MapAvatar& rising = *StagedBattle::Stage().GetAvatarByWarrior(battle.Heros[2]);
            // The last wait below ends at the first number it sees, so the numbers from the start
            // must be gone before the status and the shield are given; otherwise it would end on
            // an old one.
            FC::Assert(Driver::WaitUntil([&] { return rising.NumberParts().empty(); }), "the start's numbers stay");
            battle.GiveBuff("Regeneration", battle.Heros[2]);
            battle.AddES(battle.Heros[2], 12);
            FC::Assert(Driver::WaitUntil([&] { return !rising.NumberParts().empty(); }), "nothing rises");
        },
        0.3f);
    shots.Add("UIBattleStage", [](HeadlessGame& game) {
        StagedBattle staged(game);
        staged.Begin({.Rig = [](BattlePVE& battle) { battle.Energy = 40; }, .Suits = InForest});
        staged.Fight();
        Hero& hero = *StagedBattle::Battle().Heros[0];
        // CellsOf turns the walk of the hero's best plan into the cells that the drag passes
        // through, so no fixed cells are needed here.
        DragAlong(CellsOf(hero, StagedBattle::BestPlan(hero).Walk));
    });
    AddTurn(shots, "path", [](BattlePVE&) {
        Driver::Drag(*Hud().CardAreaSmall->CardsAvailable[6], *Hud().CardAreaSmall->CardsStash[0]);
        // The drag begins on the walker's cell, and each step changes one coordinate by one: to
        // column 2, to row 1, to column 3.
        DragAlong({{1, 2}, {2, 2}, {2, 1}, {3, 1}});
    });
    // A flask that the walker holds adds its energy to what the walk is shown to give.
    AddTurn(shots, "flask", [](BattlePVE& battle) {
        // The status goes to the unit on (1,2), where the drag below begins, and the queue drains
        // before the walk is drawn.
        battle.GiveBuff("BattleCardPTAddENBuff", As<Warrior>(battle.Map().GetAt(1, 2)));
        FC::Assert(Driver::WaitUntil([] { return StagedBattle::Queue().AllAniEnd(); }), "the queue does not drain");
        DragAlong({{1, 2}, {2, 2}, {2, 1}, {3, 1}});
    });
    AddTurn(shots, "aiming", [](BattlePVE& battle) {
        Select(battle.Heros[2]);
        Tap(Hud().HeroControlBtns->SkillButt);
    });
    AddTurn(
        shots, "held",
        [](BattlePVE& battle) {
            Select(battle.Heros[1]);
            // Pressed and not released, so the button is still held when the picture is taken
            // after the delay of 0.8.
            Driver::Press(*Hud().HeroControlBtns->SkillButt);
        },
        0.8f);
    // A description held open by a press goes with the release, so the menu and the equipment open alone.
    for (const bool equipment : {false, true}) {
        AddTurn(shots, equipment ? "released-equipment" : "released-menu", [equipment](BattlePVE& battle) {
            Select(battle.Heros[1]);
            Driver::Press(*Hud().HeroControlBtns->SkillButt);
            // As long as the delay of the held shot, so the description is open when the release
            // comes.
            Driver::Wait(0.8f);
            Driver::Release(*Hud().HeroControlBtns->SkillButt);
            Tap(Hud().SettingGroup->SwichBtn);
            if (equipment) Tap(Hud().SettingGroup->EquipBtn);
        });
    }
    // The selection goes with the unit that falls in it.
    AddTurn(
        shots, "fallen",
        [](BattlePVE& battle) {
            // Tapped while it still stands, so that the selection exists before the unit is made
            // to fall.
            Tap({4, 1});
            battle.Force2Die(As<Warrior>(battle.Map().GetAt(4, 1)));
            FC::Assert(Driver::WaitUntil([] { return StagedBattle::Queue().AllAniEnd(); }), "the queue does not drain");
        },
        1.2f);
    AddTurn(shots, "item", [](BattlePVE& battle) {
        // Furnished leaves the usage at 75; a whole maximum is added before the item button is
        // pressed.
        battle.ForceAddCardUsage(battle.MaxCardUsage);
        Tap(Hud().ItemOp->DoBtn);
        // No press of the confirm button follows, unlike in the thrown shots, so the picture is
        // taken before anything is confirmed.
        DragAlong({ItemCell, {3, 3}});
    });
    // What a throw does shows on its target as any other change does, while its mark still rises.
    AddTurn(
        shots, "thrown",
        [](BattlePVE& battle) {
            battle.ForceAddCardUsage(battle.MaxCardUsage);
            Tap(Hud().ItemOp->DoBtn);
            DragAlong({ItemCell, {4, 1}});
            Tap(Hud().ConfirmAndCancel->BtnConfirm);
        },
        0.85f);
    // And so does an energy flask's.
    AddTurn(
        shots, "thrown-flask",
        [](BattlePVE& battle) {
            battle.ForceAddCardUsage(battle.MaxCardUsage);
            Tap(Hud().ItemOp->DoBtn);
            DragAlong({ItemCell, {4, 1}});
            Tap(Hud().ConfirmAndCancel->BtnConfirm);
        },
        0.85f, "SparkFlask");
    AddTurn(
        shots, "ending", [](BattlePVE&) { Tap(Hud().EndRoundBtn); }, 0.8f);
    AddTurn(shots, "banner", [](BattlePVE&) {
        Tap(Hud().EndRoundBtn);
        // Waits for the animation to exist rather than for a fixed time, so the delay counts from
        // the banner's appearance.
        FC::Assert(Driver::WaitUntil([] { return Hud().CurrentRoundAni != nullptr; }), "no banner");
    });
    // The objective of an escape is the longest single sentence the round panel holds.
    shots.Add("UIBattleStage-escape", [](HeadlessGame& game) {
        StagedBattle staged(game);
        staged.Begin({.Type = "Escape"});
        staged.Fight();
    });
    // The banner and the description would cover each other, so each has a picture of its own.
    for (const bool enraged : {false, true}) {
        shots.Add(enraged ? "UIBattleStage-enraged" : "UIBattleStage-boss", [enraged](HeadlessGame& game) {
            StagedBattle staged(game);
            const auto harden = [](BattlePVE& battle) {
                // Reads from right to left: the maximum is multiplied first and the health is then
                // set to it, so 30 of 100 becomes 900 of 900. This helps the heroes through the
                // turns played below.
                for (Hero* hero : battle.Heros) hero->HP = hero->MaxHP *= 9;
            };
            staged.Begin({.Type = "Boss", .Boss = "AmirSaud", .Rig = harden});
            staged.Fight();
            // Plays on until something is being channeled or eight turns have passed. The shot
            // without rage needs an entry, since it taps the icon of the first one.
            for (int turn = 0; turn < 8 && Hud().WinLoseCondition->ChannelingInfos.empty(); ++turn) staged.PlayTurn();
            UIExt::ClearGameTip();
            Hud().ShowInfoPanel(StagedBattle::Battle().Map().GetByType<BossNpc>("AmirSaud").at(0));
            if (enraged)
                Hud().SetBossAngerAni(true);
            else
                Tap(Hud().WinLoseCondition->ChannelingInfos.at(0)->SkillIcon);
        });
    }
}

} // namespace Quorin
