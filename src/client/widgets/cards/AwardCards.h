#pragma once

#include "client/widgets/Widget.h"
#include "progression/officers/AwardCard.h"

// The cards of officers.
namespace Quorin {

class ChooseBtns;

using OptionalAwardCard = std::optional<AwardCard>;

/// An officer's picture and name, or a blank card.
class UIAwardCard final : public Behaviour {
public:
    Image* CardImg = nullptr;
    Text* Name = nullptr;
    Button *CardBtn = nullptr, *LockedCardBtn = nullptr;
    Node *DefaultObj = nullptr, *SelectedObj = nullptr, *CardContent = nullptr, *BlankCard = nullptr,
         *LockObj = nullptr;
    std::function<void(OptionalAwardCard)> Action_ClickCard;
    std::function<void(OptionalAwardCard)> Action_ClickLockedCard;

    const OptionalAwardCard& GetAwardCard() const { return awardCard; }
    void SetAwardCard(OptionalAwardCard card);
    void Refresh();
    /// Greys all but the mark of selection.
    void SetLock(bool locked);
    void SetAsDefault(bool isDefault);
    void SetSelected(bool selected);

private:
    void OnCreate() override;

    OptionalAwardCard awardCard;
};

/// Writes an officer's name, function and story. `title` may be null.
void WriteOfficer(const std::string& id, Text* title, Text& func, Text& desc);

namespace Client {

/// An officer's card beside its texts, locked until the player has recruited the officer.
class AwardCardInfo final : public UIContent {
public:
    Quorin::UIAwardCard* UIAwardCard = nullptr;
    /// Optional.
    Text* Title = nullptr;
    Text *Func = nullptr, *Desc = nullptr;

    const OptionalAwardCard& GetAwardCard() const { return awardCard; }
    void SetAwardCard(AwardCard card);
    void Refresh();

private:
    void OnCreate() override;

    OptionalAwardCard awardCard;
};

} // namespace Client

/// What taking an officer brought.
class UIAwardCardResult final : public Behaviour {
public:
    OptionalAwardCard AwardCard;

    const AwardCardResult& GetResult() const { return result; }
    /// Also shows the view.
    void SetResult(AwardCardResult value);

private:
    AwardCardResult result;
};

/// Offers an officer.
class UIAwardCardDetail final : public Behaviour {
public:
    Quorin::UIAwardCard* UIAwardCard = nullptr;
    Text *Title = nullptr, *Func = nullptr, *Desc = nullptr;
    Quorin::ChooseBtns* ChooseBtns = nullptr;
    UIAwardCardResult* ResultView = nullptr;
    std::function<void(OptionalAwardCard)> OnSelecrAwardCard;
    Action OnReturnFromDetail;

    const OptionalAwardCard& GetAwardCard() const { return UIAwardCard->GetAwardCard(); }
    void SetAwardCard(const AwardCard& card);

private:
    void OnCreate() override;
};

Node& UIAwardCardLayout(UIAwardCard& view);
/// 800 by 360, without a panel.
Node& AwardCardInfoLayout(Client::AwardCardInfo& view);
Node& UIAwardCardDetailLayout(UIAwardCardDetail& view);

} // namespace Quorin
