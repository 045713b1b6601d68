/*
 * Takes the client through login, logout and the heartbeat against a scripted server. Answers
 * names the reply to a request, an empty entry stands for silence, and Received keeps the bytes
 * that arrived. Beyond the returned reason, the tests look at what is left behind: the tip, the
 * mask, NeedLogIn, the connection, the save folder and the cloud save held in GamedataManger. Tips
 * are taken between steps, so that one step's tip is not mistaken for that of the next.
 */
#include "client/account/AccountManager.h"
#include "client/account/GamedataManger.h"
#include "client/account/HeartbeatManger.h"
#include "client/account/PlatformSetting.h"
#include "client/account/ScriptedServer.h"
#include "client/account/views/LoginView.h"
#include "client/shell/app/GameCore.h"
#include "data/ClientConfig.h"
#include "engine/application/Application.h"
#include "engine/system/System.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "framework/Files.h"
#include "framework/PlayerOpLog.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/net/NetUtils.h"
#include "progression/profile/GamePlayerInfos.h"
#include "progression/server/FakeSessionContainer.h"

namespace Quorin {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr, testing::Not, testing::StartsWith;
using LoginTest = ScriptedServerTest;
using HeartbeatTest = ScriptedServerTest;

AccountManager& Accounts() {
    return AccountManager::Instance();
}

TEST_F(LoginTest, TheRequestHasItsFieldsInOrder) {
    EXPECT_EQ(LogIn(), "");
    EXPECT_EQ(TakeTip(), "登录成功");
    EXPECT_EQ(Accounts().AccountID(), "ann");
    EXPECT_FALSE(GameCore::Instance().GetByName("LocalAccountServer"));

    RingBuffer sent(true, false, Received["ReqLogin"].at(0));
    EXPECT_EQ(sent.ReadString(), "1.8.2");
    EXPECT_EQ(sent.ReadString(), "ANDROID");
    EXPECT_EQ(sent.ReadString(), System::Instance().DeviceId());
    // Reads past a string whose value is not checked; without this call the next reads would be
    // one field off.
    sent.ReadString();
    EXPECT_EQ(sent.ReadInt(), 0);
    EXPECT_EQ(sent.ReadString(), "ann");
    EXPECT_EQ(sent.ReadString(), "hunter2");
    EXPECT_EQ(sent.ReadInt(), 9);
    // A field added at the end would pass the reads above and fail here.
    EXPECT_EQ(sent.Available(), 0);
}

TEST_F(LoginTest, EachRefusalIsShownByItsText) {
    // A code without a text of its own, such as 1606, 1611 or 1616, is shown as it came.
    const std::map<std::string, std::string> texts{
        {"1600", "账号不存在"},   {"1601", "密码错误"}, {"1603", "账号已经存在"}, {"1604", "请更新游戏"},
        {"1605", "需要设备信息"}, {"1606", "1606"},     {"1611", "1611"},         {"1614", "无法连接到服务器"},
        {"1615", "账号错误"},     {"1616", "1616"}};
    for (const auto& [code, text] : texts) {
        EXPECT_EQ(LogIn(Fields(false, code)), code);
        EXPECT_EQ(TakeTip(), text);
        EXPECT_FALSE(MaskIsUp());
    }
    EXPECT_TRUE(Accounts().NeedLogIn());
    EXPECT_THAT(PlayerOpLog::Log(), AllOf(HasSubstr("loginType Normal,reason === 1601"), Not(HasSubstr("hunter2"))));

    // A tag left open, bytes that are not UTF-8 and a placeholder come in one reason. The
    // screenshot makes the game draw it, and the test passes if nothing fails on the way.
    LogIn(Fields(false, "<color=\xff\xfe{0}"));
    Application::Instance().Screenshot();

    // A server writes into the log no more than a line's worth, and the player is told of the cut in their language.
    const std::string babble(100'000, '7');
    EXPECT_EQ(LogIn(Fields(false, babble)), babble);
    EXPECT_THAT(TakeTip(), AllOf(HasSubstr("7……（共 100000 字节）"), testing::SizeIs(testing::Lt(200))));
    EXPECT_THAT(PlayerOpLog::Log(), AllOf(HasSubstr("7… (100000 bytes)"), Not(HasSubstr(babble.substr(0, 1000)))));
    EXPECT_THAT(game.Logged.Messages, Not(testing::Contains(HasSubstr(babble.substr(0, 1000)))));
    ClientConfig::Instance().SetCurrentLanguage(ClientConfig::English);
    EXPECT_EQ(LogIn(Fields(false, babble)), babble);
    EXPECT_THAT(TakeTip(), HasSubstr("7… (100000 bytes)"));
}

TEST_F(LoginTest, ABrokenReplyChangesNothing) {
    CloadData unreadable;
    unreadable.PlayerData = Bytes{1, 2, 3};
    const std::int64_t time = 0;
    // The replies break off at growing depth: after the first flag, where the account belongs,
    // before the flag for a save, and in a save that cannot be read. Even the last, with its
    // complete account, must not log the player in.
    for (const Writer& broken :
         {Fields(true), Fields(true, true, time, false, false), Fields(true, true, time, Account()),
          Fields(true, true, time, Account(), true, unreadable)}) {
        EXPECT_THAT(LogIn(broken), StartsWith("net error "));
        EXPECT_EQ(TakeTip(), "");
        EXPECT_TRUE(Accounts().NeedLogIn());
        EXPECT_FALSE(GameCore::Instance().ServerConnection);
        EXPECT_FALSE(MaskIsUp());
    }
}

TEST_F(LoginTest, AnAbsentSilentOrBabblingServerEndsTheWait) {
    const auto expectUnreachable = [&](const std::string& reason) {
        EXPECT_NE(reason, "");
        EXPECT_EQ(TakeTip(), "无法连接到服务器");
        EXPECT_FALSE(MaskIsUp());
        EXPECT_TRUE(Accounts().NeedLogIn());
    };
    expectUnreachable(LogIn({}));
    // This admission comes after the wait has ended and must not log the player in.
    Answers["ReqLogin"] = Admitting(Account());
    CatchUp();
    Driver::Wait(1);
    EXPECT_TRUE(Accounts().NeedLogIn());

    // Writes no reply but sends the client a message for "Nobody" instead. That is logged as one
    // error and does not count as an answer.
    expectUnreachable(LogIn([&](IWriteableBuffer&) { NetUtils::Broadcast("?", "Nobody", {}, Client); }));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));

