/*
 * Builds the equipment trees and the switches between the two weapon trees. Each tree layout
 * passes a filter to `TreeOf`, which sorts the matching pieces into columns, works out steps and
 * icon scale from the fullest column, and then places lines and icons around the centre. What it
 * leaves in the view, namely the scale, the links and the named icon places, is what
 * `GalleryEquipTree` later reads to fill and mark the icons.
 */
#include <fmt/format.h>
#include <cmath>
#include <map>
#include <numbers>

#include "battle/records/EquipFactory.h"
#include "client/screens/codex/GalleryEquipTree.h"
#include "client/theme/Theme.h"
#include "client/widgets/icons/Icons.h"
#include "framework/FC.h"

namespace Quorin {

using namespace Ui;

namespace {

/// The room that every tree fits into.
constexpr float TreeWidth = 1440, TreeHeight = 640;
constexpr float MaxColumnStep = 240, MaxRowStep = 190;
constexpr float LinkThickness = 22;

/// The pieces of one kind stand in columns by level, each column in table order, and a line runs from every piece to
/// each that it levels up into.
Node& TreeOf(GalleryEquipTree& view, const std::function<bool(const EquipConfig&)>& belongs) {
    // The map keeps levels in ascending order, and a level without pieces takes up no column:
    // levels 1, 2 and 4 stand in three neighbouring columns.
    std::map<int, std::vector<std::string>> columns;
    const Table<EquipConfig>& rows = EquipFactory::Instance().GetEquipDic();
    for (const auto& [id, row] : rows)
        if (belongs(row)) columns[row.Lv].push_back(id);
    FC::Assert(!columns.empty(), "an equipment tree without pieces");

    std::size_t tallest = 1;
    for (const auto& [level, ids] : columns) tallest = std::max(tallest, ids.size());
    // Gives the distance between neighbouring centres. One icon's size comes off the room because
    // half an icon juts out at either end, and a count below 2 must not reach the division by
    // `count - 1`.
    const auto stepOver = [](float room, std::size_t count, float most) {
        return count < 2 ? 0 : std::min(most, (room - IconSize) / static_cast<float>(count - 1));
    };
    const float columnStep = stepOver(TreeWidth, columns.size(), MaxColumnStep);
    const float rowStep = stepOver(TreeHeight, tallest, MaxRowStep);
    // Shrinks an icon together with a gap of 16 until both fit into one row step, and never
    // enlarges it.
    const float scale = tallest < 2 ? 1 : std::min(1.0f, rowStep / (IconSize + 16));
    view.IconScale = {scale, scale};

    Table<Vector2> places;
    // Positions count in steps from the centre: three columns start at -1 and go on to 0 and 1.
    float column = -0.5f * static_cast<float>(columns.size() - 1);
    for (const auto& [level, ids] : columns) {
        // Rows count downwards, so the first id stands at the top: three ids get 1, 0 and -1, and
        // a lone one gets 0.
        float place = 0.5f * static_cast<float>(ids.size() - 1);
        for (const std::string& id : ids) places.Add(id, {column * columnStep, place-- * rowStep});
        ++column;
    }

    const Element links = Box().Fill().PassThrough();
    // Taken off the distance between two centres, half at each end, so that a line spans the space
    // between the icons and not their faces.
    const float face = IconSize * scale * 0.86f;
    for (const auto& [id, from] : places) {
        for (const std::string& next : rows.At(id).LvUpEquip()) {
            const Vector2* to = places.Find(next);
            // A successor that the filter left out has no place, so no line is drawn to it.
            if (!to) continue;
            const Vector2 along = *to - from;
            const float length = std::hypot(along.x, along.y) - face;
            const float degrees = std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>;
            const auto rail = [&](std::string_view look) {
                return Box(Picture(fmt::format("UI/Armory/TreeLink{}", look)).Fill(),
                           Picture(fmt::format("UI/Armory/TreeArrow{}", look)).Size(30).At(Anchor::Center))
                    .Size(length, LinkThickness)
                    .Rotate(degrees)
                    .At(Anchor::Center, (from + *to) * 0.5f);
            };
            // This reference holds only until the next `emplace_back`, which may move the links,
            // so both nodes are stored at once.
            GalleryEquipTree::Link& link = view.Links.emplace_back(GalleryEquipTree::Link{id, next});
            link.Lit = &rail("").Hidden().Into(links.GetNode()).GetNode();
            // The dim line is the one showing until `ShowEquipTree` marks the tree for a profile.
            link.Dim = &rail("Dim").Into(links.GetNode()).GetNode();
        }
    }

    const Element icons = Box().Fill().Bind(view.IconsTrans);
    // `EquiIcons` creates the piece from this name, so it has to be the exact id.
    for (const auto& [id, at] : places)
        Stack(Build(EquipIconLayout)).Named(id).Size(IconSize).At(Anchor::Center, at).Into(icons.GetNode());

    const Vector2 extent{columnStep * static_cast<float>(columns.size() - 1) + IconSize,
                         rowStep * static_cast<float>(tallest - 1) + IconSize};
    return Box(links, icons).Size(extent.x, extent.y);
}

bool IsWeaponOfTree(const EquipConfig& row, int tree) {
    return row.Type() == EquipType::Weapon && row.wtype == tree;
}

} // namespace

Node& WeaponTree1Layout(GalleryEquipTree& view) {
    return TreeOf(view, [](const EquipConfig& row) { return IsWeaponOfTree(row, 1); });
}

Node& WeaponTree2Layout(GalleryEquipTree& view) {
    return TreeOf(view, [](const EquipConfig& row) { return IsWeaponOfTree(row, 2); });
}

Node& ArmorTreeLayout(GalleryEquipTree& view) {
    return TreeOf(view, [](const EquipConfig& row) { return row.Type() == EquipType::Armor; });
}

Node& PotionTreeLayout(GalleryEquipTree& view) {
    return TreeOf(view, [](const EquipConfig& row) { return row.Type() == EquipType::Potion; });
}

} // namespace Quorin

