/*
 * Declares the campsite view and the buttons that switch its pages. A button knows its page and
 * reports it through a callback, and the view keeps the current page, hero and equipment, from
 * which a refresh derives what is shown. The layout function fills the widget pointers, which
 * OnCreate uses without a null check, so they must be bound before it runs.
 */
#pragma once

#include <map>
#include <vector>

#include "client/shell/views/UIContent.h"
#include "client/widgets/Widget.h"

namespace Quorin {

class EquipIcon;
class EquipInfo;
class GeneralFrame;
class HeroDetails;
class HeroIcon;
class PartyFigures;
class UITrialEffect;
class UITrialRoute;

// The values index the label names in HallPageBtn::Refresh, so the order here and there must
// match.
enum class HallInfoType { HallRoute, HallHero, HallEquip, HallEffect };

class HallPageBtn final : public Behaviour {
public:
    Button* Btn = nullptr;
    Node *SelectedObj = nullptr, *UnselectedObj = nullptr;
    Text *SelectedText = nullptr, *UnselectedText = nullptr;
    // The member has the same name as its type, so inside the class the type has to be written
    // with its namespace.
    Quorin::HallInfoType HallInfoType = Quorin::HallInfoType::HallRoute;
    // Set by the hall's OnCreate. While it is empty, a click does nothing.
    std::function<void(Quorin::HallInfoType)> Action_OnClick;

    void Refresh();
    void SetSelected(bool selected);
    void SetValid(bool valid);

private:
    void OnCreate() override;
    void OnStart() override { Refresh(); }
};

/// The campsite between two destiny cards.
class UIHall final : public UIContent {
public:
    std::vector<HallPageBtn*> HallPageBtns;
    Quorin::UITrialRoute* UITrialRoute = nullptr;
    Quorin::HeroDetails* HeroDetails = nullptr;
    Quorin::EquipInfo* EquipInfo = nullptr;
    Quorin::UITrialEffect* UITrialEffect = nullptr;
    // Holds the main panel of each page. The icon lists, the floor plate and the party are not in
    // it and are switched separately.
    std::map<HallInfoType, Node*> InfoDic;
    Node *HeroIconList = nullptr, *HeroIconContainer = nullptr, *EquipIconList = nullptr, *EquipIconContainer = nullptr,
         *FloorObj = nullptr;
    Text* FloorText = nullptr;
    PartyFigures* Party = nullptr;
    /// What the run will bring home.
    Node* RaiseResPopup = nullptr;
    Button *ShowRaiseResBtn = nullptr, *CloseRaiseResBtn = nullptr;
    Text *MedalText = nullptr, *CipeeText = nullptr, *HiralionText = nullptr;
    /// Giving up, and its confirmation.
    Node* PopYexnoObj = nullptr;
    Button *GiveUpGameBtn = nullptr, *YesBtn = nullptr, *NoBtn = nullptr;
    GeneralFrame* Frame = nullptr;

    HallInfoType CurHallInfoType = HallInfoType::HallRoute;
    // Both icon lists are replaced whenever the hall is entered, so pointers taken from them
    // should not be kept beyond that.
    std::vector<HeroIcon*> HeroIcons;
    std::vector<EquipIcon*> EquipIcons;
    // The first hero of the run on entering, then the one last clicked.
    HeroInfoPtr CurHero;
    /// Null when the run has no equipment.
    EquipPtr CurEquip;

    /// Opens the view and enters it.
    static void Open();

    std::string ToModuleName() const override { return "TeamHero"; }
    void EnterHall();
    void Refresh();

    void OnClickPageBtn(HallInfoType page);
    void OnClickHeroIcon(HeroInfoPtr hero);
    void OnClickEquipIcon(EquipPtr equip);
    void OnSelRune(int slot);
    void ClickRune(const HeroInfoPtr& hero, int slot);
    void SelBattleCard(int cardIndex);

    void EnterByDestinyCard();
    static void ShowInvalid();
    void OpenPopView();
    void MakeSelect(bool yes);
    void GiveUpGame();

private:
    void OnCreate() override;
    void RebuildIcons();
    void RefreshInfoContent();
    bool HasEffectPage() const;
    /// Says so if the run's heroes cannot be changed.
    bool RefusesChanges() const;
};

Node& UIHallLayout(UIHall& view);

} // namespace Quorin
