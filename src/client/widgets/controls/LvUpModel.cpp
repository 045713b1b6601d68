/*
 * Compares the player's amounts with the costs, index by index, and colours the numbers to match.
 * The setters store their values and run `Refresh`, which works out the whole display again.
 * `LvUpModel` also bans its button when a resource is short; `ResConsumeModel` just colours the
 * amounts.
 */
#include "client/widgets/controls/LvUpModel.h"

#include "client/shell/View.h"
#include "client/widgets/text/MarkedText.h"
#include "data/ClientConfig.h"

namespace Quorin {
namespace {

constexpr float Dimmed = 0.45f;

} // namespace

void LvUpModel::OnCreate() {
    AddClickOp(*UpGradeBtn, [this] { CallIfSet(OnClick); });
    // The key is kept, not the translated text, so the line can be translated again. While no key
    // has been set, this hides the line.
    Listen(ClientConfig::Instance().LanguageChanged, [this] { SetUpGrageText(upgradetext); });
}

void LvUpModel::SetCurValues(std::vector<int> amounts) {
    curValues = std::move(amounts);
    Refresh();
}

void LvUpModel::SetSellValues(std::vector<int> costs) {
    sellValus = std::move(costs);
    Refresh();
}

void LvUpModel::SetMaxLevel(bool atMax) {
    maxLevel = atMax;
    Refresh();
}

void LvUpModel::SetBtnTxt(const std::string& key) {
    if (!key.empty()) UpGradeTxt->SetPhrase(key);
}

void LvUpModel::SetUpGrageText(const std::string& key) {
    RewardObj->SetActive(!key.empty());
    if (key.empty()) return;
    upgradetext = key;
    RewardText->SetText(ClientConfig::Translation(key));
}

void LvUpModel::BanUpGrade(bool banned) {
    UpGradeBtn->SetInteractable(!banned);
    UpGradeTxt->Color.a = banned ? Dimmed : 1;
}

void LvUpModel::ShowBanUpGrade(bool show) {
    UIExt::SetActive(UpGradeBtn, show);
}

void LvUpModel::Refresh() {
    ConsumeObj->SetActive(!maxLevel);
    SetBtnTxt(maxLevel ? "已满级" : "升级");
    LvUpImg->Color = Color::White.WithAlpha(maxLevel ? Dimmed : 1);
    // At the highest level there is no next price, so the costs are neither compared nor written.
    if (maxLevel) return;

    bool lacksAny = false;
    for (std::size_t i = 0; i < CostTexts.size(); ++i) {
        // An amount equal to its cost is enough. With amounts 500, 20, 3 and costs 400, 25, 3,
        // just the second lacks, and that alone bans the button. `at` throws if either list has
        // fewer than three entries, which also keeps the plain index below in range.
        const bool lacks = curValues.at(i) < sellValus.at(i);
        CostTexts[i]->SetNumber(sellValus[i]);
        CostTexts[i]->Color = SignTexts[i]->Color = lacks ? LackColor : NormalColor;
        lacksAny = lacksAny || lacks;
    }
    BanUpGrade(lacksAny);
}

void ResConsumeModel::SetCurValues(std::vector<int> amounts) {
    curValues = std::move(amounts);
    Refresh();
}

void ResConsumeModel::SetSellValues(std::vector<int> costs) {
    sellValus = std::move(costs);
    Refresh();
}

void ResConsumeModel::Refresh() {
    // Costs may arrive before the amounts; until then nothing is drawn. An empty list is not the
    // same as no list: it gets past this check and `at` throws.
    if (!curValues) return;
    for (std::size_t i = 0; i < AmountTexts.size(); ++i) {
        AmountTexts[i]->SetNumber(curValues->at(i));
        AmountTexts[i]->Color = curValues->at(i) < sellValus.at(i) ? LackColor : NormalColor;
    }
}

} // namespace Quorin
