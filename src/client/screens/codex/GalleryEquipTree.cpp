/*
 * Fills the icons that a layout has placed and marks them for a player's profile. The icon table
 * is built once from the children of `IconsTrans`, and both showing the tree and looking a piece
 * up go through it. The layout must therefore have set `IconScale` and named its children before
 * either is called.
 */
#include "client/screens/codex/GalleryEquipTree.h"

#include <algorithm>

#include "battle/records/Equip.h"
#include "battle/records/EquipFactory.h"
#include "client/shell/View.h"
#include "client/widgets/icons/Icons.h"
#include "framework/FC.h"
#include "progression/profile/PlayerManager.h"

namespace Quorin {

namespace {

/// `EquipIcon::State` for each answer of the armory's check.
std::optional<int> StateOf(PlayerManager::Verdict verdict) {
    switch (verdict) {
        case PlayerManager::NothingLeft: return EquipIcon::Unlocked;
        case PlayerManager::Affordable: return EquipIcon::Unlockable;
        case PlayerManager::TooPoor: return EquipIcon::Locked;
        case PlayerManager::NeedsPredecessor: return EquipIcon::Padlocked;
    }
    // Reached only by a verdict outside the four cases; the caller then leaves the icon's state as
    // it is.
    return std::nullopt;
}

} // namespace

const Table<EquipIcon*>& GalleryEquipTree::EquiIcons() {
    if (icons) return *icons;
    icons.emplace();
    for (Node* child : IconsTrans->Children()) {
        auto* icon = child->GetInChildren<EquipIcon>(true);
        FC::Assert(icon != nullptr, "the equipment tree's place " + child->Name + " holds no icon");
        icon->SetInfo(EquipFactory::Instance().CreateEquip(child->Name));
        icon->GetNode().SetScale(IconScale);
        icon->Action_ClickIcon = OnClickIcon;
        icons->Add(child->Name, icon);
    }
    return *icons;
}

void GalleryEquipTree::ShowEquipTree(bool showLock, const Player& profile) {
    GetNode().SetActive(true);
    const Table<EquipIcon*>& shown = EquiIcons();
    // Without locks nothing is marked: states, default marks and lines stay as they were last set.
    if (!showLock) return;

    PlayerManager& rules = UIExt::PlayerManger();
    const auto defaults = rules.GetDefaultEquipsID(profile);
    Table<bool> owned;
    for (const auto& [id, icon] : shown) {
        const PlayerManager::Verdict verdict = rules.CheckEquipUnLock(id, profile);
        if (const std::optional<int> state = StateOf(verdict)) icon->SetEquipState(*state);
        icon->SetDefault(std::ranges::find(defaults, std::optional(id)) != defaults.end());
        // Only `NothingLeft` counts as owned, so a piece that is merely affordable leaves its
        // outgoing lines dim.
        owned.Add(id, verdict == PlayerManager::NothingLeft);
    }
    // A path shines where the player can already walk it.
    for (const Link& link : Links) {
        const bool lit = owned.GetOr(link.From, false);
        link.Lit->SetActive(lit);
        link.Dim->SetActive(!lit);
    }
}

bool GalleryEquipTree::ContainsEquip(const std::string& id, EquipPtr& equip) {
    EquipIcon* const* icon = EquiIcons().Find(id);
    // An unknown id sets `equip` to null instead of leaving the caller's old value in it.
    equip = icon ? (*icon)->GetInfo() : nullptr;
    return equip != nullptr;
}

bool GalleryEquipTree::ContainsEquip(const Equip& piece, EquipPtr& equip) {
    return ContainsEquip(piece.ID, equip);
}

void GalleryEquipTree::OnDestroy() {
    icons.reset();
}

} // namespace Quorin
