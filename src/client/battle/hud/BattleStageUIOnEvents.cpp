/*
 * Keeps the battle HUD in time with the map. The rules run ahead of what is shown, so most
 * handlers do not touch the HUD at once but queue a step in the stage's animation player, where it
 * waits behind the animations already there. Estimates and selections answer the player's input
 * and mostly take effect directly. While an undo plays the battle again, many handlers do nothing,
 * and OnTimeBackEnd then redraws from the final state. Wiring carries what the handlers need and
 * is copied into each listener and step.
 */
#include "client/battle/hud/BattleStageUIOnEvents.h"

#include <fmt/format.h>

#include "battle/messages/BattlePVERoomClient.h"
#include "battle/messages/CommandCheck.h"
#include "battle/pve/BattlePVE.h"
#include "battle/units/Hero.h"
#include "client/battle/hud/BattleStageCardArea.h"
#include "client/battle/hud/HeroControlButts.h"
#include "client/battle/hud/MapItemOp.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/hud/WarriorAvatarInBattle.h"
#include "client/battle/input/InBattleOps.h"
#include "client/battle/input/UseMapItemOps.h"
#include "client/battle/playback/MapAniPlayer.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/battle/stage/SetRoundForAni.h"
#include "client/shell/views/UIExt.h"
#include "framework/PlayerOpLog.h"

namespace Quorin {
namespace {

constexpr float BannerSeconds = 1.2f;

/// Every handler and step holds a copy.
struct Wiring {
    // The HUD is held weakly and checked before a handler or step runs. The stage, the room and
    // the battle are plain references, so they have to live as long as the listeners and the
    // queued steps.
    Weak<UIBattleStage> ui;
    BattleStage& stage;
    BattlePVERoomClient& room;
    BattlePVE& bt;

    /// False while an undo plays the battle again.
    bool Animated() const { return stage.BattleEventSwitch; }
    /// Asked anew by every step: the player may switch areas while steps wait.
    BattleStageCardArea& Area() const { return *ui->CardAreaInBattleUse; }
    // These three read the battle when they run, not when they are queued, so they suit steps that
    // should show the latest state.
    void ShowHand() const { Area().RefreshCardsAvailable(bt.AvailableCards); }
    void ShowStash() const { Area().RefreshCardsStarshed(bt.StashedCards); }
    void ShowEnergy() const { Area().RefreshEnergy(bt.Energy, bt.MaxEnergy); }

    void Step(const std::function<void(const Wiring&)>& step) const {
        stage.AniPlayer->Op([w = *this, step] {
            if (w.ui) step(w);
        });
    }

    // The event's arguments and the handler's parameters are deduced apart, so a handler may take
    // a reference or a view where the event names another type. The listener belongs to the
    // stage's Bindings.
    template <class... Args, class... Params>
    void On(Event<Args...>& event, void (Wiring::*handler)(Params...) const) const {
        stage.Bindings.Listen(event, [w = *this, handler](Params... params) {
            if (w.ui) (w.*handler)(params...);
        });
    }

    /// For the callbacks that take a single handler.
    template <class... Params>
    std::function<void(Params...)> WhileAnimated(void (Wiring::*handler)(Params...) const) const {
        // The undo check is made on each call, since the switch can change long after the handler
        // was set.
        return [w = *this, handler](Params... params) {
            if (w.ui && w.Animated()) (w.*handler)(params...);
        };
    }

    // The hand, the stash and what they feed. A list that comes with a notice is copied: the rules deal the next hand
    // into it before the step runs.

    void OnActionDone(int team, const BattleCards& hand) const {
        if (!Animated()) return;
        stage.ForeachAvatar([&](MapAvatar& avatar) {
            if (avatar.Warrior->Team == team) stage.AniPlayer->Op(avatar.DelayRefreshAttrs());
        });
        // The lock below is set at once, not as a step, and stays until HideBanner lifts it at the
        // start of the player's next turn.
        if (team != Teams::Player) return;
        // By the time the cards have flown, the rules are a whole turn ahead of the map.
        UIExt::ForbidBttaleGroundOp(true);
        Step([hand](const Wiring& w) { w.Area().RefreshCardsAvailable(hand); });
    }

    void OnExchangeRefused(std::string_view reason) const {
        // The reason is copied into a string, because the text behind the view may be gone when
        // the step runs.
        if (Animated()) Step([key = std::string(reason)](const Wiring&) { UIExt::TipPopup(key); });
    }

    void OnCardsExchanged() const {
        Step([](const Wiring& w) {
            w.ShowHand();
            w.ShowStash();
            w.stage.InBattleOps->RefreshPathCards();
        });
    }

    void OnStashedCardRemoved() const {
        if (Animated()) Step(&Wiring::ShowStash);
    }