namespace Quorin::Ui {

namespace {

constexpr float SwitchWidth = 290, SwitchHeight = 84;

Element SwitchLabel(std::string_view symbol, std::string_view title, Color colour) {
    return Row(Symbol(symbol, 40),
               Heading(std::string(title)).FontSize(30).Colored(colour).NoWrap().Shrink().MaxWidth(190))
        .Gap(10);
}

} // namespace

Element WeaponTreeSwitches(Node*& buttons, Node*& selectedLooks, Button*& tree1Btn, Button*& tree2Btn,
                           Node*& tree1Selected, Node*& tree2Selected) {
    const auto button = [](std::string_view symbol, std::string_view title) {
        return ButtonOf(SwitchLabel(symbol, title, Palette::Paper), Tone::Violet).Size(SwitchWidth, SwitchHeight);
    };
    const auto chosen = [](std::string_view symbol, std::string_view title) {
        return ButtonOf(SwitchLabel(symbol, title, Palette::Ink), Tone::Gold).Size(SwitchWidth, SwitchHeight);
    };
    // The centres lie 48 above and below the middle, (84 + 12) / 2, which leaves a gap of 12
    // between the buttons and makes the whole 180 high.
    const Vector2 upper{0, (SwitchHeight + 12) / 2}, lower{0, -(SwitchHeight + 12) / 2};
    const Element plain = Box(button("Power", "Weapon1").At(Anchor::Center, upper).Bind(tree1Btn),
                              button("Attack", "Weapon2").At(Anchor::Center, lower).Bind(tree2Btn))
                              .Fill();
    // Both looks start hidden, so neither tree appears chosen until the owner shows one.
    const Element looks = Box(chosen("Power", "Weapon1").At(Anchor::Center, upper).Hidden().Bind(tree1Selected),
                              chosen("Attack", "Weapon2").At(Anchor::Center, lower).Hidden().Bind(tree2Selected))
                              .Fill();
    return Box(plain.Bind(buttons), looks.Bind(selectedLooks)).Size(SwitchWidth, 2 * SwitchHeight + 12);
}

} // namespace Quorin::Ui
