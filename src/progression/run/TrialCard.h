#pragma once

#include <memory>
#include <string>

#include "data/ITrialElem.h"
#include "framework/bytes/SerializableData.h"

namespace Quorin {

class PlayerInfo;

/// A hero or a piece of equipment offered as a reward. No rule makes such an offer at present.
class TrialCard : public SerializableData {
public:
    /// The type is "Hero" or the name of an `EquipType`; any other throws.
    static std::shared_ptr<TrialCard> CreateTrialCard(const std::string& type, std::string id = {}, int lv = 0);
    static std::shared_ptr<TrialCard> CreateTrialCard(const ITrialElem& element);

    std::string Type;
    std::string ID;
    int Lv = 0;

    /// Made on first use.
    const std::shared_ptr<ITrialElem>& ITrialCardElem();
    virtual void OnSelected(PlayerInfo& pi);

protected:
    void Sync() override;
    virtual void SetITrialCardElem() = 0;

    std::shared_ptr<ITrialElem> iTrialCardElem;
};

class TCHero final : public TrialCard {
protected:
    void SetITrialCardElem() override;
};

class TCEquip final : public TrialCard {
protected:
    void SetITrialCardElem() override;
};

} // namespace Quorin