    void OnStashResized(int num) const {
        Step([num](const Wiring& w) { w.Area().ChangeStashedNum(num); });
    }

    void OnSorted(Warrior*, const BattleCards& hand) const {
        Step([hand](const Wiring& w) { w.Area().RefreshCardsAvailable(hand); });
    }

    void OnEnergyAdded() const {
        Step([](const Wiring& w) {
            w.ShowEnergy();
            w.ui->HeroControlBtns->Refresh(true);
        });
    }

    void OnCardUsageAdded() const {
        Step([](const Wiring& w) { w.ui->ItemOp->SetPoints(w.bt.CardUsage); });
    }

    void OnCardAdded() const { Step(&Wiring::ShowHand); }

    void OnDisassembled(int, const BattleCards& hand) const {
        if (!Animated()) return;
        Step([hand](const Wiring& w) { w.Area().ShowCardDisassembleEffect(hand); });
        // Counted now and not in a step, since the list may hold another hand by then.
        const auto count = static_cast<float>(bt.AvailableCards.size());
        using Area = BattleStageCardArea;
        // Five cards give 5 * 0.2 + 0.5 = 1.5 seconds; the last leaves at 0.8 and lands at 1.3, so
        // the queue goes on only after it. An empty hand still pauses for 0.2.
        stage.AniPlayer->WaitSec(count > 0 ? count * Area::FlightInterval + Area::FlightTime : Area::FlightInterval);
    }

    void OnCardsConsumed(Warrior* walker) const {
        // An enemy's walk does not spend the player's cards, so the hand is not redrawn for it.
        if (walker->Team == Teams::Player) Step(&Wiring::ShowHand);
    }

    /// Some notices are passed over while the battle is played again, and a battle handed over by an undo gives none.
    void OnTimeBackEnd() const {
        ui->SetRoundNum(bt.RoundNum, bt.MaxRound, false);
        ui->RefreshChanneling();
        Step([](const Wiring& w) { w.Area().Refresh(); });
    }

    // Rounds and deaths

    void OnNextRoundStarted(int team) const {
        // During an undo there is no banner and no wait: the round and the channelled spells are
        // set directly, and the cards follow in OnTimeBackEnd.
        if (!Animated()) {
            ui->SetRoundNum(bt.RoundNum, bt.MaxRound, false);
            return ui->RefreshChanneling();
        }
        if (team == Teams::Bookkeeping) return;
        // The last blow of the turn that ends is seen in full before the next turn and its round are announced.
        stage.AniPlayer->WaitUntilTheBoardIsStill();
        // The four entries form one sequence: the turn opens, the banner stands for 1.2 seconds,
        // it is hidden, and only then are the channelled spells shown anew.
        Step([team](const Wiring& w) { w.OpenTurn(team); });
        stage.AniPlayer->WaitSec(BannerSeconds);
        Step([team](const Wiring& w) { w.HideBanner(team); });
        Step([](const Wiring& w) { w.ui->RefreshChanneling(); });
    }

    void OpenTurn(int team) const {
        // Taken for either side's turn, so the player cannot act beneath a banner.
        UIExt::ForbidBttaleGroundOp(true);
        if (team == Teams::Enemy) UIExt::Show(ui->CurrentRoundAni = ui->EnemyRoundStartAni);
        // The round number and the cards change only as the player's turn opens; during the
        // enemy's they stay as they were.
        if (team != Teams::Player) return;
        PlayerOpLog::AddLog(fmt::format("   ------------------- new round -------------------  {}", bt.RoundNum));
        ui->SetRoundNum(bt.RoundNum, bt.MaxRound, true);
        UIExt::Show(ui->CurrentRoundAni = ui->PlayerRoundStart);
        ShowHand();
        ShowStash();
    }

    void HideBanner(int team) const {
        // After the enemy's banner the map stays locked, so the player cannot give orders during
        // that turn.
        if (team == Teams::Player) UIExt::ForbidBttaleGroundOp(false);
        // A team that is neither the player's nor the enemy's has no banner, so there may be
        // nothing to hide.
        if (!ui->CurrentRoundAni) return;
        ui->PlayerRoundStart->AniFinished = ui->EnemyRoundStartAni->AniFinished = true;
        UIExt::Hide(std::exchange(ui->CurrentRoundAni, nullptr));
    }

    void OnDying(Warrior* unit) const {
        // Queued, so the panel of a dying unit stays open until the map has caught up with the
        // death.
        Step([unit](const Wiring& w) { w.ui->HidePanelOf(unit); });
    }

    // The input layers

    void ChoosePanel(BattleMapObj* obj) const { ui->RoundAndWinObj->SetActive(!ui->ShowInfoPanel(obj)); }