    PlatformSetting::Instance().srvPort = 1;
    expectUnreachable(LogIn());
}

TEST_F(LoginTest, TheServerCannotMoveTheSaveFolder) {
    LogIn(Admitting(Account(30, "../../elsewhere")));
    const auto folder = FakeSessionContainer::SavePath();
    // Normalizing resolves a ".." that came in with the ID, so the parent is data only if the ID
    // was turned into a single folder name.
    EXPECT_EQ(folder.lexically_normal().parent_path(), game.Folder.Path / "data");

    // Two pushed messages and a login reply bring another account's ID, and none of them may
    // change the folder of the running session.
    Push("MsgTimeBrodcast", Fields(std::int64_t{0}, Account(30, "bob"), 0));
    Push("MsgWarnTimeInfo", Fields(false, Account(30, "bob")));
    Answers["ReqLogin"] = Admitting(Account(30, "bob"));
    EXPECT_THAT(TryLogIn(LoginType::ReOnline, "../../elsewhere"), StartsWith("net error "));
    EXPECT_EQ(FakeSessionContainer::SavePath(), folder);

    // An ID that can name no folder, even escaped, is a broken reply: nobody is left logged in without slots.
    for (const auto& [id, fits] : {std::pair(std::string(255, 'a'), true), std::pair(std::string(256, 'a'), false),
                                   std::pair(std::string(127, '/'), true), std::pair(std::string(128, '/'), false)}) {
        // The limits fit a folder name of at most 255 bytes in which an escaped slash takes two:
        // 127 slashes give 254, 128 give 256.
        Answers["ReqLogin"] = Admitting(Account(30, id));
        const std::string reason = TryLogIn(LoginType::Channel, "ann");
        EXPECT_EQ(reason.empty(), fits) << id.size() << id[0];
        if (fits) fs::create_directories(FakeSessionContainer::SavePath());
    }
}

