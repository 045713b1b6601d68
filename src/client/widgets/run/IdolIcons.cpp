/*
 * Shows statues as icons in two styles and gathers the data that their texts need. Both icons keep
 * a copy of their `IdolInfo` and hand it to the owner's callback on a click. `SetIdolInfo` writes
 * directly to the bound nodes, so the layout has to run first.
 */
#include "client/widgets/run/IdolIcons.h"

#include "client/shell/View.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/widgets/WidgetParts.h"
#include "data/ClientConfig.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/ClientCore.h"

namespace Quorin {

using namespace Ui;

IdolLevel LevelOfIdol(const IdolInfo& idol) {
    // Copies the ID, so the function can outlive `idol`. The profile is looked up at each call,
    // not when the function is made.
    const auto valueAt = [id = idol.first](int level) {
        return UIExt::PlayerManger().GetIdolEffectValue(ClientCore::Instance().Profile(), id, level);
    };
    return {idol.first, idol.second, UIExt::PlayerManger().MaxStatueLevel(ClientCore::Instance().Profile()), valueAt};
}

void IdolIcon::SetIdolInfo(IdolInfo info) {
    idolInfo = std::move(info);
    // Reads the stored member, because `info` has just been moved from.
    ResMgrEx::SetImg(*Icon, "UI/Hall/Idol" + idolInfo.first, *this);
    Level->SetNumber(idolInfo.second);
    Name->SetText(ClientConfig::GetIdolName(idolInfo.first));
}

void IdolIconInShaman::SetIdolInfo(IdolInfo info) {
    idolInfo = std::move(info);
    ResMgrEx::SetImg(*Icon, "UI/RaiseUI/Idol/Idol" + idolInfo.first + "2", *this);
    if (Name) Name->SetText(ClientConfig::GetIdolName(idolInfo.first));
    Level->SetNumber(idolInfo.second);
}

bool IdolIconInShaman::IsSelected() const {
    // The marker node itself holds the selection state; there is no separate flag to keep in step.
    return SelectedImg->IsActive();
}

void IdolIconInShaman::SetSelected(bool selected) {
    SelectedImg->SetActive(selected);
}

Node& IdolIconLayout(IdolIcon& view) {
    const Element picture = Picture().Size(112).Contain().Bind(view.Icon);
    // The medal is a child of the picture, so its anchor refers to the picture's corner and not to
    // the whole column.
    picture.Add(LevelMedal(42).At(Anchor::BottomRight, {6, -4}).Bind(view.Level));
    const Element name = Note().Size(132, 56).TextAlign(Anchor::Top).Shrink().Bind(view.Name);
    return Pressable(Column(picture, name).Gap(8)).Blocking().OnClick(view, &IdolIcon::Click);
}

Node& IdolIconInShamanLayout(IdolIconInShaman& view) {
    const Element name = Paragraph().FontSize(24).Bold().Size(176, 60).Centered().Shrink().Bind(view.Name);
    const Element tile = Tile(Column(Picture().Size(160).Contain().Bind(view.Icon), name)).Padding(12).Size(200, 250);
    tile.Add(Selection().Bind(view.SelectedImg), LevelMedal().At(Anchor::TopLeft, {-8, 8}).Bind(view.Level));
    // A click only reports the choice through `OnSelected`. The marker stays as it is until the
    // owner calls `SetSelected`.
    return Pressable(tile).OnClick(view, &IdolIconInShaman::Select);
}

} // namespace Quorin
