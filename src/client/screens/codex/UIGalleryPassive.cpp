/*
 * Fills a codex list once with an entry for each row of the battle effect table. Each entry keeps
 * its own copy of its row, so that a language change can rewrite the texts without going back to
 * the table.
 */
#include "client/screens/codex/UIGalleryPassive.h"

#include <fmt/format.h>

#include "battle/factories/SkillFactory.h"
#include "client/shell/View.h"
#include "client/shell/media/ResMgrEx.h"
#include "client/widgets/text/MarkedText.h"
#include "data/ClientConfig.h"
#include "data/reader/Cells.h"

namespace Quorin {

// With p0 = 5 and p6 = 20, "{0}" becomes "5～20".
std::string PassiveDescription(const BattleEffectInfo& row) {
    return Cells::Replace(ClientConfig::Localized(row.desc, row.desc_en), "{0}", fmt::format("{}～{}", row.p0, row.p6));
}

void GalleryPassiveUnit::OnStart() {
    Listen(ClientConfig::Instance().LanguageChanged, &GalleryPassiveUnit::ShowText);
}

void GalleryPassiveUnit::ShowPassive(const BattleEffectInfo& row) {
    Info = row;
    ResMgrEx::SetImg(*Icon, "Skill/" + row.id + ".png", *this);
    ShowText();
}

void GalleryPassiveUnit::ShowText() {
    // The language may change before ShowPassive has supplied a row.
    if (!Info) return;
    Name->SetText(ClientConfig::Localized(Info->name, Info->name_en));
    Desc->SetText(PassiveDescription(*Info));
}

void UIGalleryPassive::ShowGalleryContent() {
    // The exchange returns the old flag while setting it, so later calls add no second set of
    // entries.
    if (std::exchange(built, true)) return;
    for (const auto& [id, row] : SkillFactory::BattleEffectInfos())
        UIViewManager::Ins().LoadView<GalleryPassiveUnit>(UIViewName::GalleryPassiveUnit, *ListTrans)->ShowPassive(row);
}

} // namespace Quorin
