#pragma once

#include <optional>
#include <vector>

#include "client/widgets/Widget.h"
#include "client/widgets/run/IdolIcons.h"
#include "data/Table.h"

namespace Quorin {

class GeneralFrame;
class LvUpModel;

/// The statues, whose levels strengthen one kind of battle card, the party's runes or its healing in every run.
class StatueScene final : public UIContent {
public:
    Text *StatueNameTxt = nullptr, *StatueLevelTxt = nullptr, *StatueInfoTxt = nullptr;
    /// Holds the manual's button.
    Node* StatueinfoObj = nullptr;
    Node* BattleCardObj = nullptr;
    /// In the card's place for the statue of wisdom.
    Node* RuneObj = nullptr;
    Image* BattleCardImg = nullptr;
    /// On the card's foot.
    Text* BattleCardNameTxt = nullptr;
    /// What the next level brings.
    Node* StatueNextInfoObj = nullptr;
    /// One for each statue, in the profile's order.
    std::vector<IdolIconInShaman*> IdolIcons;
    Text *NextLvTxt = nullptr, *NextLvInfoTxt = nullptr;
    Button* InfoBtn = nullptr;
    Quorin::LvUpModel* LvUpModel = nullptr;
    /// In the upgrade box's place at the top level.
    Node* MaxLevelObj = nullptr;
    Quorin::GeneralFrame* GeneralFrame = nullptr;

    std::optional<IdolInfo> CurrentIdol;
    /// Runs as the screen is left.
    Action Action_OnExit;

    std::string ToModuleName() const override { return "Player"; }

    void EnterScene();
    const Table<int>& GetIdolInfos() const { return idolInfos; }
    /// Gives each icon its statue, in order.
    void SetIdolInfos(Table<int> infos);
    void OnSelected(const IdolInfo& idol);
    /// Nothing while hidden.
    void Refresh();
    void ClickUpgradeBtn();
    void ReqUpgradeIdol();
    /// None for a statue that strengthens no kind of card.
    static std::optional<std::string> GetStatuesBattleCardName(const std::string& idolID);
    void OnClickEquipInfo();
    void ExitScene();

private:
    void OnCreate() override;
    void Init();

    Table<int> idolInfos;
    bool init = false;
};

Node& StatueSceneLayout(StatueScene& view);

} // namespace Quorin
