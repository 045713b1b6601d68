/*
 * Checks the texts and tables of the client for both languages: which file answers, what stands in
 * for a missing text and which variant is chosen. The lookups are static and answer from the
 * ClientConfig that is alive, so a test first creates one, plants rows in its public tables and
 * then asks. Overrides in an AssetStore replace single files by path, and an override without a
 * value makes the file absent.
 */
#include "data/ClientConfig.h"
#include "data/GameData.h"
#include "data/HeroInfo.h"
#include "support/common/FailureOf.h"

namespace Quorin {
namespace {

using testing::HasSubstr;

TEST(ClientConfig, FallsBackToChineseByFileNotByKey) {
    AssetStore assets;
    assets.Override("ClientConfig/cn/translation", R"({"Yes": "是", "No": "否"})");
    // The English file exists but lacks "No", so the key itself comes back and not the Chinese
    // word. The English terms are absent as a file, so the Chinese ones answer for them.
    assets.Override("ClientConfig/en/translation", R"({"Yes": "Aye"})");
    assets.Override("ClientConfig/cn/terms", R"({"甲": "乙"})");
    assets.Override("ClientConfig/en/terms", std::nullopt);
    ClientConfig config(assets);
    EXPECT_TRUE(ClientConfig::IsCN());

    config.SetCurrentLanguage(ClientConfig::English);
    EXPECT_FALSE(ClientConfig::IsCN());
    EXPECT_EQ(ClientConfig::Translation("Yes"), "Aye");
    EXPECT_EQ(ClientConfig::Translation("No"), "No");
    EXPECT_EQ(ClientConfig::TermDesc("甲"), "乙");

    // Declared before the subscriptions, so it outlives the listener that writes to it.
    std::string seen;
    Subscriptions subscriptions;
    // The listener reads a text during the event, which shows that the new tables are in place
    // before LanguageChanged is raised.
    subscriptions.Listen(config.LanguageChanged, [&] { seen = ClientConfig::Translation("Yes"); });
    config.SetCurrentLanguage(ClientConfig::Chinese);
    EXPECT_EQ(seen, "是");
}

TEST(ClientConfig, TaskTextsHaveNoFallback) {
    AssetStore assets;
    // Unlike the terms above, this absent file stops Init, and the message gives its path.
    assets.Override("ClientConfig/en/taskInfos", std::nullopt);
    EXPECT_THAT(FailureOf([&] { ClientConfig(assets).Init("en"); }), HasSubstr("ClientConfig/en/taskInfos"));
}

TEST(ClientConfig, ATaskWithoutItsRewardIsRefusedByRowAndField) {
    AssetStore assets;
    // A row cut short, as a careless edit leaves it; a building or hero reward needs no amount.
    assets.Override("Config/task", "TaskID*TaskType*Reward*TaskRewardType\n1*1*Inn*2\n2*1\n");
    EXPECT_THAT(FailureOf([&] { ClientConfig(assets).Init("en"); }),
                HasSubstr("table Config/task, row 2, field Reward"));
    assets.Override("Config/task", "TaskID*TaskType*Reward*TaskRewardType\n1*1*Inn*2\n");
    EXPECT_EQ(FailureOf([&] { ClientConfig(assets).Init("en"); }), "(nothing was thrown)");
}

TEST(ClientConfig, ALanguageChangeReplacesEveryTable) {
    ClientConfig config;
    // Switches away first, so that the later change to Chinese is a real one. The rows planted in
    // between must all vanish: a table that was merged instead of replaced would keep its own.
    config.SetCurrentLanguage(ClientConfig::English);
    config.terms.Set("planted", "");
    config.guideData.Set(-1, {});
    config.battleGuideData.Set(-1, {});
    config.gameTipDatas.Set("planted", {});
    config.DicTaskData.Set(-1, {});
    config.DicStageTaskData.Set(-1, {});
    config.GalleryModelInfoDic.Set("planted", {});
    config.TaskDescInfosDic.Set(-1, {});
    config.DicTaskDialogueDatas.Set(-1, {});

    config.SetCurrentLanguage(ClientConfig::Chinese);
    EXPECT_FALSE(config.terms.Contains("planted"));
    EXPECT_FALSE(config.guideData.Contains(-1) || config.battleGuideData.Contains(-1));
    EXPECT_FALSE(config.gameTipDatas.Contains("planted") || config.GalleryModelInfoDic.Contains("planted"));
    EXPECT_FALSE(config.DicTaskData.Contains(-1) || config.DicStageTaskData.Contains(-1));
    EXPECT_FALSE(config.TaskDescInfosDic.Contains(-1) || config.DicTaskDialogueDatas.Contains(-1));

    config.GalleryModelInfoDic.Set("", {});
    EXPECT_EQ(ClientConfig::GetGalleryModelInfo(""), nullptr);
    EXPECT_EQ(ClientConfig::GetGameTipData("planted"), nullptr);
}

// Holds the live configuration that the static lookups read; a new one for each test, so planted
// rows do not leak.
class Texts : public testing::Test {
protected:
    ClientConfig config;
};

TEST_F(Texts, AMissingOneGivesAPlaceholder) {
    const HeroInfo hero("X");
    // Only the main part is described, so the name of the part "Tail" falls back to its id.
    config.bossDesc.Set("Boss", {.Main = MapObjDesc{"The Boss"}});
    config.buffDesc.Set("X", {{"Name", "Named"}});

    EXPECT_EQ(ClientConfig::Desc(hero), "X");
    EXPECT_EQ(ClientConfig::BossPartName("Boss", "Tail"), "Tail");
    EXPECT_EQ(ClientConfig::ItemDesc("X"), "XDesc");
    EXPECT_EQ(ClientConfig::BuffName("X"), "Named");
    EXPECT_EQ(ClientConfig::BuffDesc("X"), "X Desc");
    EXPECT_EQ(ClientConfig::SkillName("X"), "XName");
    EXPECT_EQ(ClientConfig::SkillDesc("X", {1}), "description of X");
    EXPECT_EQ(ClientConfig::RuneDesc(hero, 2), "XRune2Desc");
    // A placeholder stands in for a missing row only. Once the hero has a row, one with a single
    // entry, asking for rune 1 throws.
    config.runeDesc.Set("X", {{"First"}});
    EXPECT_ANY_THROW(ClientConfig::RuneName(hero, 1));
}

TEST_F(Texts, ASkillShowsTheVariantThatFitsTheRunesBest) {
    config.skillDesc.Set("S",
                         {.Desc = "plain", .Desc0 = "0", .Desc01 = "01", .Desc1 = "1", .Desc13 = "13", .Desc3 = "3"});
    // Runes without a variant are passed over: {1, 2} gives "1". Where several fit, {0, 3} takes
    // "3" rather than "0", and {0, 1, 3} takes "13" rather than "01".
    const std::pair<std::vector<int>, std::string> cases[] = {{{}, "plain"}, {{2}, "plain"},    {{1, 2}, "1"},
                                                              {{0, 3}, "3"}, {{0, 1, 3}, "13"}, {{0, 1, 2, 3}, "13"}};
    for (const auto& [slots, text] : cases) EXPECT_EQ(ClientConfig::SkillDesc("S", slots), text);

    // A row without a text gives no description at all, while a skill without a row got a
    // placeholder above. The name is then taken from the table of NPC skills.
    config.skillDesc.Set("Nameless", {});
    config.npcSkillDesc.Set("Nameless", {{"Name", "Bite"}});
    EXPECT_EQ(ClientConfig::SkillDesc("Nameless", {0}), std::nullopt);
    EXPECT_EQ(ClientConfig::SkillName("Nameless"), "Bite");
}

TEST_F(Texts, TheGlossaryAnswersInTableOrder) {
    // Both terms occur in the question. Stun wins because it stands first in the table, although
    // Burn comes first in the text.
    config.terms = {{"Stun", "stunned"}, {"Burn", "burning"}};
    EXPECT_EQ(ClientConfig::TermDesc("Burn and Stun"), "stunned");
}

TEST_F(Texts, EnchantmentValuesLoseTheirSign) {
    // Not passed on, but it has to be alive: the lookups find the ranges through the current
    // GameData.
    GameData data;
    data.EnchantAttrs.Set("E", {.p0min = -10, .p0max = -4});
    config.enchantAttrsDesc.Set("E", "{p0}% less");
    config.translationTable.Set("ReforgeSuccessTip", "{0} to {1}");

    EXPECT_EQ(ClientConfig::EnchantDesc("E", -7), "7% less");
    // Without signs the bounds change places: -10 to -4 becomes 4 to 10, the smaller number first.
    EXPECT_EQ(ClientConfig::EnchantDescWithReforge("E"), "4～10% less");
    EXPECT_EQ(ClientConfig::ReforgeTip("E"), "4 to 10");
}

TEST_F(Texts, AStatueShowsItsNextLevelUntilTheLast) {
    config.idolDesc.Set("ATK", {{"Desc", "+{0}"}, {"UpgradeDesc", "{0} > {1}"}});
    const auto value = [](int level) { return level * 10; };

    // {0} is the value at level 1, 10, and {1} that at level 2, 20. With both numbers at 2 there
    // is no next level, and the plain description is used.
    EXPECT_EQ(ClientConfig::GetIdolUpgradeDesc({"ATK", 1, 2, value}), "Lv.1→Lv.2\n10 > 20");
    EXPECT_EQ(ClientConfig::GetIdolUpgradeDesc({"ATK", 2, 2, value}), "已满级\n+20");
}

TEST_F(Texts, AManualPositionIsCompletedFromAnyPart) {
    config.manualCfg = {{"Battle", {{"Move", {"m1", "m2"}}, {"Cards", {"c1"}}}}, {"Run", {{"Routes", {"r1", "r2"}}}}};
    // Takes the position by value, so that a temporary can be passed and still be completed
    // through a reference.
    const auto completed = [](void (*complete)(ManualData&), ManualData position) {
        complete(position);
        return position.L1Title + "/" + position.L2Title + "/" + position.Page;
    };

    EXPECT_EQ(ClientConfig::DefaultManualData().Page, "m1");
    EXPECT_EQ(completed(ClientConfig::GetManualDataByL1Title, {.L1Title = "Run"}), "Run/Routes/r1");
    EXPECT_EQ(completed(ClientConfig::GetManualDataByL2Title, {.L2Title = "Cards"}), "Battle/Cards/c1");
    EXPECT_EQ(completed(ClientConfig::GetManualDataByPage, {.Page = "r2"}), "Run/Routes/r2");
    EXPECT_EQ(FailureOf([&] { completed(ClientConfig::GetManualDataByPage, {.Page = "x"}); }), "do not find page x");
    // "Move" exists, but under "Battle"; the search stays within the given first title.
    EXPECT_EQ(FailureOf([] { ClientConfig::GetPages({"Run", "Move"}); }), "do not find l2title Move");
}

} // namespace
} // namespace Quorin
