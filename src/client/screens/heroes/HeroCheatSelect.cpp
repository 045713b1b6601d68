/*
 * Lists the heroes whose ids the factory gives and lets a click move one into or out of the run's
 * party. ClickHero decides by the hero's slot: a hero in the party is taken out by that slot,
 * while another is first added by a cheat request and, once that is answered, put into the slot
 * chosen at the click. The party is read from the run each time and no copy is kept here.
 */
#include "client/screens/heroes/HeroCheatSelect.h"

#include <algorithm>

#include "battle/factories/QuorinFactory.h"
#include "battle/factories/WarriorFactory.h"
#include "client/battle/prepare/UIPrepareForBattle.h"
#include "client/screens/run/PartyChanges.h"
#include "client/shell/View.h"
#include "client/widgets/heroes/HerosPoolSelect.h"
#include "client/widgets/icons/Icons.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/TeamHeroRequests.h"

namespace Quorin {

namespace {

/// Of the hero, or with none the first that is empty; -1 when there is no such slot.
int SlotOf(const PlayerInfo& run, const std::optional<std::string>& heroID) {
    // The party holds optional ids, so an empty slot matches std::nullopt. With {A, empty, B},
    // asking for B gives 2, asking for none gives 1, and a hero not among them gives -1.
    const auto found = std::ranges::find(run.HeroIdInParty, heroID);
    return found == run.HeroIdInParty.end() ? -1 : static_cast<int>(found - run.HeroIdInParty.begin());
}

} // namespace

void HeroCheatSelect::OnCreate() {
    pool->Action_OnSelect = std::bind_front(&HeroCheatSelect::ClickHero, this);
}

void HeroCheatSelect::OnEnable() {
    std::vector<HeroInfoPtr> everyone;
    for (const std::string& id : QuorinFactory::WarriorFactory().GetHeroIDs())
        everyone.push_back(std::make_shared<HeroInfo>(id, PlayerManager().GetHeroLevel(id, Me())));
    pool->SetHeroInfos(std::move(everyone));
    pool->Open();
    for (const auto& [id, icon] : pool->GetHeroIcons()) icon->SetSelected(SlotOf(Me().Run(), id) >= 0);
}

void HeroCheatSelect::ClickHero(const std::string& heroID) {
    HeroIcon& icon = *pool->GetHeroIcons().At(heroID);
    if (const int slot = SlotOf(Me().Run(), heroID); slot >= 0) {
        icon.SetSelected(false);
        return TeamHeroRequests::OutTeam(slot, [](const Reply<>& reply) { ChangeAccepted(reply); });
    }
    const int emptySlot = SlotOf(Me().Run(), std::nullopt);
    // A full party sends no request and leaves the icon unmarked.
    if (emptySlot < 0) return UIExt::TipPopup("先下阵一个");
    icon.SetSelected(true);
    AddHero(heroID, emptySlot);
}

void HeroCheatSelect::AddHero(const std::string& heroID, int slot) {
    // Id and slot are captured by copy, as the caller's string may be gone when the reply comes.
    TeamHeroRequests::CheatAddHero(heroID, WhileAlive([=, this](const Reply<>&) { InTeam(heroID, slot); }));
}

void HeroCheatSelect::InTeam(const std::string& heroID, int slot) {
    TeamHeroRequests::InTeam(heroID, slot, [](const Reply<>& reply) { ChangeAccepted(reply); });
}

void HeroCheatSelect::Close() {
    UIViewManager::Ins().GetView<UIPrepareForBattle>(UIViewName::UIPrepareForBattle)->EnterUIPrepareForBattle();
    UIExt::Hide(this);
}

} // namespace Quorin
