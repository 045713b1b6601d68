/*
 * Fills the icon widgets with data and passes their clicks on. `SetInfo` stores an element and
 * calls `Refresh`, which shows or hides the picture part and, for a filled slot, hands over to the
 * virtual `ShowElemInfo`; that one tells equipment from heroes at run time. Clicks go through
 * virtual `Click_` methods to callbacks that the owner may set. The setters write to bound nodes
 * straight away, so the layout must have run before they are used.
 */
#include "client/widgets/icons/Icons.h"

#include "battle/records/Equip.h"
#include "client/shell/View.h"
#include "client/shell/input/OpDefine.h"
#include "client/shell/media/ClientRes.h"
#include "client/shell/media/ResMgrEx.h"
#include "data/HeroInfo.h"

namespace Quorin {

template <class T>
void IIcon<T>::OnCreate() {
    AddClickOp(*IconBtn, [this] { Click_IconBtn(); });
    // The load and unload buttons are optional, so a layout without them gets no handler. The
    // lambdas call virtual methods, which lets `EquipIcon` extend the load click.
    if (LoadBtn) AddClickOp(*LoadBtn, [this] { Click_LoadBtn(); });
    if (UnloadBtn) AddClickOp(*UnloadBtn, [this] { Click_UnloadBtn(); });
}

template <class T>
void IIcon<T>::SetInfo(Elem info) {
    e = std::move(info);
    Refresh();
}

template <class T>
void IIcon<T>::SetEquipped(bool value) {
    equipped = value;
    Refresh();
}

template <class T>
void IIcon<T>::SetSelected(bool value) {
    selected = value;
    // Selection changes only scale and halo, without a `Refresh`, so the picture and its grey stay
    // as they are.
    Content->SetScale(selected ? SelectedScale : UnselectedScale);
    UIExt::SetActiveIfNotNull(SelectedEffect, selected);
}

template <class T>
void IIcon<T>::SetNeedLoadSign(bool value) {
    needLoadSign = value;
    RefreshSigns();
}

template <class T>
void IIcon<T>::SetNeedUnloadSign(bool value) {
    needUnloadSign = value;
    RefreshSigns();
}

template <class T>
void IIcon<T>::SetLvShow(bool show) {
    Lv->SetActive(show);
}

template <class T>
void IIcon<T>::Refresh() {
    // An empty slot hides the whole element part and skips `ShowElemInfo`, so the last element's
    // picture may remain in the hidden nodes.
    ElemContainer->SetActive(e != nullptr);
    UIExt::SetActiveIfNotNull(EquippedEffect, equipped);
    RefreshSigns();
    if (e) ShowElemInfo();
}

template <class T>
void IIcon<T>::RefreshSigns() {
    UIExt::SetActiveIfNotNull(LoadContainer, !e && needLoadSign);
    UIExt::SetActiveIfNotNull(UnloadContainer, !e && needUnloadSign);
}

template <class T>
void TCIcon<T>::SetGray(bool gray) {
    // `this->` is needed because the base class depends on `T`, and its members are not looked up
    // otherwise.
    for (Image* image : {HeroFrame, CardType, this->Img})
        if (image) image->Grey = gray;
}

template <class T>
void TCIcon<T>::SetBlackMask(bool show) {
    UIExt::SetActiveIfNotNull(BlackMask, show);
}

template <class T>
void TCIcon<T>::ShowElemInfo() {
    const ITrialElem* elem = this->GetInfo().get();
    // With `ITrialElem` the same icon can hold a hero now and equipment later, so both frames are
    // set on every draw.
    const auto* equip = dynamic_cast<const Equip*>(elem);
    const auto* hero = dynamic_cast<const HeroInfo*>(elem);
    UIExt::SetActiveIfNotNull(EquipFrame, equip != nullptr);
    UIExt::SetActiveIfNotNull(HeroFrame, hero != nullptr);
    if (equip) Show(*equip);
    if (hero) Show(*hero);
}

template <class T>
void TCIcon<T>::Show(const Equip& equip) {
    ClientRes::SetIcon(*this->Img, equip, *this);
    this->SetLvShow(equip.EquipType != EquipType::Trinket);
    if (this->LvTxt) this->LvTxt->SetNumber(equip.Lv);
    // Removes what an earlier hero may have left on this icon.
    UIExt::SetActiveIfNotNull(CardType, false);
    UIExt::SetActiveIfNotNull(DeadFrm, false);
}

template <class T>
void TCIcon<T>::Show(const HeroInfo& hero) {
    ClientRes::SetIconFromAtlas(*this->Img, hero, *this);
    // Hero levels count from zero: `Lv` 0 reads as 1. Equipment above shows its `Lv` unchanged.
    if (this->LvTxt) this->LvTxt->SetNumber(hero.Lv + 1);
    if (CardType) ResMgrEx::SetImg(UIExt::Show(*CardType), "UI/TeamInfo/HeroIcon" + hero.CurrentCardType(), *this);
    const bool dead = hero.HealthyState == HeroHealtyState::Dead;
    UIExt::SetActiveIfNotNull(DeadFrm, dead);
    // Runs on every redraw, and `SetEquipped` redraws too, so grey set from outside lasts only
    // until the next `Refresh`.
    SetGray(dead);
}

// The template bodies live here and the header declares these instances `extern`, so another `T`
// needs a line in both places.
template class IIcon<HeroInfo>;
template class IIcon<Equip>;
template class IIcon<ITrialElem>;
template class TCIcon<HeroInfo>;
template class TCIcon<Equip>;
template class TCIcon<ITrialElem>;

void HeroIcon::OnCreate() {
    TCIcon::OnCreate();
    AddLongClickOp(*LongClickBtn, OpDefine::LongClickSkillBtn,
                   [this] { CallIfSet(Action_LongClickHeroIcon, GetInfo()); });
}

void HeroIcon::SetLock(bool locked) {
    LockObj->SetActive(locked);
    SetLvShow(!locked);
    SetGray(locked);
    SetBlackMask(locked);
}

void HeroIcon::SetTick(bool ticked) {
    TickObj->SetActive(ticked);
}

void EquipIcon::SetEquipState(int state) {
    // -1, 0 and 2 take the dark tint and the rest the normal one. Of these, -1 also shows the lock
    // and 2 the highlight.
    Img->Color = state == Padlocked || state == Locked || state == Unlockable ? lockColor : normalColor;
    Img->Grey = false;
    LockObj->SetActive(state == Padlocked);
    HighlightFrame->SetActive(state == Unlockable);
}

bool EquipIcon::IsDefault() const {
    return defaultImg->IsActive();
}

void EquipIcon::SetDefault(bool value) {
    defaultImg->SetActive(value);
}

void EquipIcon::Click_LoadBtn() {
    // Both callbacks run if both are set, the plain one first.
    TCIcon::Click_LoadBtn();
    CallIfSet(Action_ClickLoadWithType, GetInfo(), EquipType);
}

void HeroTransIcon::SetHis(Change change) {
    his = std::move(change);
    Arrow->SetActive(his.second != nullptr);
    UIExt::SetActive(HeroIcon2, his.second != nullptr);
    HeroIcon1->SetInfo(his.first);
    // Without a second hero, `HeroIcon2` is hidden and keeps its earlier element.
    if (his.second) HeroIcon2->SetInfo(his.second);
}

} // namespace Quorin