TEST_F(LoginTest, ARefusedChannelLoginOffersToReconnect) {
    Answers["ReqLogin"] = Fields(false, "1615");
    Accounts().OpenLogInView();
    Driver::Wait(0.3f);
    Driver::Click(Driver::Showing("登录"));
    ASSERT_TRUE(AwaitNetwork([&] { return RetryIsOffered(); }));
    TakeTip();
    // Not a lost connection, but the server's reason.
    Driver::Showing("登录被拒绝");
    Driver::Showing("账号服务器拒绝了登录：账号错误");
    Driver::Wait(0.3f);
    Driver::Click(Driver::Showing("重新连接"));
    // After a refusal, reconnecting leads back to the login page, where the player has to click
    // again. After the lost connection further down, the same button logs in directly.
    ASSERT_TRUE(AwaitNetwork([&] { return game.IsOpen(UIViewName::UIMiLogin); }));
    EXPECT_FALSE(RetryIsOffered());
    TakeTip();
    Driver::Wait(0.3f);
    Driver::Click(Driver::Showing("登录"));
    ASSERT_TRUE(AwaitNetwork([&] { return RetryIsOffered(); }));
    TakeTip();

    // A lost connection after a refusal is said as such.
    const int port = std::exchange(PlatformSetting::Instance().srvPort, 1);
    Driver::Wait(0.3f);
    Driver::Click(Driver::Showing("重新连接"));
    ASSERT_TRUE(AwaitNetwork([&] { return game.IsOpen(UIViewName::UIMiLogin); }));
    TakeTip();
    Driver::Wait(0.3f);
    Driver::Click(Driver::Showing("登录"));
    ASSERT_TRUE(AwaitNetwork([&] { return RetryIsOffered(); }));
    TakeTip();
    Driver::Showing("连接中断");
    Driver::Showing("无法连接到服务器");
    PlatformSetting::Instance().srvPort = port;

    Answers["ReqLogin"] = Admitting(Account());
    Driver::Wait(0.3f);
    Driver::Click(Driver::Showing("重新连接"));
    EXPECT_TRUE(AwaitNetwork([] { return !Accounts().NeedLogIn(); }));
    EXPECT_FALSE(game.IsOpen(UIViewName::NetView));
}

TEST_F(LoginTest, OnlyAnAnsweredLogOutForgetsTheAccountAndItsCloudSave) {
    // Without a login there is nothing to leave, so no window opens.
    Accounts().ExitAccount();
    EXPECT_FALSE(game.IsOpen(UIViewName::UIPlayerLogin));

    const auto held = std::make_shared<GamePlayerInfos>();
    GamedataManger::Instance().Romote = held;
    // A login whose reply brings no save leaves the held one in place, down to the same object.
    // Logging in as bob below is what drops it.
    LogIn();
    EXPECT_EQ(GamedataManger::Instance().Romote, held);

    // The reason leaves the play-time state as it is before any login.
    const Writer withCloud = Fields(true, false, "1700", std::int64_t{0}, Account(), true, CloudSave({}));
    LogIn(withCloud);
    LogIn();
    EXPECT_TRUE(GamedataManger::Instance().Romote);
    LogIn(Admitting(Account(30, "bob"), "1700"));
    EXPECT_FALSE(GamedataManger::Instance().Romote);

    LogIn(withCloud);
    // A logout without an answer leaves the player logged in. An answer ends the session, even a
    // refusal such as the 1615 below, and clears the held save.
    Answers["UnLogin"] = {};
    Accounts().ExitAccount();
    EXPECT_TRUE(MaskIsUp());
    ASSERT_TRUE(AwaitNetwork([&] { return game.IsOpen(UIViewName::UIPlayerLogin); }));
    EXPECT_FALSE(MaskIsUp());
    EXPECT_FALSE(Accounts().NeedLogIn());

    Answers["UnLogin"] = Fields(false, "1615");
    Accounts().ExitAccount();
    ASSERT_TRUE(AwaitNetwork([&] { return game.IsOpen(UIViewName::UIMiLogin); }));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("error on exitaccount code = 1615")));
    EXPECT_FALSE(GamedataManger::Instance().Romote);
}

TEST_F(LoginTest, ThePasswordFormChecksInOrderAndRemembersOnlyInTheKeyring) {
    MemoryCredentials keyring;
    LoginView& form = game.Open<LoginView>(UIViewName::LoginView);
    // One complaint hides those behind it, so the fields are filled one by one to bring up the
    // next.
    const auto complaint = [&] {
        form.Register();
        return TakeTip();
    };
    EXPECT_EQ(complaint(), "需要详细阅读并同意用户协议及隐私保护声明");
    form.AgreeToggle->SetOn(true);
    EXPECT_EQ(complaint(), "账号不能为空");
    form.AccountInput->SetText("ann");
    EXPECT_EQ(complaint(), "密码不能为空");
    form.PasswordInput->SetText("hunter2");
    EXPECT_EQ(complaint(), "请确认密码");
    form.ConfirmPWDInput->SetText("hunter3");
    EXPECT_EQ(complaint(), "两次密码不一致");

    Answers["ReqLogin"] = Admitting(Account());
    const auto logInAndReopen = [&](bool remember) {
        form.RemeberIDToggle->SetOn(true);
        form.RemeberPsdToggle->SetOn(remember);
        form.ConfirmLogin();
        ASSERT_TRUE(AwaitNetwork([&] { return !game.IsOpen(UIViewName::LoginView); }));
        // form is used again without being fetched anew, so the reopened view has to be the same
        // object.
        game.Open<LoginView>(UIViewName::LoginView);
    };
    logInAndReopen(true);
    EXPECT_EQ(form.PasswordInput->GetText(), "hunter2");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(game.Folder.Path)) {
        if (entry.is_regular_file()) {
            EXPECT_THAT(*Files::ReadText(entry), Not(HasSubstr("hunter2"))) << entry;
        }
    }
    // Logging in with the box unticked also removes the password remembered before.
    logInAndReopen(false);
    EXPECT_EQ(form.PasswordInput->GetText(), "");
    EXPECT_THAT(keyring.Secrets, testing::IsEmpty());
}

