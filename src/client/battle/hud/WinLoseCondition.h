#pragma once

#include <vector>

#include "battle/Forward.h"
#include "client/widgets/tips/PointerToFloatingWindow.h"

namespace Quorin {

class AvatarSkillDesc;
class SkillIcon;

/// A spell that is being channelled: its rounds to go, and how near it is to breaking.
class ChannelingInfo final : public Behaviour {
public:
    Quorin::SkillIcon* SkillIcon = nullptr;
    Image *RoundIcon = nullptr, *BreakIcon = nullptr;
    Text *RoundNum = nullptr, *BreakText = nullptr;
    Node* BreakInfo = nullptr;

    Channeling* GetChanneling() const { return channeling; }
    void SetChanneling(Channeling& value);
    bool IsFriendly() const { return friendly; }
    void SetFriendly(bool value);
    void Refresh();
    std::string ChannelingFloatingText() const;

private:
    bool friendly = false;
    Channeling* channeling = nullptr;
};

/// What wins the battle, and the spells that are being channelled.
class WinLoseCondition final : public Behaviour {
public:
    /// Holds both lines.
    Node* Words = nullptr;
    Text *WinCondition = nullptr, *WinCondition2 = nullptr;
    Node* ChannelingArea = nullptr;
    Quorin::AvatarSkillDesc* AvatarSkillDesc = nullptr;
    std::vector<ChannelingInfo*> ChannelingInfos;

    /// Forgets the spells, whose icons stay until `Clear`.
    void SetBattle(const Battle* value);
    void RefreshDesc();
    void Clear();

    void OnAddChanneling(Channeling& spell);
    void OnRemoveChanneling(const Channeling& spell);
    void RefreshChanneling();
    void ShowChannings();

private:
    void OnCreate() override;

    const Battle* battle = nullptr;
};

class ConditionInfo final : public PointerToFloatingWindow {
public:
    std::string FloatingTip() const override;
};

Node& ChannelingInfoLayout(ChannelingInfo& view);
/// Whoever places it supplies `AvatarSkillDesc`.
Node& WinLoseConditionLayout(WinLoseCondition& view);

} // namespace Quorin
