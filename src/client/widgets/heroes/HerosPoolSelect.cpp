/*
 * Shows a list of heroes on icon views that are loaded once and then reused. SetHeroInfos stores
 * the heroes and redraws, and a click on an icon passes through OnSelected to the owner's callback
 * as a hero ID. Picking a hero does not itself close the popup.
 */
#include "client/widgets/heroes/HerosPoolSelect.h"

#include "client/shell/View.h"
#include "client/theme/Theme.h"
#include "client/widgets/icons/Icons.h"
#include "data/HeroInfo.h"

namespace Quorin {

void HerosPoolSelect::SetHeroInfos(std::vector<HeroInfoPtr> heroes) {
    heroInfos = std::move(heroes);
    Refresh();
}

OrderedMap<std::string, HeroIcon*> HerosPoolSelect::GetHeroIcons() const {
    OrderedMap<std::string, HeroIcon*> icons;
    // Hero and icon match by position, as Refresh leaves at least one icon per hero.
    for (std::size_t i = 0; i < heroInfos.size(); ++i) icons[heroInfos[i]->ID] = HeroIcons[i];
    return icons;
}

void HerosPoolSelect::Refresh() {
    // After a drop from ten heroes to six, icons 6 to 9 stay hidden for reuse.
    for (HeroIcon* icon : HeroIcons) UIExt::Hide(icon);
    for (std::size_t i = 0; i < heroInfos.size(); ++i) {
        if (i == HeroIcons.size())
            HeroIcons.push_back(UIViewManager::Ins().LoadView<HeroIcon>(UIViewName::HeroIcon, *HerosParents).Get());
        UIExt::Show(*HeroIcons[i]).SetInfo(heroInfos[i]);
        HeroIcons[i]->Action_ClickIcon = std::bind_front(&HerosPoolSelect::OnSelected, this);
    }
}

void HerosPoolSelect::Open() {
    UIExt::Show(this);
    Refresh();
}

void HerosPoolSelect::Close() {
    UIExt::Hide(this);
}

void HerosPoolSelect::OnSelected(const HeroInfoPtr& hero) {
    CallIfSet(Action_OnSelect, hero->ID);
}

void HerosPoolSelect::OnPointerClick(const PointerEvent& event) {
    if (event.Target && event.Target->Name == BackdropName) Close();
}

Node& HerosPoolSelectLayout(HerosPoolSelect& view) {
    using namespace Ui;
    // The 12 completes the width: seven gaps of 8 and two paddings of 10 make 76, which is 8 * 8 +
    // 12.
    const Element heroes = Grid(8).Padding(10).Gap(8).MinWidth(8 * (IconSize + 8) + 12).Bind(view.HerosParents);
    return Modal(Dialog(Ribbon("PickAHero").Bind(view.TitleText), ScrollList(heroes).MinHeight(280).MaxHeight(660)))
        .Named(HerosPoolSelect::BackdropName);
}

} // namespace Quorin