TEST_F(HeartbeatTest, BeatsEveryTenSecondsWhileLoggedInAndAnswersTheServers) {
    Driver::Wait(20);
    LogIn();
    // Beats fall 10, 20 and 30 seconds after the login; the 20 seconds spent before it add none.
    Driver::Wait(31);
    EXPECT_EQ(Received["ClientHeartMsg"].size(), 3u);

    for (const bool sent : {true, false}) {
        // -1 means that no reply has come yet, since 0 is the valid length of an empty one.
        int length = -1;
        NetUtils::Request(
            "ServerHeartMsg", "ServerPort", Fields(sent), [&](IReadableBuffer& reply) { length = reply.Available(); },
            Client);
        ASSERT_TRUE(AwaitNetwork([&] { return length >= 0; }));
        EXPECT_EQ(length, sent ? 1 : 0);
    }
}

TEST_F(HeartbeatTest, ALongFrameBeatsOnceAndCarriesNothingOver) {
    LogIn();
    Received.clear();
    // One step of 25 seconds sends one beat instead of two. The 5 seconds left over are dropped:
    // carried over, they would bring the next beat after 5 seconds, yet none has come at 9.9 and
    // one has at 10.4.
    GameCore::Instance().Get<HeartbeatManger>()->OnTimeElapsed(25'000);
    Driver::Wait(9.9f);
    EXPECT_EQ(Received["ClientHeartMsg"].size(), 1u);
    Driver::Wait(0.5f);
    EXPECT_EQ(Received["ClientHeartMsg"].size(), 2u);
}

TEST_F(HeartbeatTest, ALostConnectionIsReplacedWithoutAsking) {
    LogIn();
    const ConnectionPtr lost = GameCore::Instance().ServerConnection;
    Client->Close();
    ASSERT_TRUE(Driver::WaitUntil([] { return Accounts().Connecting(); }, 20));
    EXPECT_FALSE(RetryIsOffered());
    ASSERT_TRUE(AwaitNetwork([&] { return GameCore::Instance().ServerConnection != lost; }));
    Driver::Wait(30);
    // The first login and a single reconnect; 30 quiet seconds bring no further request.
    EXPECT_EQ(Received["ReqLogin"].size(), 2u);
}

TEST_F(HeartbeatTest, FourFailedLoginsLeadToThePanelUntilThePlayerReconnectsOrLogsOut) {
    const auto exhaust = [&] {
        Answers["ClientHeartMsg"] = {};
        Answers["ReqLogin"] = Fields(false, "1614");
        Received.clear();
        ASSERT_TRUE(Driver::WaitUntil([] { return Accounts().Connecting(); }, 20));
        ASSERT_TRUE(AwaitNetwork([&] { return RetryIsOffered(); }, 30));
        EXPECT_EQ(Received["ReqLogin"].size(), 4u);
    };
    const auto retry = [&] {
        Driver::Wait(0.3f);
        TakeTip();
        Driver::Click(Driver::Showing("重新连接"));
        AwaitTip();
    };
    LogIn();
    exhaust();
    retry();
    EXPECT_TRUE(RetryIsOffered());
    Answers["ReqLogin"] = Admitting(Account());
    retry();
    EXPECT_FALSE(game.IsOpen(UIViewName::NetView));

    // It takes four failures again before the panel appears, so the successful login in between
    // has reset the count.
    exhaust();
    Accounts().ExitAccount();
    // Heartbeats would still go unanswered here, and the wait is long enough for one to fall due;
    // after the logout that must not bring the panel back.
    Driver::Wait(25);
    EXPECT_FALSE(RetryIsOffered());
}

} // namespace

} // namespace Quorin
