#pragma once

#include "client/screens/codex/UIGalleryContent.h"
#include "client/widgets/Widget.h"

namespace Quorin {

class L1TitleBtn;

/// The codex: seven tabs of the game's heroes, equipment, monsters, bosses, officers, enchantments and passive
/// effects, with what the profile has unlocked. It stays cached when it is closed, and opens again on the last tab.
class UIGallery final : public UIContent {
public:
    using ContentMode = GalleryContentMode;

    Node* L1TitleBtnTrans = nullptr;
    Button* ReturnBtn = nullptr;
    Image* GalleryTitle = nullptr;
    UIGalleryContent *UIGalleryHero = nullptr, *UIGalleryEquip = nullptr, *UIGalleryMonster = nullptr,
                     *UIGalleryBoss = nullptr, *UIGalleryManager = nullptr, *UIGalleryEnchant = nullptr,
                     *UIGalleryPassive = nullptr;
    /// The seven, in tab order.
    std::vector<UIGalleryContent*> UIGalleryContents;
    std::vector<L1TitleBtn*> L1TitleBtns;
    ContentMode CurrentContent = ContentMode::L1TitleHero;

    /// Shows the current tab; unless `onlySetActive`, with its usual content.
    void ShowGallery(bool onlySetActive);
    /// A title that names no tab gives the heroes.
    void ShowGalleryByTitle(const std::string& title);
    void ShowHero(const std::string& heroID);
    /// The heroes tab, on a faction's first hero.
    void ShowFactionHero(const std::string& faction);
    void ShowMonster(const std::string& monsterID);
    void ShowBoss(const std::string& bossID);
    void ShowManagerCard(const std::string& officerID);
    void ShowEquip(const Equip& equip);
    void ShowEquip(const std::string& equipID);
    /// Hides the codex, which keeps its tab and the panes' choices.
    void Click_ReturnBtn();

private:
    void OnCreate() override;
    void ShowTitleImage();
    /// Opens a tab without its usual content, and shows one entry in its pane.
    void ShowEntry(ContentMode mode, UIGalleryContent* pane, const std::string& id);
};

Node& UIGalleryLayout(UIGallery& view);

} // namespace Quorin
