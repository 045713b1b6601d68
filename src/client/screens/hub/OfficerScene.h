#pragma once

#include "client/widgets/cards/AwardCards.h"
#include "framework/OrderedMap.h"

namespace Quorin {

class GalleryManagerCard;
class GeneralFrame;
class LvUpModel;

/// The officers' lodge: every officer of the table, recruited for resources, and the one who goes on every trial.
class OfficerScene final : public UIContent {
public:
    Quorin::LvUpModel* LvUpModel = nullptr;
    /// Shows that the officer shown is the default.
    Node* DefualtOfficerMarksObj = nullptr;
    /// The default switch, for recruited officers, and its tick.
    Node *DefualOfficerObj = nullptr, *DefaultTick = nullptr;
    Button* DefaultSwitch = nullptr;
    GeneralFrame* Frame = nullptr;
    Node* CardList = nullptr;
    Client::AwardCardInfo* AwardCardInfo = nullptr;

    /// In the order of the officer table.
    OrderedMap<std::string, GalleryManagerCard*> Cards;
    OptionalAwardCard CurAwardCard;

    std::function<void(const Quorin::AwardCard&)> OnSelectAwardCard;
    /// Runs once the view has closed, and is then forgotten.
    Action Action_Exit;
    /// Forgotten whenever the view is hidden.
    Action OnSetDefaultManagerCard;

    std::string ToModuleName() const override { return "Player"; }

    void EnterScene();
    void Init();
    void Refresh();
    void ShowCardInfo();
    void SelectCard(const Quorin::AwardCard& card);
    void ExitScene();
    /// Makes the officer shown the default, or clears the default if it already is.
    void OnClickDefaultOfficer();
    /// None clears it.
    void SetDefault(const std::optional<std::string>& officerID);
    void UnLockOfficer();

private:
    void OnCreate() override;
    void OnDisable() override { OnSetDefaultManagerCard = {}; }

    bool init = false;
};

Node& OfficerSceneLayout(OfficerScene& view);

} // namespace Quorin
