/*
 * Builds a line for each row of the enchantment table once, grouped by kind, and afterwards only
 * switches lines on and off as the kind changes. A change of kind goes through `ShowList`, which
 * marks the button, writes the heading and filters the lines by `CurrentType`. On a change of
 * language each line rewrites itself and the pane rewrites its heading, without a rebuild.
 */
#include "client/screens/codex/UIGalleryEnchant.h"

#include "battle/records/EquipFactory.h"
#include "client/screens/codex/TitleBtns.h"
#include "client/shell/View.h"
#include "client/widgets/text/MarkedText.h"
#include "data/ClientConfig.h"
#include "data/EnumNames.h"
#include "engine/ui/ScrollView.h"

namespace Quorin {

void GalleryEnchantAttrUnit::OnCreate() {
    Listen(ClientConfig::Instance().LanguageChanged, [this] { ShowContent(id); });
}

void GalleryEnchantAttrUnit::SetID(std::string value) {
    id = std::move(value);
    ShowContent(id);
}

void GalleryEnchantAttrUnit::ShowContent(const std::string& enchantID) {
    // A language change can arrive before `SetID` has given the line an enchantment.
    if (enchantID.empty()) return;
    const EnchantAttrInfo* row = EquipFactory::Instance().GetEnchantAttrInfo(enchantID);
    FC::Assert(row != nullptr, "enchantattr has no row " + enchantID);
    Text->SetText(ClientConfig::Localized(row->Name_cn, row->Name_en) + ": " +
                  ClientConfig::EnchantDescWithReforge(enchantID));
}

void UIGalleryEnchant::OnCreate() {
    std::vector<std::string> kinds;
    // The bound is inclusive, so `Special` gets a button too; a kind numbered after it would get
    // none.
    for (int kind = 0; kind <= static_cast<int>(EnchantAttrType::Special); ++kind)
        kinds.push_back(EnumName(static_cast<EnchantAttrType>(kind)));
    L2TitleBtnList->ShowL2TitleBtnList(
        kinds, [this](const std::string& kind) { ShowEnchantAttrs(kind); }, false);

    // Also those that no equipment rolls yet, so that the codex has them all.
    for (const auto& [id, row] : EquipFactory::Instance().EnchantAttrInfos()) {
        auto& unit =
            *UIViewManager::Ins().LoadView<GalleryEnchantAttrUnit>(UIViewName::GalleryEnchantAttrUnit, *ListTrans);
        unit.SetID(id);
        if (!UnitDic.Contains(row.EnchantAttrType())) UnitDic.Add(row.EnchantAttrType(), {});
        UnitDic.At(row.EnchantAttrType()).push_back(&unit);
    }
    Listen(ClientConfig::Instance().LanguageChanged, &UIGalleryEnchant::WriteTitle);
}

void UIGalleryEnchant::WriteTitle() {
    // For the kind "Attack" the key is "AttackTip".
    Title->SetText(ClientConfig::Translation(CurrentType + "Tip"));
}

void UIGalleryEnchant::ShowEnchantAttrs(const std::string& kind) {
    if (kind == CurrentType) return;
    CurrentType = kind;
    ShowList();
}

// `ShowGalleryContent` comes here directly, because the early return of `ShowEnchantAttrs` would
// skip the first drawing of "Attack", the initial `CurrentType`.
void UIGalleryEnchant::ShowList() {
    if (CurrentType.empty()) CurrentType = EnumName(EnchantAttrType::Attack);
    L2TitleBtnList->SetSelected(CurrentType);
    WriteTitle();
    for (const auto& [kind, units] : UnitDic)
        for (GalleryEnchantAttrUnit* unit : units) unit->GetNode().SetActive(EnumName(kind) == CurrentType);
    // Kinds differ in length, so the place reached in one list means nothing in the next.
    if (auto* scroll = ListTrans->GetInParents<ScrollView>()) scroll->ScrollToStart();
}

} // namespace Quorin
