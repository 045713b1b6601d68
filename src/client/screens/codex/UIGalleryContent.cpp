/*
 * Gives the codex's panes what they share: the tabs' names, showing and hiding, and a profile to
 * read even when none is in play.
 */
#include "client/screens/codex/UIGalleryContent.h"

#include "client/shell/View.h"
#include "progression/profile/Player.h"

namespace Quorin {

std::span<const Enumerator> Enumerators(GalleryContentMode) {
    // A name's position is its value, so the names must keep the enumeration's order.
    static constexpr std::string_view names[] = {"L1TitleHero",    "L1TitleEquip",   "L1TitleMonster", "L1TitleBoss",
                                                 "L1TitleManager", "L1TitleEnchant", "L1TitlePassive"};
    static constexpr auto all = NumberInOrder(names);
    return all;
}

void UIGalleryContent::SetShow(bool show, bool onlySetActive) {
    GetNode().SetActive(show);
    if (show && !onlySetActive) ShowGalleryContent();
}

PlayerManager& UIGalleryContent::PlayerManager() const {
    return UIExt::PlayerManger();
}

const Player& UIGalleryContent::Profile() const {
    if (const Player* me = UIExt::Me()) return *me;
    // Made once and kept, so the returned reference stays valid as long as the pane does.
    if (!newProfile) newProfile = Player::CreatePlayer(std::string(), false);
    return *newProfile;
}

} // namespace Quorin
