#pragma once

#include <array>

#include "client/widgets/Widget.h"
#include "engine/render/Color.h"

// Amounts and costs here list medal, cipee and hiralion.
namespace Quorin {

/// The price of the next step at the home base, above the button that takes it.
class LvUpModel final : public Behaviour {
public:
    Image* LvUpImg = nullptr;
    Button* UpGradeBtn = nullptr;
    Text* UpGradeTxt = nullptr;
    /// Each cost, and the multiplication sign before it.
    std::array<Text*, 3> CostTexts{}, SignTexts{};
    Color LackColor, NormalColor;
    Node *ConsumeObj = nullptr, *RewardObj = nullptr;
    UISuperRichText* RewardText = nullptr;
    Action OnClick;

    // Each of these three resets the button's label, so set another one last.
    void SetCurValues(std::vector<int> amounts);
    void SetSellValues(std::vector<int> costs);
    void SetMaxLevel(bool atMax);

    /// An empty key changes nothing.
    void SetBtnTxt(const std::string& key);
    /// What the step brings. An empty key hides the line.
    void SetUpGrageText(const std::string& key);
    void BanUpGrade(bool banned);
    /// Shows or hides the button.
    void ShowBanUpGrade(bool show);

private:
    void OnCreate() override;
    void Refresh();

    std::vector<int> curValues{0, 0, 0};
    std::vector<int> sellValus{0, 0, 0};
    bool maxLevel = false;
    std::string upgradetext;
};

/// The player's amounts, each coloured by whether it covers its cost.
class ResConsumeModel final : public Behaviour {
public:
    std::array<Text*, 3> AmountTexts{};
    Color LackColor, NormalColor;

    void SetCurValues(std::vector<int> amounts);
    void SetSellValues(std::vector<int> costs);

private:
    void Refresh();

    std::optional<std::vector<int>> curValues;
    std::vector<int> sellValus{0, 0, 0};
};

/// 480 wide, without a panel.
Node& LvUpModelLayout(LvUpModel& view);
Node& ResConsumeModelLayout(ResConsumeModel& view);

} // namespace Quorin
