#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"

namespace Quorin {

class Button;
class DCBoss;
class DestinyCard;
class Image;
class Text;
struct DCTreasure;

/// A floor of a route.
class DestinyCardIcon : public Behaviour {
public:
    /// Points at the run's current card.
    Node* ArrowObj = nullptr;
    Image* AvatarImg = nullptr;
    Text* NameText = nullptr;
    Node* PassedObj = nullptr;
    Button* IconBtn = nullptr;
    /// The picture's tints, as RRGGBB.
    std::string PassedColor = "666666", NotPassedColor = "FFFFFF";
    std::shared_ptr<Quorin::DestinyCard> DestinyCard;

    void SetDestinyCard(std::shared_ptr<Quorin::DestinyCard> card);
    virtual void SetNameAndAvatar() = 0;
    virtual void Refresh();
    virtual void Click_IconBtn() = 0;
    void RefreshOnTranslate();

protected:
    void OnCreate() override;
    void ShowInfoPopup() const;
};

class NormalCardIcon final : public DestinyCardIcon {
public:
    void SetNameAndAvatar() override;
    void Click_IconBtn() override { ShowInfoPopup(); }
};

/// The last floor, whether a boss or a treasure waits there.
class BossCardIcon final : public DestinyCardIcon {
public:
    bool IsBoss() const { return DCBoss() != nullptr; }
    const Quorin::DCBoss* DCBoss() const;
    const Quorin::DCTreasure* DCTreasure() const;

    void SetNameAndAvatar() override;
    void Click_IconBtn() override;
};

} // namespace Quorin
