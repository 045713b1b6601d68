#pragma once

#include <memory>

#include "client/battle/input/StageOpsLayer.h"
#include "framework/Event.h"

namespace Quorin {

class BattleOpState;
class MapAvatar;

/// The layer of the player's turn: the selection, the planned walk and the commands. Its `BattleOpState` decides what
/// a gesture means.
///
/// A planned walk moves the hero in the battle itself, so that the rules answer for the cell where it would stand.
/// Every command first puts it back, and carries the path.
class InBattleOps final : public StageOpsLayer {
public:
    explicit InBattleOps(BattleStage& stage);

    Event<BattleMapObj*> OnSelMapObjChanged;
    std::function<void(const Tiles& path)> OnPathInSelChanged;
    std::function<void(int energy)> EstimatedEnergyChanged;
    Event<Hero*, int /*hp*/, int /*es*/> EstimatedHpEsChanged;
    /// With the hero whose skill could be fired, or null.
    Event<Hero*> AcSkillBtn;
    Event<bool> AcSpreadCardArea, AcShowBottomUI;
    Event<BattleMapObj*> OnShowMapObjInfo;
    Event<> OnReseted;

    // What the planned walk would leave, and the energy that its cards bring.
    int EstimatedEnery = 0;
    int EstimatedHP = 0;
    int EstimatedES = 0;
    int PathEnergy = 0;

    // Gestures and buttons

    void OnClicked(float x, float y) override;
    void OnRightClicked(float x, float y) override;
    void OnStartDragging(float x, float y) override;
    void OnDragging(float fx, float fy, float tx, float ty) override;
    void OnEndDragging(float fx, float fy, float tx, float ty) override;
    void OnClickConfirmBtnFuc() override;
    void OnClickCancelBtnFuc() override;
    void ClickMoveBtn();
    void ClickStopBtn();
    void ClickAttackBtn();
    void ClickSkillBtn();

    // The state

    /// Shared, since a state is replaced from inside its own handlers.
    std::shared_ptr<Quorin::BattleOpState> BattleOpState() const { return battleOpState; }
    void SetBattleOpState(std::shared_ptr<Quorin::BattleOpState> next);
    template <class State>
    void Enter() {
        SetBattleOpState(std::make_shared<State>());
    }
    template <class State>
    bool IsIn() const {
        return dynamic_cast<const State*>(battleOpState.get()) != nullptr;
    }
    /// Drops the selection and whatever was planned.
    void Reset();

    // The selection

    /// Stays selected while other things are looked at.
    Hero* LastSelHero() const { return h; }
    MapTile* CurrentTile() const { return curTile; }
    void SetCurrentTile(MapTile* tile);
    /// The unit on the current tile, or else whatever lies there.
    BattleMapObj* CurrentOpObj() const;
    /// With `prepare`, a hero there who has not acted gets ready to.
    void ChangeCurrentOpTile(int x, int y, bool prepare);
    /// The frame goes along when the battle itself carries the selected hero off, as a charge does.
    void FollowSelectedHero(const MapAvatar& moved, Cell from);
    /// The frame does not stay on a cell that its unit has died on or been carried off from.
    void LeaveCell(const MapAvatar& gone, Cell cell);

    void ShowMapObjInfo(BattleMapObj* obj) const { OnShowMapObjInfo(obj); }
    void ShowMapObjInfo(int x, int y) const;
    void ShowBottomUI(bool show) const { AcShowBottomUI(show); }
    void SpreadCardArea(bool spread) const { AcSpreadCardArea(spread); }
    void ShowHeroOpBtns(Hero* hero) const;

    using StageOpsLayer::ShowAttackRange;
    using StageOpsLayer::ShowNpcAttackAndMoveRange;
    /// Of the unit on the current tile.
    void ShowAttackRange(bool withTargetTip);
    /// A hero's is measured from where its planned walk began.
    void ShowMoveRange(const Warrior& warrior);
    void ShowNpcAttackAndMoveRange(int x, int y);

    // The planned walk. Step i spends card i of the hand, which the tile that it leaves shows.

    /// The hero's own tile first.
    const Tiles& PathInSel() const { return pathInSel; }
    void StartSelectingPath();
    /// Extends, cuts or reroutes the path so that it ends there, if it can.
    void MovingToSelPath(int x, int y);
    /// The drag has ended there. Nothing is sent yet.
    void PathEnsure(int x, int y);
    /// Keeps the first `n` tiles.
    void ClearPath(int n, bool keepRange);
    /// The hand has changed.
    void RefreshPathCards();
    /// Without `resetMove` the avatar stays at the path's end, where the command that follows will take the hero.
    void RecoverHeroPos(bool resetMove);

    /// Admits only that route: x and y of each cell, the hero's own first.
    void PreSetHeroMovePath(Path path, std::function<void()> onEnsured);
    void ResetSetPrePath();

    // Commands

    void CheckActiveSkill();
    bool CheckAttackTarget(int x, int y) const;
    bool CheckSkillTarget(int x, int y) const;
    /// Walks the planned path or, without one, ends the hero's action where it stands.
    void CompleteMoving();
    void TrySelAttackTarget(int x, int y);
    /// Fires the hero's skill, or shows where it can be aimed.
    void SelectSkill();
    void TrySelSkillTarget(int x, int y);
    void OnCardExchanged(int gf, int nf, int gt, int nt);

private:
    /// Throws when there is none.
    MapAvatar& HeroAvatar() const;
    Cell HeroAvatarCell() const;

    void AddPath(MapTile& tile);
    void AddPath(const Path& cells);
    bool RouteTo(MapTile& tile);
    int IndexInPath(const MapTile* tile) const;
    /// Null beyond the hand.
    BattleCard* CardOfStep(int step) const;
    void AfterPathChanged();
    /// The cells of the path after the hero's own, as a walk is sent.
    Path PlannedWalk() const;
    void RefreshEnergy();
    void RefreshHp();
    void RefreshPathStatus();
    void SetAvatarOnMoving();
    void TempSetHeroPosWhileMoving(int x, int y);
    void SaveMovePathToHero();

    bool IsPrePathAt(std::size_t index, const MapTile& tile) const;
    bool MapTileInPrePath(const MapTile& tile) const;
    bool CheckPathMatchPrePath() const;

    /// Whether there is any cell to aim at.
    bool ShowSkillPosSelecting(const ActiveSkill& skill);
    void ShowSkillRange(const ActiveSkill& skill, Cell center, const Distances& ranges, const TileFilter& filter,
                        const TileAction& onTileSelected);

    Hero* h = nullptr;
    MapTile* curTile = nullptr;
    Tiles pathInSel;
    std::shared_ptr<Quorin::BattleOpState> battleOpState;
    Cell originalPos;
    /// In the battle, the hero may stand away from `originalPos`.
    bool MoveStarted = false;

    bool PreSetPath = false;
    Path PrePath;
    std::function<void()> OnPathEnsured;
};

} // namespace Quorin
