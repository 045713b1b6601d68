/*
 * Shows a piece of equipment from values its owner sets one by one. A click hands back the ID and
 * lock flag last stored here, so whoever listens must look the piece up by that ID.
 */
#include "client/screens/run/FactionEquipIcon.h"

#include "client/shell/View.h"
#include "client/shell/media/ClientRes.h"
#include "client/widgets/Widget.h"
#include "client/widgets/WidgetParts.h"

namespace Quorin {

void FactionEquipIcon::OnCreate() {
    AddClickOp(*Btn, [this] { CallIfSet(Action_Click, e, lockState); });
    // Starts without a medal: -1 fails the level >= 0 test, while a level of 0 would show one.
    SetLevel(-1);
}

void FactionEquipIcon::SetLevel(int level) {
    LevelObj->SetActive(level >= 0);
    LevelTxt->SetNumber(level);
}

void FactionEquipIcon::EquipID(const std::string& id) {
    // Kept for the click as well as for loading the picture.
    e = id;
    ClientRes::SetIcon(*Icon, id, *this);
}

void FactionEquipIcon::LockState(bool locked) {
    lockState = locked;
    UIExt::SetActive(LockImg, locked);
    Icon->Color = locked ? Color::Black : Color::White;
}

Node& FactionEquipIconLayout(FactionEquipIcon& view) {
    using namespace Ui;
    const Element face = Box(Picture("Theme/Slot").Fill(), Picture().Fill(10).Contain().Bind(view.Icon),
                             Symbol("Lock", 48).Hidden().Bind(view.LockImg),
                             LevelMedal(40).At(Anchor::BottomRight, {6, -6}).Bind(view.LevelObj).Bind(view.LevelTxt));
    return Stack(Pressable(face.Size(104)).Bind(view.Btn)).Size(120);
}

} // namespace Quorin
