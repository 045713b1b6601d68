#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/Forward.h"
#include "client/battle/stage/CellGrid.h"
#include "engine/scene/Behaviour.h"
#include "framework/SingleInstance.h"

namespace Quorin {

class BattlePVERoomClient;
class BattleScene;
class BuffEffect;
class BuffStartEffect;
class Image;
class InBattleOps;
class IStageHud;
class LightRenderer;
class MapAniPlayer;
class MapAvatar;
class MapEffect;
class MapGroundLayer;
class MapObj;
class MapTile;
class PoniterIndicator;
class PosSelOps;
class PreparingOps;
class RunningBattle;
class SkeletonView;
class SkillPreviewOps;
class StageOpsLayer;
class UseMapItemOps;

/// The battlefield on screen: the views of the battle's cells, objects and units, and whatever plays on them. It only
/// reads the battle; commands go through `Room`. See docs/stage.md.
class BattleStage final : public Behaviour, public SingleInstance<BattleStage> {
public:
    /// The side of a cell, in world units.
    static constexpr float CellSize = 1.2f;
    using Condition = std::function<bool()>;

    /// Makes the stage, inactive.
    static BattleStage& Create(Node& parent);
    BattleStage();
    ~BattleStage() override;

    /// Pans and zooms everything but the close-up.
    Node* SceneOffset = nullptr;
    /// Below it a cell measures 1 by 1 and y runs down, so units and objects are mirrored back.
    Node* MapRoot = nullptr;
    /// A sibling of `MapRoot`.
    PoniterIndicator* PointerIndicator = nullptr;
    MapGroundLayer* MapGround = nullptr;
    MapAniPlayer* AniPlayer = nullptr;
    Quorin::BattleScene* BattleScene = nullptr;
    Image* MapBackground = nullptr;
    Image* MapTerrain = nullptr;
    SkeletonView* MapRipples = nullptr;
    SkeletonView* MapAmbience = nullptr;
    Image* GridSpriteRender = nullptr;
    LightRenderer* mapLightRender = nullptr;
    Vector2 SceneBgSize{25.6f, 14.4f};

    /// Made anew by every `Build`.
    std::unique_ptr<Quorin::PreparingOps> PreparingOps;
    std::unique_ptr<Quorin::InBattleOps> InBattleOps;
    std::unique_ptr<Quorin::UseMapItemOps> UseMapItemOps;
    std::unique_ptr<Quorin::PosSelOps> PosSelOps;
    std::unique_ptr<Quorin::SkillPreviewOps> SkillPreviewOps;

    CellGrid<MapTile> Tiles;
    /// Where an item lies on scenery, the item.
    CellGrid<MapObj> MapObjs;
    /// In order of creation. A boss has one for each of its cells.
    std::vector<MapAvatar*> Avatars;

    /// Off while an undo plays the battle again, so that nothing is animated.
    bool BattleEventSwitch = true;
    /// While the battle's outcome is shown, the names and bars of the board give way to it; a new battle shows them.
    bool LabelsShown = true;
    /// Buff start animations that were announced and have not finished.
    int buffStartAniCount = 0;
    /// Spells channelled in a battle shown in mid-course, for the HUD once the undo ends: the HUD is entered after the
    /// stage is built, and starts with no spells.
    std::vector<Channeling*> ChannelsBuilt;
    /// What listens to the battle on show, until the stage is cleared.
    Subscriptions Bindings;

    // The battle on show: null before the first, and kept until the next.

    const std::shared_ptr<RunningBattle>& Running() const { return running; }
    BattlePVERoomClient* Room() const;
    BattlePVE* Battle() const;
    BattleMap* Map() const;
    /// The battle HUD or, while that is not loaded, one that does nothing.
    IStageHud& Hud() const;

    /// Shows the battle as it stands, also one in mid-course: then as a replay of its operations would have left the
    /// stage, with the effects of the statuses gained since the start.
    void Build(std::shared_ptr<RunningBattle> battle);
    void Clear();
    void ClearMap();
    void CloseStage();
    /// Undoes the player's last operation, behind the curtain.
    void TimeBackStart();
    void TimeBackEnd();

    // Input layers

    StageOpsLayer* CurrentOpLayer() const { return currentOpLayer; }
    void SetCurrentOpLayer(StageOpsLayer* layer);
    void StartPreparing();
    void StartFighting();
    /// The deployment is over: its marks leave the cells, and the player fights.
    void EndDeployment();
    void StartUseItem(bool enterOrExit);