    void OnSelected(BattleMapObj* obj) const {
        if (!Animated()) return;
        Hero* hero = As<Hero>(obj);
        // For anything but a hero this passes null, and it comes before the early return so that
        // the buttons hear of that choice too.
        ui->HeroControlBtns->ShowHeroButts(hero);
        ChoosePanel(obj);
        if (!hero) return;
        Step(&Wiring::ShowEnergy);
        // A sort is sent only if the rules would accept it, and OnSorted then redraws the hand.
        // Otherwise the hand is redrawn here, since the lit pattern depends on the hero just
        // selected.
        if (bt.AutoSortCard && CommandCheck(bt, room.PlayerMe).SortingBattleCards(hero))
            room.SortingBattleCards(hero);
        else
            ShowHand();
    }

    void OnPathChanged(const StageOpsLayer::Tiles& path) const {
        // The first tile costs no card: a path of 4 tiles lifts slots 0 to 2. An empty path gives
        // -1, which lowers them all.
        Area().SetCardSels(static_cast<int>(path.size()) - 1);
    }

    void OnEnergyEstimated(int energy) const {
        Area().RefreshEnergy(energy, bt.MaxEnergy, bt.Energy);
        // Stored before the refresh, which is to show it.
        ui->HeroControlBtns->EstimatedEnery = energy;
        ui->HeroControlBtns->Refresh(false);
    }

    void OnHealthEstimated(Hero* hero, int hp, int es) const {
        if (!Animated()) return;
        // The dial and the info panel may show different heroes, so each is checked on its own and
        // left alone if the estimate is for another.
        if (HeroControlButts& dial = *ui->HeroControlBtns; dial.SelHero == hero) {
            dial.EstimatedHp = hp;
            dial.Refresh(false);
        }
        if (WarriorAvatarInfoInBattle& info = *ui->HeroAvatar->Info; info.GetWarrior() == hero)
            info.RefreshHPES2(hp, es, hero->HP, hero->ES);
    }
};

void SteupBattleEvents(const Wiring& w) {
    BattlePVE& bt = w.bt;
    w.On(bt.OnActionDone, &Wiring::OnActionDone);
    w.On(bt.OnCancelExchangeBattleCards, &Wiring::OnExchangeRefused);
    w.On(bt.OnBattleCardsExchange, &Wiring::OnCardsExchanged);
    w.On(bt.OnRemoveStashedCard, &Wiring::OnStashedCardRemoved);
    w.On(bt.OnChangeStashedNum, &Wiring::OnStashResized);
    w.On(bt.OnSortBattleCard, &Wiring::OnSorted);
    w.On(bt.OnAddEN, &Wiring::OnEnergyAdded);
    w.On(bt.OnAddCardUsage, &Wiring::OnCardUsageAdded);
    w.On(bt.OnAddBattleCard, &Wiring::OnCardAdded);
    w.On(bt.OnDisassembleCards, &Wiring::OnDisassembled);
    w.On(bt.OnNextRoundStarted, &Wiring::OnNextRoundStarted);
    w.On(bt.OnCardsConsumed, &Wiring::OnCardsConsumed);
    w.On(bt.OnWarriorDying, &Wiring::OnDying);
    w.On(bt.OnTimeBackEnd, &Wiring::OnTimeBackEnd);
}

void SetupInBattleOpLayer(const Wiring& w) {
    InBattleOps& ops = *w.stage.InBattleOps;
    w.stage.UseMapItemOps->OnMapObjClicked = w.WhileAnimated(&Wiring::ChoosePanel);
    ops.OnPathInSelChanged = w.WhileAnimated(&Wiring::OnPathChanged);
    ops.EstimatedEnergyChanged = w.WhileAnimated(&Wiring::OnEnergyEstimated);
    // These two are events and not single callbacks, so they go through On, and their handlers
    // look at Animated themselves.
    w.On(ops.EstimatedHpEsChanged, &Wiring::OnHealthEstimated);
    w.On(ops.OnSelMapObjChanged, &Wiring::OnSelected);
    // This one outlasts the battle.
    w.Area().OnSwithAutoSortingCard = [&stage = w.stage](bool on) {
        // It captures the stage alone and asks for the room when it is used, since the room and
        // battle in Wiring may have been replaced by then. Only switching on sorts the hand, and
        // only for a hero who is still on the map.
        if (const Hero* hero = stage.InBattleOps->LastSelHero(); on && hero && hero->IsOnMap())
            stage.Room()->SortingBattleCards(hero);
    };
}

} // namespace

// The HUD's Stage and CardAreaInBattleUse must be set before this call, as both are dereferenced
// while the handlers are being connected.
void BattleStageUIOnEvents::SetupEventHandler(UIBattleStage& ui, BattlePVERoomClient& room) {
    const Wiring wiring{&ui, *ui.Stage, room, room.Battle()};
    SteupBattleEvents(wiring);
    SetupInBattleOpLayer(wiring);
}

} // namespace Quorin
