#pragma once

#include "client/widgets/tips/PointerToFloatingWindow.h"
#include "engine/ui/Image.h"

// Card types ("ATK", "EN", "ES", "PT") as they are shown outside the hand.
namespace Quorin {

/// A card type that a hero can bring. A locked one says when it unlocks.
class BattleCardIcon final : public PointerToFloatingWindow {
public:
    Image *ActivatedImg = nullptr, *UnactivedImg = nullptr, *LockedImg = nullptr;
    std::string CardType;
    Action OnClick;

    void SetInfo(const std::string& type, bool isLocked, bool activated);
    bool IsLocked() const { return locked; }
    void SetLocked(bool value);
    bool IsActivated() const;
    void SetActivated(bool value);
    void Click() { CallIfSet(OnClick); }

    std::string FloatingTip() const override;
    bool ShowCondition() const override { return locked; }

private:
    bool locked = false;
};

/// The emblem of a card type.
class BattleCardImage final : public Image {
public:
    const std::string& GetCardType() const { return cardType; }
    /// Empty for none.
    void SetCardType(std::string type);

private:
    std::string cardType;
};

/// The pattern of a pattern skill.
class BattleCardList final : public Behaviour {
public:
    void SetCards(const std::vector<std::string>& cards);
};

/// 84 by 112.
Node& BattleCardIconLayout(BattleCardIcon& view);
Node& BattleCardListLayout(BattleCardList& view);

} // namespace Quorin
