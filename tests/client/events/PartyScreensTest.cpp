/*
 * Drives the hero, equipment and service screens by simulated clicks and checks what they do to
 * the player's run. A test first deals or visits a card, often with a function that shapes the
 * run, so that the screen opens on the state it needs. It then clicks icons found by the object
 * they show, and compares the run, the view or the tip with what it expects. The client's run can
 * look right while the server's differs, so the inherited TearDown also compares both copies of
 * the profile after the test body.
 */
#include "EventScreenTest.h"
#include "client/battle/prepare/UIPrepareForBattle.h"
#include "client/screens/equipment/UIEquipInfo.h"
#include "client/screens/equipment/UIEquipOps.h"
#include "client/screens/heroes/HeroCheatSelect.h"
#include "client/screens/heroes/UIHeroInfo.h"
#include "client/screens/heroes/UIHeroOps.h"
#include "client/shell/input/PointerBehaviours.h"
#include "client/widgets/cards/BattleCardIcons.h"
#include "client/widgets/equipment/EnchantInfo.h"
#include "client/widgets/heroes/HeroCard4PreparingBattle.h"
#include "client/widgets/heroes/HeroDetails.h"
#include "client/widgets/heroes/HerosPoolSelect.h"
#include "client/widgets/heroes/Runes.h"
#include "client/widgets/icons/IconLists.h"
#include "data/ConfigManager.h"
#include "progression/requests/TrialRequests.h"

namespace Quorin {
namespace {

// Matches by pointer, not by ID, so two pieces of the same name, such as the pair of WolfTooth
// below, stay distinct. The element has to be the very object the list shows; an equal copy would
// not be found. A missing icon throws, which ends the test with the ID in the message. The element
// must not be null, since that message reads its ID.
template <class List, class Elem>
const Behaviour& IconOf(const List& list, const std::shared_ptr<Elem>& elem) {
    for (const auto* icon : list.ContentContainer->template GetAllInChildren<IIcon<Elem>>())
        if (icon->GetInfo() == elem) return *icon;
    throw std::logic_error(elem->ID + " is not listed");
}

// The start party fills its four slots, so Wren joins the run but waits outside the party until a
// test brings the hero in.
void AddReserve(PlayerInfo& run) {
    run.AddHeroInfo(std::make_shared<HeroInfo>("Wren", 5));
}

// Supplies a run in preparation for battle with the hero screen open on a chosen slot. Tests about
// other screens skip Open and deal or visit their own card.
class HeroScreen : public EventScreenTest {
protected:
    static UIHeroInfo& Screen() { return View<UIHeroInfo>(UIViewName::UIHeroInfo); }

    // The change is applied as the card is dealt, so the run already has it when the screen
    // appears. HeroTopIndex is set before EnterUIHeroInfo, so that the screen is entered with the
    // slot known.
    void Open(int slot, const std::function<void(PlayerInfo&)>& change) {
        DealCard(game, "Normal", change);
        TrialRequests::EnterPrepareForBattleDestinyCard();
        Driver::Step(2);
        game.Open<UIHeroInfo>(UIViewName::UIHeroInfo).HeroTopIndex = slot;
        Screen().EnterUIHeroInfo();
        Driver::Step(4);
    }

