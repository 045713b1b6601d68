/*
 * Builds the nodes of the inn screen and of a single room, and hands the parts that change to the
 * view's fields through Bind. A room stacks its locked, vacant and resting states in one place,
 * with only the locked picture visible at first, so that showing another state needs no
 * rebuilding. The scene repeats that room once per entry of the inn's upgrade table and lays the
 * shared frame and the hero picker over the row.
 */
#include "client/screens/hub/InnScene.h"
#include "client/theme/Theme.h"
#include "client/widgets/Ambience.h"
#include "client/widgets/controls/LvUpModel.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/heroes/HerosPoolSelect.h"
#include "data/ConfigManager.h"
#include "engine/animation/SkeletonView.h"

namespace Quorin {

using namespace Ui;

namespace {

constexpr float RoomWidth = 300, RoomHeight = 560;
/// Where the resting hero's feet are, above the room's bottom edge: on its rug.
constexpr float FloorY = 118;
constexpr float FigureScale = 1.55f;

Element Vacancy() {
    return Column(Bobbing(Disc(104, Tone::Gold).Add(Symbol("Plus", 60))), Caption("InnVacant", TextSize::Body))
        .Gap(10)
        .At(Anchor::Bottom, {0, FloorY + 40})
        .PassThrough();
}

Element Resting(InnRoom& view) {
    const Element figure = Box().With<SkeletonView>().At(Anchor::Bottom, {0, FloorY});
    figure.Get<SkeletonView>().FigureScale = {FigureScale, FigureScale};
    return figure.PassThrough().Hidden().Bind(view.HeroAniObj);
}

} // namespace

Node& InnRoomLayout(InnRoom& view) {
    // The whole picture is the button, so one node is bound twice: as the picture to show and as
    // the button to press.
    const Element vacant = Picture("UI/Inn/Room").Fill().Clickable().Hidden().Bind(view.UnLockImgBg).Bind(view.InBtn);
    const Element locked = Picture("UI/Inn/RoomLocked").Fill().Clickable().Bind(view.LockImgBG).Bind(view.LockBtn);
    const Element rug = Picture("UI/Inn/Rest").At(Anchor::Bottom, {0, FloorY - 46});
    // The guest's name hangs on the plate over the door.
    const Element name =
        Plate(Caption({}, TextSize::Body).NoWrap().Shrink().MaxWidth(RoomWidth - 70).Bind(view.HeroName))
            .Padding({18, 4})
            .At(Anchor::Top, {0, 2});
    // Rug and name form one group, since both belong only to an occupied room.
    const Element rest = Box(rug, name).Fill().PassThrough().Hidden().Bind(view.PoolAniObj);
    const Element leave = SmallButton("InnLeave", Tone::Red).MinWidth(200).At(Anchor::Bottom, {0, 14});
    return Box(vacant, locked, rest, Resting(view), Vacancy().Hidden().Bind(view.BallImg),
               leave.Hidden().Bind(view.LeaveBtn))
        .Size(RoomWidth, RoomHeight);
}

Node& InnSceneLayout(InnScene& view) {
    const int rooms = ConfigManager::Instance().InnUpGradeDic.Count();
    const Element row = Row(Repeat(rooms, [](int) { return Build(InnRoomLayout); })).Gap(20).BindAll(view.InnRooms);
    const Element upgrade = Panel(Build(LvUpModelLayout).Bind(view.LevelUpMode)).Padding({36, 20});
    // The picker comes last, so it lies above even the frame when it is shown.
    return Screen(Backdrop("UI/Inn/Bg"), Motes(Palette::Sun), row.At(Anchor::Top, {0, -GeneralFrame::TopHeight - 30}),
                  upgrade.At(Anchor::Bottom, {0, ScreenMargin}), Build(GeneralFrameLayout).Bind(view.Frame),
                  Build(HerosPoolSelectLayout).Hidden().Bind(view.HerosPoolSelect));
}

} // namespace Quorin
