#pragma once

#include <memory>
#include <span>
#include <string>

#include "data/EnumNames.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Element.h"

namespace Quorin {

class Player;
class PlayerManager;

/// The codex's tabs, in their order. Each name is also its tab's title.
enum class GalleryContentMode {
    L1TitleHero,
    L1TitleEquip,
    L1TitleMonster,
    L1TitleBoss,
    L1TitleManager,
    L1TitleEnchant,
    L1TitlePassive,
    /// A count, with no tab.
    Total
};
std::span<const Enumerator> Enumerators(GalleryContentMode);

/// What one tab of the codex shows. The codex only reads: a pane sends nothing and changes nothing in the profile.
class UIGalleryContent : public Behaviour {
public:
    /// The room that the codex gives a pane beneath its tabs.
    static constexpr float PaneWidth = 1824, PaneHeight = 800;

    GalleryContentMode ContentMode() const { return contentMode; }
    /// The codex's layout sets it, before the pane is first shown.
    void SetContentMode(GalleryContentMode mode) { contentMode = mode; }

    /// Its usual content.
    virtual void ShowGalleryContent() = 0;
    /// One entry, by id.
    virtual void ShowGalleryContent(const std::string& id) = 0;
    /// Shows or hides the pane; shown, and not `onlySetActive`, it also shows its usual content.
    void SetShow(bool show, bool onlySetActive);

protected:
    Quorin::PlayerManager& PlayerManager() const;
    /// The profile in play. The codex can be opened from the start screen, before any slot is entered: then it is a
    /// new profile's, so that levels and locks read as a beginner would see them.
    const Player& Profile() const;

private:
    GalleryContentMode contentMode = GalleryContentMode::L1TitleHero;
    mutable std::shared_ptr<Player> newProfile;
};

/// The panes of the seven tabs, each in its own pane's layout file. Each gives an element that carries a
/// `UIGalleryContent` and fits `PaneWidth` by `PaneHeight`; the codex sets its mode and places it.
namespace GalleryPanes {
Ui::Element Hero();
Ui::Element Equip();
/// The monster pane and the boss pane are one type, told apart by a flag.
Ui::Element Monster(bool isBoss);
Ui::Element Manager();
Ui::Element Enchant();
Ui::Element Passive();
} // namespace GalleryPanes

} // namespace Quorin
