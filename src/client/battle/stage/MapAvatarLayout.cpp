#include "battle/units/Warrior.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/battle/stage/StageLayout.h"
#include "client/theme/Theme.h"
#include "data/ClientConfig.h"
#include "engine/animation/SkeletonView.h"

namespace Quorin {
namespace {

using namespace Ui;
using namespace StageLayout;

/// Screen pixels, in a node that is scaled to `TrueSize`.
constexpr Vector2 Pixels(float x, float y) {
    return Vector2{x, y} / PixelsPerWorldUnit;
}

/// Narrower than a cell, so that the names of neighbours in a row stay apart.
constexpr float NameWidth = 1.15f;

/// It empties towards its left end.
Element Bar(std::string_view key, float y) {
    return Picture(key).Pivot(Anchor::Left).Offset(Pixels(-35, y));
}

Element Plate(MapAvatar& view) {
    // Clear of the frame: Chinese letters reach above the line.
    const Element name = Caption({}, TextSize::Small).Width(NameWidth).Pivot(Anchor::Top).Offset(Pixels(0, -12));
    name.Get<Text>().EditStyle().LineHeight = 1;

    return Box(Picture().Add(Bar({}, 0).Bind(view.Life), Bar("UI/ShieldBar", -8).Bind(view.Shield)).Bind(view.Frame),
               name.Bind(view.NameText), Picture().Offset(Pixels(-46, 1)).Hidden().Bind(view.BuffSign1),
               Picture().Offset(Pixels(46, 1)).Hidden().Bind(view.BuffSign2))
        .Offset(MapAvatar::PlateOffset)
        .Scale(TrueSize)
        .Bind(view.Plate);
}

Node& MapAvatarLayout(MapAvatar& view) {
    const Element figure = Figure().Offset({0, -MapAvatar::FeetDepth}).Scale(MapAvatar::FigureScale);
    return Box(Box(figure.Bind(view.SkAni), Plate(view)).Bind(view.DisplayContent),
               Box().Offset({0, 0.35f}).Order(NumbersOrder).Bind(view.DhpAniTrans))
        .Scale({1, -1});
}

} // namespace

MapAvatar& MapAvatar::Create(Quorin::BattleStage& stage, Quorin::Warrior* warrior) {
    auto& view = Build(MapAvatarLayout).Named(warrior->ID).Into(*stage.MapRoot).Get<MapAvatar>();
    view.BattleStage = &stage;
    view.Warrior = warrior;
    view.Listen(ClientConfig::Instance().LanguageChanged, &MapAvatar::RefreshName);
    if (const IBigObj* body = warrior->AsBigObj()) {
        // A boss is drawn to fill its cells, around the middle of their bottom row.
        view.DisplayContent->SetPosition({static_cast<float>(body->W - 1) / 2, 0});
        view.SkAni->GetNode().SetScale(1);
    }
    return view;
}

} // namespace Quorin
