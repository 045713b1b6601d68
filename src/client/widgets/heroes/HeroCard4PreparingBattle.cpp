/*
 * Runs one place in the party before a battle. `SetHeroInfo` stores the hero and `Refresh` redraws
 * from it, so call `Refresh` again after changing that hero. Clicks go out through the callbacks
 * with the place's index or its hero, and nothing here changes the party.
 */
#include "client/widgets/heroes/HeroCard4PreparingBattle.h"

#include "client/shell/View.h"
#include "client/theme/Theme.h"
#include "client/widgets/cards/BattleCardIcons.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "client/widgets/heroes/Runes.h"
#include "data/HeroInfo.h"

namespace Quorin {

void HeroCard4PreparingBattle::OnCreate() {
    // The handlers read `Index` and the hero when clicked, so both may change after creation.
    UIHeroCard->Action_ClickCardBtn = [this](const TrialElemPtr&) { Click_HeroCard(); };
    AddClickOp(*EmptyCardBtn, [this] { ClickEmptyHeroCard(); });
    AddClickOp(*RuneBtn, [this] { Click_RuneBtn(); });
}

void HeroCard4PreparingBattle::SetHeroInfo(HeroInfoPtr hero) {
    hi = std::move(hero);
    Refresh();
}

void HeroCard4PreparingBattle::Refresh() {
    // All four parts are switched before the null check, so emptying a place also hides what the
    // last hero left. The empty button is never hidden.
    for (Node* part : {&UIHeroCard->GetNode(), Rune, StatusObj, BottomInfoObj}) part->SetActive(hi != nullptr);
    if (!hi) return;
    UIHeroCard->SetElem(hi);
    RuneIcons->SetHeroInfo(hi);
    Health.Show(*hi);
    ShowCardTypes(BattleCardIcons, *hi, std::bind_front(&HeroCard4PreparingBattle::SelBattleCard, this));
}

Node& HeroCard4PreparingBattleLayout(HeroCard4PreparingBattle& view) {
    using namespace Ui;
    const Element empty = Pressable(Picture("UI/Cards/Back").Add(Symbol("Plus", 72).At(Anchor::Center)));
    const Element status = Stack(Element(HealthLabelsLayout(view.Health))).Background("Theme/Badge").Height(36);
    status.Padding({16, 0}).At(Anchor::Bottom, {0, 66}).PassThrough();
    // The hero's card lies over the empty button and covers it while shown. Hiding the card is
    // what uncovers the button.
    const Element card =
        Stack(empty.Bind(view.EmptyCardBtn), Build(UIHeroOrEquipCardLayout).Hidden().Bind(view.UIHeroCard),
              status.Hidden().Bind(view.StatusObj));
    const Element runes = Pressable(Plate(Build(RuneIconsLayout).PassThrough().Bind(view.RuneIcons))).Padding(12);
    const Element types = Row(Repeat(2, [](int) { return Build(BattleCardIconLayout); })).Gap(24);
    // `Rune` and `RuneBtn` are the same element, so hiding the node also takes the button away.
    return Column(card, runes.Hidden().Bind(view.Rune).Bind(view.RuneBtn),
                  types.BindAll(view.BattleCardIcons).Hidden().Bind(view.BottomInfoObj))
        .AlignY(Alignment::Start)
        .Gap(12)
        .Size(280, 584);
}

} // namespace Quorin
