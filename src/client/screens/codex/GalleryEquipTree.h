#pragma once

#include "client/widgets/Widget.h"
#include "data/Table.h"
#include "engine/render/Geometry.h"
#include "engine/ui/Element.h"

namespace Quorin {

class EquipIcon;
class Player;

/// What the codex and the armory can show a piece of equipment in.
class IGalleryEquipContent {
public:
    virtual ~IGalleryEquipContent() = default;
    /// Gives the piece that the content shows for the id, or null.
    virtual bool ContainsEquip(const std::string& id, EquipPtr& equip) = 0;
};

/// A kind of equipment as the tree of what levels up into what. Each child of `IconsTrans` is named by an equipment
/// id and holds one icon; the layout places them from the equipment table.
class GalleryEquipTree final : public Behaviour, public IGalleryEquipContent {
public:
    /// A line from a piece to one that it levels up into.
    struct Link {
        std::string From, To;
        /// Exactly one shows: lit once the first piece is the player's.
        Node *Lit = nullptr, *Dim = nullptr;
    };

    Node* IconsTrans = nullptr;
    std::vector<Link> Links;
    Vector2 IconScale{0.73f, 0.73f};
    std::function<void(EquipPtr)> OnClickIcon;

    /// Built on first use, with the click callback held at that moment.
    const Table<EquipIcon*>& EquiIcons();
    /// With `showLock`, marks what the profile has unlocked, can unlock and has chosen by default.
    void ShowEquipTree(bool showLock, const Player& profile);
    bool ContainsEquip(const std::string& id, EquipPtr& equip) override;
    bool ContainsEquip(const Equip& piece, EquipPtr& equip);

private:
    void OnDestroy() override;

    std::optional<Table<EquipIcon*>> icons;
};

/// The staves, whose `wtype` is 1.
Node& WeaponTree1Layout(GalleryEquipTree& view);
/// The blades, whose `wtype` is 2.
Node& WeaponTree2Layout(GalleryEquipTree& view);
Node& ArmorTreeLayout(GalleryEquipTree& view);
Node& PotionTreeLayout(GalleryEquipTree& view);

} // namespace Quorin

namespace Quorin::Ui {
/// The two buttons, one above the other, that switch between the weapon trees, and the looks that stand in their
/// places when chosen.
Element WeaponTreeSwitches(Node*& buttons, Node*& selectedLooks, Button*& tree1Btn, Button*& tree2Btn,
                           Node*& tree1Selected, Node*& tree2Selected);
} // namespace Quorin::Ui