    // Looks the hero up in the client's run, because IconOf compares pointers with what the list
    // holds. The hero screen must be open.
    void Pick(const std::string& heroID) { Click(IconOf(*Screen().HeroList, MyRun().RequiredHero(heroID))); }
};

// Picking a hero who is already in the party only shows that hero and leaves slot 1 selected.
// Picking one from outside replaces whoever holds the selected slot: A, B, C, D becomes A, Wren,
// C, D, and unloading slot 2 then gives A, Wren, empty, D.
TEST_F(HeroScreen, HeroesGoIntoAndOutOfTheSelectedSlot) {
    Open(1, AddReserve);
    // A copy, edited below in step with the clicks, so the expectation does not follow the run by
    // itself.
    SlotIDs party = MyRun().HeroIdInParty;
    Pick(*party[3]);
    EXPECT_EQ(Screen().CurrentHero()->ID, party[3]);
    EXPECT_EQ(MyRun().HeroIdInParty, party);

    Pick("Wren");
    Click(*Screen().HeroList->TopIcons[2]);
    Click(*Screen().HeroList->UnloadIcon);
    party[1] = "Wren";
    party[2].reset();
    EXPECT_EQ(MyRun().HeroIdInParty, party);
    EXPECT_EQ(Screen().HeroList->GetTopInfos(), MyRun().GetHerosInParty());

    ClickOn("Confirm");
    EXPECT_TRUE(game.IsOpen(UIViewName::UIPrepareForBattle) && !game.IsOpen(UIViewName::UIHeroInfo));
}

TEST_F(HeroScreen, OpeningOnAnEmptySlotFillsThatSlotAndNoOther) {
    // Taken from the start route, because the run that Open deals has already lost the hero of
    // slot 2.
    SlotIDs party = game.StartRoute().HeroIdInParty;
    // Two heroes wait outside: the one taken from slot 2 and Wren. The levels are lowered before
    // Wren is added, so the loop does not touch Wren, and the screen has to prefer Wren to the
    // hero who has just left.
    Open(2, [](PlayerInfo& run) {
        for (const HeroInfoPtr& hero : run.AllHeros) hero->Lv = 1;
        AddReserve(run);
        run.OutTeam(2);
    });
    party[2] = "Wren";
    EXPECT_EQ(MyRun().HeroIdInParty, party);
}

TEST_F(HeroScreen, ThePreparationSaysHowManyHeroesWaitOutsideThePartyWhileItHasRoom) {
    // Folds visibility into the text, so a single comparison tells a hidden hint from a wrong one.
    const auto hint = [] {
        const auto& view = View<UIPrepareForBattle>(UIViewName::UIPrepareForBattle);
        return view.ReserveObj->IsActiveInScene() ? view.ReserveHint->GetText() : "hidden";
    };
    DealCard(game, "Normal", [](PlayerInfo& run) {
        AddReserve(run);
        run.OutTeam(2);
    });
    TrialRequests::EnterPrepareForBattleDestinyCard();
    Driver::Step(2);
    game.Open<UIPrepareForBattle>(UIViewName::UIPrepareForBattle).EnterUIPrepareForBattle();
    Driver::Step(2);
    // The two are Wren and the hero taken out of slot 2.
    EXPECT_EQ(hint(), "Heroes outside the party: 2. Click an empty place to bring one in.");

    // The empty place leads to the hero screen, where Pick works, and Confirm leads back here.
    Click(*View<UIPrepareForBattle>(UIViewName::UIPrepareForBattle).HeroCards[2]->EmptyCardBtn);
    Pick("Wren");
    ClickOn("Confirm");
    ASSERT_TRUE(game.IsOpen(UIViewName::UIPrepareForBattle));
    EXPECT_EQ(hint(), "hidden") << "a full party leaves no room, whoever waits";

    // Slot 0 is emptied along with the change of mode, so there is room again and a full party
    // cannot be what hides the hint. The screen is then entered anew to take in the changed run.
    game.Arrange([](Player& me) {
        me.Run().OutTeam(0);
        me.Run().GameMode = GameMode::Fixed;
    });
    View<UIPrepareForBattle>(UIViewName::UIPrepareForBattle).EnterUIPrepareForBattle();
    EXPECT_EQ(hint(), "hidden") << "a challenge's party cannot change";
}

TEST_F(HeroScreen, RunesToggleAndCardTypesSwitch) {
    Open(0, AddReserve);
    Pick("Wren");
    const HeroInfo& hero = *MyRun().RequiredHero("Wren");
    Click(*Screen().HeroDetails->BTCardIcons[1]);
    EXPECT_TRUE(Screen().HeroDetails->BTCardIcons[1]->IsActivated());

    Click(*Screen().HeroDetails->RuneIcons->Slots[0]);
    Driver::Wait(0.3f);
    const RunePopupDetailsItem& rune = *View<RunePopup>(UIViewName::RunePopup).RuneDetails[1];
    // The same title is clicked twice: the first click equips the rune and the second removes it.
    // Both the run's hero and the mark in the popup must follow each time.
    for (const bool equipped : {true, false}) {
        Click(*rune.Title);
        EXPECT_EQ(hero.RuneSlotEquipped(1), equipped);
        EXPECT_EQ(rune.EquippedMark->IsActive(), equipped);
    }
}

TEST_F(HeroScreen, AChallengeForbidsChanges) {
    Open(0, [](PlayerInfo& run) { run.GameMode = GameMode::Fixed; });
    // Slot 0 is selected and occupied, so there is a hero to unload; the tip and the unchanged
    // party of four show the refusal.
    Click(*Screen().HeroList->UnloadIcon);
    EXPECT_TRUE(Tipped("fixedModeBanAction"));
    EXPECT_EQ(MyRun().PartySize(), 4);
}

TEST_F(HeroScreen, TheDeadAreOnlyShownUntilTheyAreRevivedIntoTheSelectedSlot) {
    const SlotIDs party = game.StartRoute().HeroIdInParty;
    VisitCard(game, "Priest", CardEventEnums::Priest, [](PlayerInfo& run) {
        // Exactly the price of one revival, so the first attempt succeeds and the second must end
        // in the tip about missing coins.
        run.AbyssCoin = run.ReviveCost();
        Kill(run, 2);
        Kill(run, 3);
    });
    Click(*Screen().HeroList->TopIcons[2]);
    // Whatever is sent about the party is saved, even a refusal.
    const auto slotFile = FakeSessionContainer::SlotFile(game.Me().ID);
    // Removing the file first turns it into a signal: if it is back after the pick, a request was
    // sent. Picking a dead hero should only show the hero.
    std::filesystem::remove(slotFile);
    Pick(*party[2]);
    EXPECT_FALSE(std::filesystem::exists(slotFile));

    Click(*Screen().HeroDetails->HeroOpBtn);
    Settle();
    // The revived hero takes slot 2, which was selected above; slot 3 stays empty because its hero
    // is still dead.
    EXPECT_EQ(MyRun().HeroIdInParty, (SlotIDs{party[0], party[1], party[2], std::nullopt}));
    Pick(*party[3]);
    Click(*Screen().HeroDetails->HeroOpBtn);
    EXPECT_TRUE(Tipped("LackOfAbyssCoin"));
}

TEST_F(HeroScreen, AnExchangeShowsTheServersNewcomerEvenIfTheCopiesDrewApart) {
    VisitCard(game, "Portal", CardEventEnums::Portal);
    for (const int drift : {0, 1}) {
        const std::string leaver = Screen().CurrentHero()->ID;
        // In the second round the client's hero is one level off from the server's. That hero
        // leaves in the exchange, so the difference is gone again when TearDown compares the
        // copies.
        Screen().CurrentHero()->Lv += drift;
        Click(*Screen().HeroDetails->HeroOpBtn);
        Settle();
        EXPECT_FALSE(MyRun().GetHeroInfoByID(leaver));
        EXPECT_EQ(Screen().CurrentHero(), MyRun().GetHerosInParty()[0]);
    }
}

TEST_F(HeroScreen, TheServiceScreenSendsOneRequestAtATime) {
    const PlayerInfo& run = DealCard(game, "Priest", [](PlayerInfo& pi) { Kill(pi, 0); });
    auto& view = game.Open<UIHeroOps>(UIViewName::UIHeroOps);
    view.EnterUIHeroOps(UIHeroOps::HeroInfoMode::Revive);
    Click(IconOf(*view.HeroList, run.AllHeros[0]));
    // Both calls come before the driver takes another step, so the second meets the first still
    // under way.
    view.ReviveReq();
    view.ReviveReq();
    Settle();
    EXPECT_EQ(run.ReviveTime, 2);
    EXPECT_EQ(view.GetHeroInfo(), run.AllHeros[0]);
}

TEST_F(HeroScreen, TheDeveloperPanelFillsTheFirstEmptySlotWithAnyHero) {
    const SlotIDs party = game.StartRoute().HeroIdInParty;
    auto& panel = game.Open<HeroCheatSelect>(UIViewName::HeroSelectCheat);
    panel.ClickHero("Wren");
    EXPECT_TRUE(Tipped("先下阵一个"));
    // The full party refuses Wren first, hence the tip. From A, B, C, D the clicks then give A, B,
    // C, empty; A, empty, C, empty; A, Wren, C, empty; and A, Wren, C, B. A click on a party
    // member takes that hero out, and one on an outsider fills the lowest empty slot.
    for (const std::string& id : {*party[3], *party[1], std::string("Wren"), *party[1]})
        Click(*panel.pool->GetHeroIcons().At(id));
    EXPECT_EQ(MyRun().HeroIdInParty, (SlotIDs{party[0], "Wren", party[2], party[1]}));
}

class EquipmentScreen : public EventScreenTest {
protected:
    // Pieces are carried before the change runs, so the change may refer to them by index in
    // AllEquips. Passing null to SetCurrentEquip does not leave the view without a piece: the test
    // on slots without pieces finds ChainShirt current afterwards.
    UIEquipInfo& Open(int slot, const std::vector<std::string>& pieces,
                      const std::function<void(PlayerInfo&)>& change = {}) {
        DealCard(game, "Normal", [&](PlayerInfo& run) {
            Carry(run, pieces);
            if (change) change(run);
        });
        TrialRequests::EnterPrepareForBattleDestinyCard();
        Driver::Step(2);
        auto& view = game.Open<UIEquipInfo>(UIViewName::UIEquipInfo);
        view.EnterUIEquipInfo(slot);
        view.SetCurrentEquip(nullptr);
        Driver::Step(2);
        return view;
    }
};

TEST_F(EquipmentScreen, PiecesAreEquippedReplacedAndTakenOff) {
    UIEquipInfo& view = Open(3, {"WolfTooth", "WolfTooth", "AmberCocoon", "Saline"});
    const std::vector<EquipPtr> pieces = MyRun().AllEquips;
    EXPECT_THAT(view.EquipList->GetElemInfos(), testing::UnorderedElementsAre(pieces[1], pieces[2]));
    Click(IconOf(*view.EquipList, pieces[1]));
    EXPECT_EQ(MyRun().Equipped()[2], pieces[1]);

    Click(*view.EquipList->TopIcons[0]);
    EXPECT_TRUE(Tipped("NoEquipAt0"));
    Click(*view.EquipList->TopIcons[4]);
    Click(*view.EquipList->TopIcons[3]);
    // This piece and the worn one are both WolfTooth, so slot 3 refuses it for its name although
    // it is a different object.
    Click(IconOf(*view.EquipList, pieces[0]));
    EXPECT_TRUE(Tipped("已装备同名饰品"));

    Click(*view.EquipList->TopIcons[2]);
    // Slot 2 is still occupied, so this is a replacement in one click, without taking the old
    // piece off first.
    Click(IconOf(*view.EquipList, pieces[2]));
    EXPECT_EQ(MyRun().Equipped()[2], pieces[2]);
    EXPECT_EQ(view.EquipInfo->GetEquip(), pieces[2]);
    Click(*view.EquipList->UnloadIcon);
    EXPECT_THAT(view.EquipList->GetTopInfos(), testing::Each(nullptr));

    ClickOn("Confirm");
    EXPECT_TRUE(game.IsOpen(UIViewName::UIPrepareForBattle) && !game.IsOpen(UIViewName::UIEquipInfo));
}

TEST_F(EquipmentScreen, AChallengeForbidsEveryChange) {
    UIEquipInfo& view = Open(0, {"RustedSword", "HuntingKnife", "LinenGarb"}, [](PlayerInfo& run) {
        run.EquipId4Equipped[0] = run.AllEquips[0]->UID;
        run.GameMode = GameMode::Fixed;
    });
    const std::vector<EquipPtr> pieces = MyRun().AllEquips;
    // A copy of the worn UIDs, compared after the three refused attempts: replacing, taking off
    // and filling an empty slot. Tipped waits for each tip to go, so a later check cannot read an
    // earlier tip.
    const auto worn = MyRun().EquipId4Equipped;
    Click(IconOf(*view.EquipList, pieces[1]));
    EXPECT_TRUE(Tipped("fixedModeBanAction")) << "a replacement";
    Click(*view.EquipList->UnloadIcon);
    EXPECT_TRUE(Tipped("fixedModeBanAction")) << "taking off";
    Click(*view.EquipList->TopIcons[1]);
    Click(IconOf(*view.EquipList, pieces[2]));
    EXPECT_TRUE(Tipped("fixedModeBanAction")) << "filling an empty slot";
    EXPECT_EQ(MyRun().EquipId4Equipped, worn);
    EXPECT_THAT(view.EquipList->GetTopInfos(), testing::ElementsAre(pieces[0], nullptr, nullptr, nullptr, nullptr));
}

TEST_F(EquipmentScreen, ASlotWithoutPiecesGivesWayToTheFirstThatHasSome) {
    // Nothing carried goes into slot 0, so the view moves on to slot 1, where ChainShirt belongs.
    const UIEquipInfo& view = Open(0, {"Saline", "ChainShirt"});
    EXPECT_EQ(view.CurrentSelectedEquippedPos(), 1);
    EXPECT_EQ(view.CurrentEquip()->ID, "ChainShirt");
}

TEST_F(EquipmentScreen, TheArtisanWorksUntilHerUsesAreSpent) {
    VisitCard(game, "ElfArtisan", CardEventEnums::ElfArtisan, [](PlayerInfo& run) { Carry(run, {"Earthsplitter"}); });
    const EnchantInfo& slots = *View<UIEquipOps>(UIViewName::UIEquipOps).EquipInfo->EncInfo;
    const EnchantOPsView& bench = *slots.EnchantOPsView;
    Click(*slots.EnchantAttrUnits[0]->EnchantBtn);
    Driver::Wait(0.3f);
    // Read from the run's difficulty row, so the loop follows the configuration. With two uses the
    // counter shows 1 and then 0, and one more click brings the tip.
    const int uses = MyRun().DifficultyRow().P;
    for (int used = 1; used <= uses; ++used) {
        // The first use has to go through BtnEnchant. Later ones take BtnReforg when it can be
        // clicked, and BtnEnchant otherwise.
        Click(used > 1 && bench.BtnReforg->IsInteractable() ? *bench.BtnReforg : *bench.BtnEnchant);
        Settle();
        EXPECT_EQ(bench.FreeCostTiem->GetText(), std::to_string(uses - used));
    }
    EXPECT_TRUE(MyRun().AllEquips[0]->EnchantAttrs[0]);
    Click(*bench.BtnEnchant);
    EXPECT_TRUE(Tipped("LackEnchanTimes"));
}

TEST_F(EquipmentScreen, TheArtisanMarksTheQualitiesEachPieceCanDraw) {
    VisitCard(game, "ElfArtisan", CardEventEnums::ElfArtisan, [](PlayerInfo& run) {
        Carry(run, {"ChainShirt", "AlchemistsStill", "RangersLeathers"});
    });
    auto& view = View<UIEquipOps>(UIViewName::UIEquipOps);
    const EquipInfo& info = *view.EquipInfo;
    const auto Shown = [](UIExt::NodeRef part) { return part->IsActiveInScene(); };
    const auto marks = [&info] {
        return std::ranges::count_if(info.EncQualitys, [](const Node* mark) { return mark->IsActiveInScene(); });
    };
    // Selects through the view's handler instead of an icon. The result of the search is
    // dereferenced unchecked, so the ID must be one of the carried pieces.
    const auto select = [&](const std::string& id) {
        view.OnSelEquip(*std::ranges::find(MyRun().AllEquips, id, &Equip::ID));
        Driver::Step(2);
    };

    // A level-3 armour reaches the qualities up to its own level; a trinket reaches them all.
    select("ChainShirt");
    EXPECT_TRUE(Shown(info.EncQualitysObj) && Shown(info.LvInfo));
    EXPECT_EQ(marks(), 3);
    select("AlchemistsStill");
    EXPECT_FALSE(Shown(info.LvInfo));
    EXPECT_EQ(marks(), 7);

    // A piece that takes no enchantment is offered nothing, even here.
    (*std::ranges::find(MyRun().AllEquips, "RangersLeathers", &Equip::ID))->Enchantable = false;
    select("RangersLeathers");
    const EnchantInfo& slots = *info.EncInfo;
    EXPECT_FALSE(slots.ShowEnchantOps || Shown(info.EncQualitysObj));
    EXPECT_TRUE(Shown(slots.CannotTip));
    EXPECT_TRUE(std::ranges::none_of(slots.EnchantAttrUnits, Shown));
}

TEST_F(EquipmentScreen, TheArtisanShowsNoDetailsToAPartyWithoutEquipment) {
    VisitCard(game, "ElfArtisan", CardEventEnums::ElfArtisan, [](PlayerInfo& run) { Carry(run, {}); });
    EXPECT_FALSE(View<UIEquipOps>(UIViewName::UIEquipOps).EquipInfo->GetNode().IsActive());
    // With nothing to work on, the visit can still be finished, and it counts as the first
    // finished floor.
    ClickOn("Next");
    EXPECT_EQ(MyRun().Map().CurFinishedFloor(), 1);
}

TEST_F(EquipmentScreen, AnExchangeSelectsTheNewPiece) {
    const PlayerInfo& run = DealCard(game, "Quartermaster", [](PlayerInfo& pi) { Carry(pi, {"WolfTooth"}); });
    auto& view = game.Open<UIEquipOps>(UIViewName::UIEquipOps);
    view.EnterUIEquipOps(EquipInfo::EquipInfoMode::Exchange);
    Click(*view.EquipInfo->ExchangeButt);
    // The run carried one piece, so the new one stands at index 0. Comparing the ID as well rules
    // out that the old piece is simply still selected.
    EXPECT_EQ(view.GetEquip(), run.AllEquips.at(0));
    EXPECT_NE(view.GetEquip()->ID, "WolfTooth");
}

} // namespace
} // namespace Quorin