    // Cells and objects. The walks go column by column, for as long as `continueCondition` holds.

    /// Null outside the map.
    MapTile* GetMapTileAt(int x, int y) const { return Tiles.At(x, y); }
    void SetMapTile(MapTile& tile);
    void RefreshMapTileSpwanFlag(MapTile& tile);
    /// Clears their marks, and the list.
    void RemoveTiles(std::vector<MapTile*>& tiles);
    void ForeachMapTile(const std::function<void(int x, int y, MapTile&)>& act,
                        const Condition& continueCondition = nullptr) const;
    void ForeachItem(const std::function<void(int x, int y, MapObj&)>& act,
                     const Condition& continueCondition = nullptr) const;
    /// Empty cells too.
    void ForeachMapObj(const std::function<void(MapObj*)>& fun, const Condition& continueCondition = nullptr) const;

    MapObj& CreateMapObj(int x, int y, BattleMapObj* obj);
    /// Null empties the cell. The item's old cell is the caller's to fill.
    void SetItemPosition(MapObj* item, int x, int y);
    void RemoveMapItem(MapObj& mo, bool checkExist);
    /// Throws when there is none.
    MapObj& GetMapObjByObj(const BattleMapObj* obj) const;

    // Units

    MapAvatar& CreateAvatar(int x, int y, Warrior* warrior);
    void AddAvatarPosition(MapAvatar& avatar, int x, int y);
    void SetAvatarPosition(MapAvatar& avatar, int x, int y);
    void RemoveAvatar(MapAvatar& avatar, bool checkExist);
    void ForeachAvatar(const std::function<void(MapAvatar&)>& fun, const Condition& continueCondition = nullptr) const;
    /// `findOwner` takes a part's boss in its place; `findByPos` chooses among a boss's cells. Finding none is logged
    /// as an error, unless the unit is not on the map either.
    MapAvatar* GetAvatarByWarrior(const Warrior* warrior, bool findOwner = true, bool findByPos = false, int x = -1,
                                  int y = -1) const;
    /// For a boss, those of its parts too.
    std::vector<MapAvatar*> GetAllAvatarsByWarrior(const Warrior* warrior) const;
    MapAvatar* GetAvatarAt(int x, int y) const;

    // Effects

    void CreateBuffOnAni(Buff* buff);
    void CreateBuffEffect(Buff* buff, int x, int y);
    void RemoveBuffEffect(Buff* buff);
    MapEffect& CreateMapEff(const std::string& effID, Node& parent, int parentSortingOrder, bool loop, float offsetX,
                            float offsetY, std::function<void(MapEffect&)> afterCreat);
    void CreateFullScreenAni(const std::string& ani);
    /// From now on the avatar's "sound_" events are heard.
    void PlaySound(MapAvatar& avatar);

    // View and coordinates

    /// In cells from the map's top left corner.
    Vector2 WorldPos2MapPos(float x, float y) const;
    Vector2 MapPos2WorldPos(float x, float y) const;
    /// Both give (0, 0) outside the map.
    Vector2 GetGridWorldCenterPos(int x, int y) const;
    Vector2 GetGridScreenCenterPos(int x, int y) const;
    /// What the camera sees, in world units.
    Vector2 SceneWorldSize() const;
    /// The board's cells on the screen, as far as the screen shows them, in screen pixels.
    Rect VisibleBoard() const;
    /// Puts every unit's name and bars where they can be read.
    void ArrangeLabels() const;

    void StartDraggingMap(float x, float y);
    void DraggingMap(float fx, float fy, float tx, float ty);
    void StartScaling();
    void Scaling(float scale, float cx, float cy);
    void AdjustOffset();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate(float deltaTime) override;

private:
    void SetupGroundOps();
    void BuildMapGrids();
    void BuildScenery();
    void BuildMapObjs();
    void BuildAvatars();
    void BuildStatuses();
    void FitGround();
    void Rewind();
    MapAvatar* FindAvatar(const std::function<bool(const MapAvatar&)>& accept) const;
    MapAvatar* FindMainAvatar(const Warrior* unit) const;

    std::shared_ptr<RunningBattle> running;
    StageOpsLayer* currentOpLayer = nullptr;
    std::map<const Buff*, Weak<BuffStartEffect>> buffStartAnis;
    std::map<const Buff*, Weak<BuffEffect>> buffEffects;
    float fromScale = 1;
    Vector2 fromPos;
};

} // namespace Quorin
