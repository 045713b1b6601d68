/*
 * Puts a battle on the screen, takes it off again, and passes gestures on the map to the current
 * operation layer. Build clears what the last battle left, then makes tiles, scenery, objects,
 * avatars and status effects, and renews the layers. The battle is reached through running, which
 * stays set after CloseStage so that an undo can start from it. An undo goes from TimeBackStart to
 * Rewind, which switches battle events off while the battle is played again; TimeBackEnd switches
 * them back on.
 */
#include "client/battle/stage/BattleStage.h"

#include <set>

#include "battle/frames/Channeling.h"
#include "battle/map/ItemOnMap.h"
#include "battle/messages/RunningBattle.h"
#include "battle/units/Hero.h"
#include "client/battle/input/InBattleOps.h"
#include "client/battle/input/PosSelOps.h"
#include "client/battle/input/PreparingOps.h"
#include "client/battle/input/UseMapItemOps.h"
#include "client/battle/playback/BattleScene.h"
#include "client/battle/stage/IStageHud.h"
#include "client/battle/stage/LightRenderer.h"
#include "client/battle/stage/MapGroundLayer.h"
#include "client/battle/stage/MapTile.h"
#include "client/battle/stage/PoniterIndicator.h"
#include "client/battle/stage/StageLayout.h"
#include "client/shell/app/SettingInfo.h"
#include "client/shell/input/GuideManager.h"
#include "client/shell/input/OpManagerExt.h"
#include "client/shell/media/ClientRes.h"
#include "client/shell/views/MainCamera.h"
#include "client/shell/views/UIExt.h"
#include "client/shell/views/UIViewManager.h"
#include "client/shell/views/UIViewName.h"
#include "data/ClientConfig.h"
#include "engine/animation/SkeletonView.h"
#include "engine/assets/Assets.h"

