#pragma once

#include <string_view>

#include "battle/map/Cell.h"

namespace Quorin {

class InBattleOps;

/// What a tap, a drag or a button means at one moment of the player's turn. Every transition makes a new state.
class BattleOpState {
public:
    virtual ~BattleOpState() = default;

    virtual std::string_view StateName() const = 0;
    virtual void OpTransFromThisState(InBattleOps&, const BattleOpState& /*next*/) {}
    /// May itself move on to another state.
    virtual void OpTransToThisState(InBattleOps&, const BattleOpState& /*previous*/) {}

    virtual void OnClicked(InBattleOps&, Cell) {}
    virtual void OnStartDragging(InBattleOps&, Cell) {}
    virtual void OnDragging(InBattleOps&, Cell) {}
    virtual void OnEndDragging(InBattleOps&, Cell /*end*/, Cell /*start*/) {}
    virtual void OnClickAttackBtn(InBattleOps&) {}
    virtual void OnClickSkillBtn(InBattleOps&) {}
    virtual void OnClickMoveBtn(InBattleOps&) {}
    virtual void OnClickPreConfirmBtn(InBattleOps&) {}
    virtual void OnClickPreCancelBtn(InBattleOps&) {}
    /// Takes back whatever was planned, and keeps the hero selected.
    void OnRightClicked(InBattleOps& ops) const;

protected:
    /// Both write the state's name and then the event to the operation log.
    void LogOp(std::string_view event) const;
    void LogOp(std::string_view event, Cell cell) const;
};

/// Nothing is selected for action: taps inspect.
class OpNone final : public BattleOpState {
public:
    std::string_view StateName() const override { return "OpNone"; }
    void OpTransToThisState(InBattleOps& ops, const BattleOpState&) override;
    void OnClicked(InBattleOps& ops, Cell cell) override;
    void OnStartDragging(InBattleOps& ops, Cell cell) override;
};

/// A hero that may still act is selected.
class OpPrepare1 final : public BattleOpState {
public:
    std::string_view StateName() const override { return "OpPrepare1"; }
    void OpTransToThisState(InBattleOps& ops, const BattleOpState&) override;
    void OnClicked(InBattleOps& ops, Cell cell) override;
    void OnStartDragging(InBattleOps& ops, Cell cell) override;
    void OnClickAttackBtn(InBattleOps& ops) override;
    void OnClickSkillBtn(InBattleOps& ops) override;
};

/// The hero's path is being dragged.
class OpSelMovingPath final : public BattleOpState {
public:
    std::string_view StateName() const override { return "OpSelMovingPath"; }
    void OpTransFromThisState(InBattleOps& ops, const BattleOpState& next) override;
    void OpTransToThisState(InBattleOps& ops, const BattleOpState& previous) override;
    void OnClicked(InBattleOps& ops, Cell cell) override;
    void OnDragging(InBattleOps& ops, Cell cell) override;
    void OnEndDragging(InBattleOps& ops, Cell end, Cell start) override;

private:
    Cell lastHandled = NoCell;
};

/// The path is chosen but not walked: the hero may attack, cast or stop at its end.
class OpPreAttack final : public BattleOpState {
public:
    std::string_view StateName() const override { return "OpPreAttack"; }
    void OpTransFromThisState(InBattleOps& ops, const BattleOpState& next) override;
    void OpTransToThisState(InBattleOps& ops, const BattleOpState&) override;
    void OnClicked(InBattleOps& ops, Cell cell) override;
    void OnStartDragging(InBattleOps& ops, Cell cell) override;
    void OnClickSkillBtn(InBattleOps& ops) override;
};

/// Confirms an attack on the selected tile as soon as it is entered, and lasts only if that fails.
class OpSelAttackTarget final : public BattleOpState {
public:
    std::string_view StateName() const override { return "OpSelAttackTarget"; }
    void OpTransFromThisState(InBattleOps& ops, const BattleOpState& next) override;
    void OpTransToThisState(InBattleOps& ops, const BattleOpState&) override;
    void OnClicked(InBattleOps& ops, Cell cell) override;
    void OnClickPreConfirmBtn(InBattleOps& ops) override;
    void OnClickPreCancelBtn(InBattleOps& ops) override;
};

/// The hero's skill is being aimed. One that needs no aim is fired on entry.
class OpSelSkillTarget final : public BattleOpState {
public:
    std::string_view StateName() const override { return "OpSelSkillTarget"; }
    void OpTransFromThisState(InBattleOps& ops, const BattleOpState& next) override;
    void OpTransToThisState(InBattleOps& ops, const BattleOpState&) override;
    void OnClicked(InBattleOps& ops, Cell cell) override;
    void OnClickPreConfirmBtn(InBattleOps& ops) override;
    void OnClickPreCancelBtn(InBattleOps& ops) override;
};

} // namespace Quorin
