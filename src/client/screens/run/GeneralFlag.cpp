/*
 * Keeps two looks of one pennant, of which SetSelect shows one, and passes clicks on with the ID
 * its owner gave it. Selection, the done mark and the hover size are independent, so changing one
 * leaves the others as they were.
 */
#include "client/screens/run/GeneralFlag.h"

#include "client/shell/View.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/theme/Theme.h"
#include "client/widgets/Widget.h"
#include "engine/animation/Tweens.h"

namespace Quorin {

void GeneralFlag::OnCreate() {
    UIExt::Hide(DoneObj);
    AddClickOp(*Btn, [this] { OnClick(); });
}

void GeneralFlag::SetSelect(bool selected) {
    ActiveObj->SetActive(selected);
    UnActiveObj->SetActive(!selected);
}

void GeneralFlag::Done(bool done) {
    DoneObj->SetActive(done);
}

void GeneralFlag::OnClick() {
    CallIfSet(Action_Click, ID);
}

void GeneralFlag::SetPicture(const std::string& spriteKey) {
    // Both looks get the picture now, so SetSelect can swap them later without loading anything.
    for (Image* look : {ActiveImg, UnActiveImg}) ResMgrEx::SetImg(*look, spriteKey, *this);
}

void GeneralFlag::OnPointerEnter(const PointerEvent&) {
    // Stops a shrink still under way. Otherwise two tweens would pull at the same scale when the
    // pointer leaves and returns within HoverSeconds.
    grow.Kill();
    grow = Tweens::Scale(GetNode(), {HoverScale, HoverScale}, HoverSeconds);
}

void GeneralFlag::OnPointerExit(const PointerEvent&) {
    grow.Kill();
    grow = Tweens::Scale(GetNode(), {1, 1}, HoverSeconds);
}

Node& GeneralFlagLayout(GeneralFlag& view) {
    using namespace Ui;
    const Element halo = Box(Picture("Theme/DiscHalo").Fill(-30), Picture("Theme/DiscHalo").Fill(-24)).PassThrough();
    const Element active = Box(halo.Fill(), Picture().Fill().Contain().Bind(view.ActiveImg)).Bind(view.ActiveObj);
    // Starts hidden while the active look starts visible, so a flag looks selected until its owner
    // calls SetSelect(false).
    const Element inactive =
        Box(Picture().Fill().Contain().Alpha(0.8f).Grey().Bind(view.UnActiveImg)).Hidden().Bind(view.UnActiveObj);
    const Element done = Disc(56, Tone::Green).Add(Symbol("Check", 36)).At(Anchor::BottomRight, {4, -20});
    const Element pennant = Box(active.Fill(), inactive.Fill(), done.Bind(view.DoneObj)).Size(120, 150);
    const Element label = Caption().FontSize(24).NoWrap().Shrink().MaxWidth(150).Bind(view.Label);
    return Pressable(Column(pennant, label).Gap(2)).Blocking().Size(150, 200).Bind(view.Btn);
}

} // namespace Quorin