namespace Quorin {
namespace {

void LoopIfAnimated(SkeletonView& view, const std::string& key) {
    // A key without an animation sets null, which also takes away what the last battle's map left
    // here.
    view.SetData(StageLayout::IsAnimated(key) ? Assets::Instance().Load<SkeletonData>(key) : nullptr);
    if (view.Data()) view.Track.Play("default", true);
}

} // namespace

BattleStage::BattleStage() = default;
BattleStage::~BattleStage() = default;

BattlePVERoomClient* BattleStage::Room() const {
    return running ? &running->Room : nullptr;
}

BattlePVE* BattleStage::Battle() const {
    return running ? running->Battle.get() : nullptr;
}

BattleMap* BattleStage::Map() const {
    return running ? &running->Battle->Map() : nullptr;
}

IStageHud& BattleStage::Hud() const {
    static IStageHud absent;
    // The HUD is looked up on each call, since it can be loaded or closed while the stage lives
    // on. A missing view, or one that is no IStageHud, gives the shared object that does nothing,
    // so callers need no check.
    auto* hud = dynamic_cast<IStageHud*>(UIViewManager::Ins().GetView(UIViewName::UIBattleStage).Get());
    return hud ? *hud : absent;
}

void BattleStage::OnCreate() {
    SetupGroundOps();
    AniPlayer->PlayBattleAni = UIExt::Settings().PlayBattleAni;
}

void BattleStage::OnEnable() {
    UIExt::ClearGameTip();
}

void BattleStage::OnDisable() {
    UIExt::ClearGameTip();
}

void BattleStage::SetupGroundOps() {
    using namespace OpDefine;
    // The ground is bound once, but the layer is looked up when a gesture arrives.
    // SetCurrentOpLayer can thus redirect input without binding anew, and a gesture is dropped
    // while no layer is current.
    const auto toLayer = [this](auto gesture) {
        return [this, gesture](auto... points) {
            if (currentOpLayer) (currentOpLayer->*gesture)(points...);
        };
    };
    MapGroundLayer& ground = *MapGround;
    AddClickPosOp(ground, ClickPosOnMap, toLayer(&StageOpsLayer::OnClicked));
    AddRightClickPosOp(ground, RightClickOnMap, toLayer(&StageOpsLayer::OnRightClicked));
    AddStartDragOp(ground, StartDragOnMap, toLayer(&StageOpsLayer::OnStartDragging));
    AddDraggingOp(ground, DraggingOnMap, toLayer(&StageOpsLayer::OnDragging));
    AddEndDragOp(ground, EndDragOnMap, toLayer(&StageOpsLayer::OnEndDragging));

    GuideManager& guide = GuideManager::Instance();
    guide.AddGuideTarget(ClickPosOnMap, ground.OnClickPos, ground.GetNode());
    guide.AddGuideTarget(RightClickOnMap, ground.OnRightClickedPos, ground.GetNode());
    guide.AddGuideTarget(StartDragOnMap, ground.OnStartDragging, ground.GetNode());
    guide.AddGuideTarget(DraggingOnMap, ground.OnDragging, ground.GetNode());
    guide.AddGuideTarget(EndDragOnMap, ground.OnEndDragging, ground.GetNode());
    // Moving is a target for the guide only; it is not passed to a layer here.
    guide.AddGuideTarget(MovingOnMap, ground.OnMoving, ground.GetNode());
}

// Building and clearing

void BattleStage::Build(std::shared_ptr<RunningBattle> battle) {
    // Going back from the deployment only hides the stage, so the last battle may still be on it.
    Clear();
    // The pointer does not own its layer, and the layers are replaced below, so it must not go on
    // pointing at an old one. Input on the map goes nowhere until a layer is chosen again.
    currentOpLayer = nullptr;
    // This comes before the steps below, because Map() and Battle() read through running.
    running = std::move(battle);

    BuildMapGrids();
    BuildScenery();
    BuildMapObjs();
    BuildAvatars();
    BuildStatuses();

    // The layers are made last, when the stage handed to them already has its tiles, objects and
    // avatars. Each assignment also frees the last battle's layer.
    PreparingOps = std::make_unique<Quorin::PreparingOps>(*this);
    InBattleOps = std::make_unique<Quorin::InBattleOps>(*this);
    UseMapItemOps = std::make_unique<Quorin::UseMapItemOps>(*this);
    PosSelOps = std::make_unique<Quorin::PosSelOps>(*this);
    SkillPreviewOps = std::make_unique<Quorin::SkillPreviewOps>(*this);

    // The halving is done in whole numbers before the cast: a width of 9 puts the root at x = -4,
    // not -4.5. The height counts upwards, because y runs down below the root.
    MapRoot->SetPosition({static_cast<float>(-Map()->Width / 2), static_cast<float>(Map()->Height / 2)});
    FitGround();
    MainCamera::Instance().ResetPos();
    if (Battle()->IsBossBattle()) UIExt::ShowGameTip(GameTip::Boss);
}

void BattleStage::BuildMapGrids() {
    Tiles = {Map()->Width, Map()->Height};
    for (int x = 0; x < Tiles.Width(); ++x) {
        for (int y = 0; y < Tiles.Height(); ++y) {
            MapTile& tile = MapTile::Create(*MapRoot);
            tile.SetCell(x, y);
            tile.TileType = Map()->Tiles(x, y);
            if (Matches(tile.TileType, TileType::Obstacle)) {
                // A negative variant counts as the first picture: -1 gives Obstacle0, while 2
                // gives Obstacle2.
                const int variant = std::max(TileVariant(tile.TileType), 0);
                tile.TileSR->SetSprite(fmt::format("Envs/{}/Obstacle{}", Map()->Env(), variant));
            }
            SetMapTile(tile);
            Tiles.Set(x, y, &tile);
        }
    }
}

void BattleStage::BuildScenery() {
    const std::string& env = Map()->Env();
    MapBackground->SetSprite("MapBackground/" + ClientRes::MapRes(Map()->Name) + ".png");
    StageLayout::ShowIfDrawn(*MapTerrain, "MapTerrain/" + Map()->Name);
    LoopIfAnimated(*MapRipples, "MapRipples/" + Map()->Name);
    LoopIfAnimated(*MapAmbience, "MapAmbience/" + env);

    BattleScene->Background->SetSprite("LandScape/" + env + "/Bg");
    BattleScene->Fore->SetSprite("LandScape/" + env + "/Fore");

    // An environment may have no line colour. The sprite is then emptied and its node switched
    // off, so that the last battle's grid does not stay on the new map.
    const std::string* lines = ClientConfig::Instance().mapLineColor.Find(ClientRes::MapRes(env));
    GridSpriteRender->SetSprite(lines ? "Materials/" + *lines : "");
    GridSpriteRender->GetNode().SetActive(lines != nullptr);
    // The ground lies behind everything that moves, so the renderer keeps it composed.
    for (Image* ground : {MapBackground, MapTerrain, GridSpriteRender}) ground->GetNode().Still = true;
    // Large pictures are read when first drawn: the ground's would hold up the battle's first frame, and the
    // close-up's a blow in the middle of a turn. They are read while the battle is built.
    for (const Image* scenery :
         {MapBackground, MapTerrain, GridSpriteRender, BattleScene->Background, BattleScene->Fore})
        if (scenery->GetSprite() && scenery->GetSprite()->Texture) scenery->GetSprite()->Texture->ReadAhead();

    mapLightRender->GetNode().SetActive(true);
    mapLightRender->LightRenderStart(ClientRes::MapRes(env));
}

void BattleStage::BuildMapObjs() {
    MapObjs = {Map()->Width, Map()->Height};
    const auto create = [this](int x, int y, BattleMapObj* obj) { CreateMapObj(x, y, obj); };
    // Items are walked before special objects and decorations, so where kinds share a cell the
    // item's view is made first.
    Map()->ForeachObjs<ItemOnMap>(create);
    Map()->ForeachObjs<SpecialObj>(create);
    Map()->ForeachObjs<MapDecoration>(create);
}

void BattleStage::BuildAvatars() {
    // A boss is met in each of its cells and gets an avatar in each; CreateAvatar decides which of
    // them is shown.
    Map()->ForeachObjs<Warrior>([this](int x, int y, Warrior* warrior) { CreateAvatar(x, y, warrior); });
}

void BattleStage::BuildStatuses() {
    // A boss is met once in each of its cells.
    std::set<const Buff*> seen;
    Map()->ForeachObjs<Warrior>([&](int x, int y, const Warrior* unit) {
        for (Buff* buff : unit->Buffs()) {
            // insert reports false for a buff already met, so a boss standing on four cells gets
            // each effect once, at the first cell walked. Statuses in UnseenStatuses are passed
            // over before they are recorded.
            if (running->UnseenStatuses.contains(buff) || !seen.insert(buff).second) continue;
            CreateBuffEffect(buff, x, y);
            if (auto* spell = As<Channeling>(buff)) ChannelsBuilt.push_back(spell);
        }
    });
}

void BattleStage::Clear() {
    // The bindings go first, so that nothing from the old battle calls into a stage that is half
    // cleared.
    Bindings.Clear();
    ClearMap();
    // Clear also runs at the start of the first Build, when no layer has been made yet.
    if (InBattleOps) InBattleOps->ResetSetPrePath();
    AniPlayer->ClearAni();
    BattleScene->Clear();
    PointerIndicator->SetItem(nullptr);
    buffStartAnis.clear();
    buffEffects.clear();
    buffStartAniCount = 0;
    ChannelsBuilt.clear();
    LabelsShown = true;
}

void BattleStage::ClearMap() {
    // The HUD lets go of the battle, and the grids and the list are emptied, before the nodes
    // under MapRoot are destroyed; otherwise they would hold pointers to destroyed views.
    Hud().ForgetBattle();
    Tiles = {};
    MapObjs = {};
    Avatars.clear();
    MapRoot->DestroyChildren();
}

void BattleStage::CloseStage() {
    // The battle is closed but kept in running, because Rewind calls Undo on it afterwards.
    if (running) running->Close();
    Clear();
    // An undo that is abandoned halfway must not leave the next battle without animations.
    BattleEventSwitch = true;
    GetNode().SetActive(false);
}

// Undo

void BattleStage::TimeBackStart() {
    if (running && running->CanUndo()) UIExt::ShowTransit([this] { Rewind(); });
}

void BattleStage::Rewind() {
    UIViewManager& views = UIViewManager::Ins();
    views.CloseAllUI(CanvasType::Default);
    // The HUD leaves while the old battle is still on the stage, since CloseStage clears it.
    Hud().ExitBattleStage();
    CloseStage();
    // This has to follow CloseStage, which switches the events back on; the other way round, the
    // replay would be animated.
    BattleEventSwitch = false;

    // The new battle comes back to this stage through its presenter.
    running->Context.AutoSortCard = UIExt::Settings().AutoSortBattleCards;
    running->Undo();

    views.CloseUIView(UIViewName::UIBattlePreview);
    views.OpenView(UIViewName::UIBattleStage);
    // The room is asked for again after Undo, since the HUD needs that of the battle now on the
    // stage.
    Hud().SetRoom(Room());
    Hud().EnterUIBattleStage();
}

void BattleStage::TimeBackEnd() {
    BattleEventSwitch = true;
    // Entering the HUD has blocked the map, and the turn starts that would lift the block were not shown.
    UIExt::ForbidBttaleGroundOp(false);
}

// Input layers

void BattleStage::SetCurrentOpLayer(StageOpsLayer* layer) {
    // The layer stays owned by its unique_ptr, so it must be one of the current battle's. Panels
    // opened under the previous layer are closed with the change.
    currentOpLayer = layer;
    Hud().HidePanels();
}

void BattleStage::StartPreparing() {
    SetCurrentOpLayer(PreparingOps.get());
    // The deployment lifts the block on the map itself; in the fight the turn starts do so.
    UIExt::ForbidBttaleGroundOp(false);
}

void BattleStage::StartFighting() {
    SetCurrentOpLayer(InBattleOps.get());
}

void BattleStage::EndDeployment() {
    // The layer changes first; the walk then takes both the spawn flags and the selection off the
    // whole board.
    StartFighting();
    for (MapTile* tile : Tiles) {
        tile->SetShowSpwanFlag(SpwanMode::None);
        tile->SetSelected(false);
    }
}

void BattleStage::StartUseItem(bool enterOrExit) {
    Hud().ShowUseMapItemButton(enterOrExit);
    if (enterOrExit) {
        InBattleOps->Reset();
        if (currentOpLayer == InBattleOps.get()) InBattleOps->Reset();
        // The change of layer hides the panels, so it comes before Enter; whatever Enter brings up
        // is not closed by it.
        SetCurrentOpLayer(UseMapItemOps.get());
        UseMapItemOps->Enter();
    } else {
        // Exit is called only when the item layer is current. Leaving without having entered just
        // returns to the fight.
        if (currentOpLayer == UseMapItemOps.get()) UseMapItemOps->Exit();
        SetCurrentOpLayer(InBattleOps.get());
    }
}

} // namespace Quorin
