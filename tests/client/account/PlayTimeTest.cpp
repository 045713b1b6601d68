/*
 * Checks the play-time limits for minors, from the calendar up to the notice on screen. The first
 * tests call plain functions with fixed dates and identity numbers. The later ones use a fixture
 * over the scripted server: an entry in Answers is set, LogIn or a click sends the request, Push
 * delivers a warning, and Notice reads what the player would see. The tip popup is shared by all
 * steps of a test, so an old tip has to be taken before the next one is awaited.
 */
#include "client/account/AccountHelper.h"
#include "client/account/AccountManager.h"
#include "client/account/ScriptedServer.h"
#include "client/account/playtime/AntiAddictionTip.h"
#include "client/account/playtime/AntiGameTimeHelper.h"
#include "client/account/views/IdCard.h"
#include "client/account/views/NameCertificateView.h"
#include "data/ClientConfig.h"
#include "engine/ui/InputField.h"
#include "framework/EventManager.h"
#include "framework/EventTypeDefine.h"
#include "framework/Files.h"
#include "framework/account/AccountProtocol.h"
#include "framework/bytes/RingBuffer.h"

namespace Quorin {
namespace {

using namespace std::chrono;
using namespace AntiGameTimeHelper;
using testing::HasSubstr;

/// The example of the standard.
constexpr char ValidID[] = "11010519491231002x";

TEST(CalendarTest, HolidaysDoubleTheAllowanceOfCertifiedPlayers) {
    // Minutes allowed on each date when the first argument of TodayValidTime is false: 90 on an
    // ordinary day, 180 on a holiday.
    const std::vector<std::pair<year_month_day, int>> minutes{
        {2023y / 10 / 3, 180},
        {2023y / 10 / 4, 90},
        {2025y / 1 / 1, 180},
        {2025y / 5 / 1, 180},
        // Qingming, Mid-Autumn (also of 1995, and the same day of its leap eighth month), and the fifth day of a
        // fifth month and of its leap month.
        {2024y / 4 / 4, 180},
        {2024y / 4 / 5, 90},
        {2024y / 9 / 17, 180},
        {1995y / 9 / 9, 180},
        {1995y / 10 / 9, 90},
        {2028y / 5 / 28, 180},
        {2028y / 6 / 27, 90},
        // New Years that a new moon at midnight makes hard to place.
        {2027y / 2 / 6, 180},
        {2027y / 2 / 8, 180},
        {2027y / 2 / 9, 90},
        {2030y / 2 / 2, 90},
        {2030y / 2 / 5, 180}};
    for (const auto& [date, allowed] : minutes) {
        SCOPED_TRACE(fmt::format("{}-{}-{}", int(date.year()), unsigned(date.month()), unsigned(date.day())));
        // The result is in milliseconds, so 180 minutes are 10'800'000. Asking at 23:00 here and
        // at midnight below covers both ends of the day.
        EXPECT_EQ(TodayValidTime(false, local_days(date) + 23h), allowed * 60'000);
        // With true the allowance is one hour on every date of the table, holiday or not.
        EXPECT_EQ(TodayValidTime(true, local_days(date)), 3'600'000);
    }
    // The last value marks a leap month. It tells this day from 1995-9-9, the fifteenth of the
    // ordinary eighth month, which is why that one gets 180 minutes and this one 90.
    EXPECT_EQ(SolarToChineseLunisolarDate(local_days(1995y / 10 / 9)), (LunisolarDate{8, 15, true}));
    constexpr std::int64_t newYear2020 = 637'134'336'000'000'000;
    EXPECT_TRUE(CheckIfTodayIsHoliday(newYear2020));
    EXPECT_FALSE(CheckIfTodayIsHoliday(newYear2020 - 10));
}

TEST(CalendarTest, TheNightBanAndAgesTurnOnTheHourAndTheDay) {
    const local_days day(2026y / 5 / 20);
    // The ban takes in 22:00 itself and ends at 8:00 sharp: 7:59 is banned, 8:00 and 21:59 are
    // free.
    for (const auto& [time, banned] : {std::pair{8h - 1min, true}, {8h, false}, {22h - 1min, false}, {22h, true}})
        EXPECT_EQ(LimitTimeSpan(day + time), banned) << time.count();

    // The age is 15 up to the last second before the birthday and 16 from its midnight on. The
    // month may be written with or without a leading zero.
    EXPECT_EQ(UserInfo::AgeOn("2010-5-20", day - 1s), 15);
    EXPECT_EQ(UserInfo::AgeOn("2010-05-20", day), 16);
    // A missing or surplus part, letters, a birth after the given day and a year too large for a
    // 32-bit integer all give age 0.
    for (const char* nonsense : {"2010-5", "2010-5-20-", "a-b-c", "2999-1-1", "99999999999-1-1"})
        EXPECT_EQ(UserInfo::AgeOn(nonsense, day), 0) << nonsense;
}

TEST(AccountRecordTest, OnlyUncertifiedAccountsOfSomeStoresNeedCertification) {
    const std::vector<std::pair<Platform, bool>> needs{
        {Platform::PC, true},      {Platform::Steam, true},    {Platform::Android, true},  {Platform::TapTap, true},
        {Platform::Google, false}, {Platform::BiliBili, true}, {Platform::IphoneCN, true}, {Platform::IphoneEn, false},
        {Platform::HYKB, false},   {Platform::Mi, false}};
    for (const auto& [platform, needed] : needs) {
        UserInfo user;
        user.GamePlatform = static_cast<int>(platform);
        EXPECT_EQ(user.NeedNameCertificated(), needed) << user.GamePlatform;
        user.NameCertificated = true;
        EXPECT_FALSE(user.NeedNameCertificated()) << user.GamePlatform;
    }
    // An empty record has age -1, which keeps it apart from the 0 that AgeOn gives for an
    // unreadable birthday.
    EXPECT_EQ(UserInfo().Age(ManualClock()), -1);
}

TEST(IdCardTest, ChecksProvinceDateAndCheckCharacter) {
    // The check character may be x or X. The 15-digit form has no check character and a two-digit
    // year, and 29 February of year 00 is accepted in it.
    for (const char* id : {ValidID, "11010519491231002X", "110105491231002", "910105000229002"})
        EXPECT_TRUE(IdCard::CheckIDCard18(id) || IdCard::CheckIDCard15(id)) << id;
    // Refused in turn: a wrong check character, a letter among the digits, a length of 16,
    // provinces 10 and 01, 29 February of year 49, and month 13. Each must fail both checks.
    for (const char* id : {"110105194912310021", "1x010519491231002x", "1101051949123100", "100105491231002",
                           "010105491231002", "110105490229002", "110105491301002"})
        EXPECT_FALSE(IdCard::CheckIDCard18(id) || IdCard::CheckIDCard15(id)) << id;
}

class PlayTimeTest : public ScriptedServerTest {
protected:
    /// Its text, or nothing while it is closed.
    std::string Notice() const { return game.IsOpen(UIViewName::NameCertificateTips) ? Tip().txt->GetText() : ""; }
    // Dereferences the view without a check, so the notice must have been opened before this or
    // MayEnter is called.
    static AntiAddictionTip& Tip() { return *Views().GetView<AntiAddictionTip>(UIViewName::NameCertificateTips); }
    static bool MayEnter() { return Tip().EnterGame->GetNode().IsActive(); }

    // Logs in as an uncertified account, whose notice carries the button that leads to the form. A
    // tip left by the login is taken first, or a later AwaitTip would be satisfied by it at once.
    NameCertificateView& OpenForm() {
        LogIn(Admitting(Account(-1)));
        Driver::Wait(0.3f);
        TakeTip();
        Driver::Click(*Tip().CertificateBtn);
        return *Views().GetView<NameCertificateView>(UIViewName::NameCertificateView);
    }
};

TEST_F(PlayTimeTest, EachAgeAndReasonHasItsNotice) {
    struct Case {
        int Age;
        // Without a value the server admits the player; with one it refuses the login and gives
        // this reason.
        std::optional<std::string> Reason;
        // Empty when no notice may appear.
        std::string Key;
        bool MayEnter = false;
    };
    // The notice changes at the ages of 8, 16 and 18, so both sides of the first two limits are
    // listed. Of the four reasons only 1701 and 1703 have a notice, and neither lets the player
    // enter.
    const std::vector<Case> cases{{-1, {}, "IDInfos"},        {18, {}, ""},
                                  {7, {}, "childInfo", true}, {8, {}, "YongInfo", true},
                                  {15, {}, "YongInfo", true}, {16, {}, "YongInfo2", true},
                                  {12, "1701", "TimeOver"},   {12, "1703", "TimeBan"},
                                  {12, "1700", ""},           {12, "1702", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} {}", c.Age, c.Reason.value_or("")));
        // Without this, the notice of the case before could be read as the notice of this one.
        Views().CloseAllUI();
        LogIn(Admitting(Account(c.Age), c.Reason));
        EXPECT_EQ(Notice(), c.Key.empty() ? "" : ClientConfig::Translation(c.Key));
        // MayEnter is asked only where a notice is expected, since it needs the view.
        EXPECT_EQ(!c.Key.empty() && MayEnter(), c.MayEnter);
    }
}

TEST_F(PlayTimeTest, TheServersWarningsCountTheMinutesAndEndThePlay) {
    UserInfo child = Account(12);
    LogIn(Admitting(child));
    // One millisecond short of 90 minutes. The minutes played round down to 89, and 90 - 89 leaves
    // 1.
    child.LimetPlayTime = 5'399'999;
    Push("MsgWarnTimeInfo", Fields(false, child));
    EXPECT_THAT(Notice(), HasSubstr("已达到89分钟，目前剩余1分钟"));

    // On a holiday the allowance is 180 minutes, so the same play time now leaves 180 - 89 = 91.
    game.Time.Now = sys_days(2025y / 10 / 1);
    Push("MsgWarnTimeInfo", Fields(false, child));
    EXPECT_THAT(Notice(), HasSubstr("目前剩余91分钟"));

    // A leading true says that the time is up, where false only warns.
    Push("MsgWarnTimeInfo", Fields(true, child));
    EXPECT_EQ(Notice(), ClientConfig::Translation("TimeOver"));
    EXPECT_FALSE(MayEnter());

    // After a login refused for the night ban, the same message keeps the notice of the ban and
    // does not turn it into the one for used-up time.
    LogIn(Admitting(child, "1703"));
    Push("MsgWarnTimeInfo", Fields(true, child));
    EXPECT_EQ(Notice(), ClientConfig::Translation("TimeBan"));
}

TEST_F(PlayTimeTest, AUsedUpAllowanceIsAGuestsOrAMinors) {
    std::vector<std::string> raised;
    for (const char* name : {EventTypeDefine::RanOutTeenTime, EventTypeDefine::RanOutVisitorTime})
        subscriptions.Listen(EventManager::Instance().Named(name),
                             [&raised, name](const Dbase*) { raised.emplace_back(name); });
    // The uncertified account raises the visitor's event and the child the teenager's. The order
    // of the list below shows that each login raised just its own.
    for (const int age : {-1, 12}) {
        LogIn(Admitting(Account(age)));
        Push("MsgWarnTimeInfo", Fields(true, Account(age)));
    }
    EXPECT_THAT(raised, testing::ElementsAre(EventTypeDefine::RanOutVisitorTime, EventTypeDefine::RanOutTeenTime));
}

TEST_F(PlayTimeTest, CertificationShowsEveryOutcomeAndCanAlwaysBeTriedAgain) {
    NameCertificateView& form = OpenForm();
    // Plays one whole attempt: scripts the answer, presses the button, waits for the tip and
    // closes it. An empty answer leaves the server silent, which suits attempts that the form
    // refuses by itself.
    const auto confirm = [&](const Writer& answer) {
        Answers["ReqNameCertificate"] = answer;
        form.Click_ConfirmBtn();
        AwaitTip();
        return TakeTip();
    };
    EXPECT_EQ(confirm({}), "请输入姓名");
    form.NameInput->SetText("张三");
    EXPECT_EQ(confirm({}), "请输入身份证号");
    form.IDCardInput->SetText("12");
    EXPECT_EQ(confirm({}), "请输入正确的身份证号");
    form.IDCardInput->SetText(ValidID);

    // A click while a connection is being made sends nothing. The count below proves it: after
    // five clicks the server has received one request.
    AccountManager::Instance().SetConnecting(true);
    form.Click_ConfirmBtn();
    AccountManager::Instance().SetConnecting(false);
    EXPECT_EQ(confirm(Fields(true, false, "02")), "身份信息不匹配");
    ASSERT_EQ(Received["ReqNameCertificate"].size(), 1u);
    RingBuffer sent(true, false, Received["ReqNameCertificate"][0]);
    EXPECT_EQ(sent.ReadString(), "ann");
    EXPECT_EQ(sent.ReadInt(), -1);
    EXPECT_EQ(sent.ReadString(), "张三");
    // The x was typed in lower case and is sent as a capital.
    EXPECT_EQ(sent.ReadString(), "11010519491231002X");

    EXPECT_EQ(confirm(Fields(true, false, "2005")), "请输入有效的姓名信息");
    // Failures come in two shapes, a leading true followed by false and a code, or a leading false
    // followed by the code. Both end in a tip.
    EXPECT_EQ(confirm(Fields(false, "2001")), "身份证格式不正确");
    // A code without a text of its own is shown by its number.
    EXPECT_EQ(confirm(Fields(false, "7")), "身份验证失败 7,请检查身份信息的游戏性");
    // An empty code, a missing code, a success without its record and no answer at all share one
    // tip, and the form stays usable.
    for (const Writer& useless : {Fields(false, ""), Fields(false), Fields(true, true, false), Writer()})
        EXPECT_EQ(confirm(useless), "认证请求失败，请稍后重试");

    Answers["ReqNameCertificate"] = Fields(true, true, Account(), false);
    form.Click_ConfirmBtn();
    // The second click meets the request of the first still under way and gets its own tip. The
    // success comes after it.
    form.Click_ConfirmBtn();
    EXPECT_EQ(TakeTip(), "实名认证中，请稍后");
    AwaitTip();
    EXPECT_EQ(TakeTip(), "认证成功");
    EXPECT_EQ(Notice(), "");
    EXPECT_FALSE(game.IsOpen(UIViewName::NameCertificateView));
}

TEST_F(PlayTimeTest, ABugReportShowsNothingOfWhatWasTyped) {
    NameCertificateView& form = OpenForm();
    Driver::Wait(1);
    const auto screenshotWith = [&](const char* name) {
        form.NameInput->SetText(name);
        // Old reports are removed, so the picture found below can only come from the fault logged
        // next.
        std::filesystem::remove_all(game.Folder.Path / "Error");
        Log::Error("fault");
        Driver::Step(2);
        for (const auto& entry : std::filesystem::directory_iterator(game.Folder.Path / "Error"))
            if (entry.path().extension() == ".png") return *Files::ReadText(entry);
        // Fails loudly, because two absent pictures would otherwise compare as equal.
        throw std::runtime_error("no screenshot");
    };
    // Both names have two characters, so only their glyphs could make the pictures differ.
    // Comparing inside EXPECT_TRUE keeps the image bytes out of a failure message.
    EXPECT_TRUE(screenshotWith("张三") == screenshotWith("李四"));
    TakeErrors();
}

} // namespace

} // namespace Quorin
