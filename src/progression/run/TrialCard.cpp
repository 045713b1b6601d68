/*
 * Makes reward cards from a type name, id and level, or from an existing hero or piece of
 * equipment, and turns a card back into a run element when it is chosen. A card stores and syncs
 * three plain values only; the type decides which subclass is made, and the subclass builds the
 * element from those values on demand. Choosing the card hands that element to the run.
 */
#include "progression/run/TrialCard.h"

#include "battle/records/EquipFactory.h"
#include "progression/run/PlayerInfo.h"

namespace Quorin {

std::shared_ptr<TrialCard> TrialCard::CreateTrialCard(const std::string& type, std::string id, int lv) {
    std::shared_ptr<TrialCard> card;
    if (type == "Hero") {
        card = std::make_shared<TCHero>();
    } else if (FindEnum<EquipType>(type).value_or(EquipType::nil) != EquipType::nil) {
        card = std::make_shared<TCEquip>();
    } else {
        throw std::invalid_argument("unexpected type : " + type);
    }
    card->Type = type;
    card->ID = std::move(id);
    card->Lv = lv;
    return card;
}

std::shared_ptr<TrialCard> TrialCard::CreateTrialCard(const ITrialElem& element) {
    if (const auto* hero = dynamic_cast<const HeroInfo*>(&element)) return CreateTrialCard("Hero", hero->ID, hero->Lv);
    if (const auto* equip = dynamic_cast<const Equip*>(&element)) {
        return CreateTrialCard(EnumName(equip->EquipType), equip->ID, equip->Lv);
    }
    // Currency is also an element but has no card, so it is refused here under a readable name
    // instead of the compiler's type name.
    const std::string name = dynamic_cast<const Currency*>(&element) ? "Currency" : typeid(element).name();
    throw std::invalid_argument("unexpected object " + name);
}

const std::shared_ptr<ITrialElem>& TrialCard::ITrialCardElem() {
    // The element is built from ID and Lv as they stand at the first call, so changing those
    // fields afterwards does not alter it.
    if (!iTrialCardElem) SetITrialCardElem();
    return iTrialCardElem;
}

void TrialCard::OnSelected(PlayerInfo& pi) {
    pi.AddTrialElem(ITrialCardElem());
}

void TrialCard::Sync() {
    BeginSync();
    SyncString(Type);
    SyncString(ID);
    SyncInt(Lv);
    EndSync();
}

void TCHero::SetITrialCardElem() {
    iTrialCardElem = std::make_shared<HeroInfo>(ID, Lv);
}

void TCEquip::SetITrialCardElem() {
    iTrialCardElem = EquipFactory::Instance().CreateEquip(ID);
}

} // namespace Quorin
