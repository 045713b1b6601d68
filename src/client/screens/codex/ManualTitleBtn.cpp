/*
 * Shows a title's text on a button and switches its chosen look. An enchantment button uses the
 * name of its kind as the title, so both sorts go through `SetTitle`.
 */
#include "client/screens/codex/ManualTitleBtn.h"

#include "client/shell/View.h"
#include "client/theme/Theme.h"
#include "data/ClientConfig.h"

namespace Quorin {

void ManualTitleBtn::SetTitle(std::string value) {
    title = std::move(value);
    // `title` keeps the key and not this text, because a click hands the key on.
    TitleText->SetText(ClientConfig::GetManualTitleText(title));
    if (TitleText2) TitleText2->SetText(TitleText->GetText());
}

void ManualTitleBtn::SetSelected(bool value) {
    selected = value;
    UIExt::SetActiveIfNotNull(SelectedImg, selected);
}

void EnchantTypeBtn::SetEnchantAttrType(EnchantAttrType value) {
    kind = value;
    SetTitle(EnumName(kind));
}

Node& ManualTitleBtnLayout(ManualTitleBtn& view) {
    using namespace Ui;
    return Pressable(Tile(Caption({}, 30).Bind(view.TitleText)).Size(280, TouchSize))
        .Add(Selection().Bind(view.SelectedImg))
        .OnClick(view, &ManualTitleBtn::Click);
}

Node& EnchantTypeBtnLayout(EnchantTypeBtn& view) {
    return ManualTitleBtnLayout(view);
}

} // namespace Quorin
