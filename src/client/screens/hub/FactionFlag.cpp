/*
 * A clickable emblem that keeps the id of its faction and hands it to a callback when pressed. Its
 * owner gives it the faction first, then marks it selected or locked as often as needed.
 */
#include "client/screens/hub/FactionFlag.h"

#include "client/shell/View.h"
#include "client/shell/media/ResMgr.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/theme/Theme.h"
#include "client/widgets/Widget.h"

namespace Quorin {

void FactionFlag::OnCreate() {
    AddClickOp(*FlagBtn, [this] { Click_FlagBtn(); });
}

void FactionFlag::OnStart() {
    GetNode().SetScale(1);
}

// The id is stored along with the picture because the hall compares Faction to find the selected
// flag, and the click reports it.
void FactionFlag::ShowFaction(const std::string& faction) {
    Faction = faction;
    ResMgrEx::SetImg(*FlagImg, "UI/RaiseUI/ArmyCamp/" + faction, *this);
}

// Selection changes the tint and the lock changes Grey, so neither call undoes the other, in
// whichever order they come.
void FactionFlag::SetSelected(bool selected) {
    SelectedFrame->SetActive(selected);
    FlagImg->Color = selected ? ResMgr::ColorDefault : ResMgr::ColorGrayLight;
    GetNode().SetScale(1);
}

void FactionFlag::SetLock(bool locked) {
    UIExt::SetActive(LockImg, locked);
    SelectedFrame->Grey = locked;
    FlagImg->Grey = locked;
}

void FactionFlag::Click_FlagBtn() {
    CallIfSet(Action_ClickFlag, Faction);
}

Node& FactionFlagLayout(FactionFlag& view) {
    using namespace Ui;
    const Element halo = Box(Picture("Theme/DiscHalo").Fill(-22), Picture("Theme/DiscHalo").Fill(-18));
    const Element flag =
        Box(halo.Fill().PassThrough().Hidden().Bind(view.SelectedFrame), Picture().Fill().Bind(view.FlagImg),
            Symbol("Lock", 52).At(Anchor::BottomRight).Hidden().Bind(view.LockImg));
    // The flag of 116 in a stack of 124 leaves 4 on each side.
    return Stack(Pressable(flag.Size(116)).Blocking().Bind(view.FlagBtn)).Size(124);
}

} // namespace Quorin
