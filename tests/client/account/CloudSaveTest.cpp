/*
 * Sends save data up and down through CloadDataView, and through a login, against a scripted
 * server. Replies are taken from Answers by request name, an empty one making the request fail,
 * and the bytes sent are kept in Received. What counts is the slot file on disk: LogInAndSave
 * notes its bytes, and later checks compare against them. The last two tests cover the batch and
 * channel tools for developers.
 */
#include "client/account/GamedataManger.h"
#include "client/account/PlatformSetting.h"
#include "client/account/ScriptedServer.h"
#include "client/account/developer/AccountMgr.h"
#include "client/account/developer/CheatDownCloadDataView.h"
#include "client/account/views/CloadDataView.h"
#include "data/ClientConfig.h"
#include "engine/scene/Scene.h"
#include "framework/Files.h"
#include "framework/bytes/RingBuffer.h"
#include "progression/profile/GamePlayerInfos.h"
#include "progression/server/FakeSessionContainer.h"

namespace Quorin {
namespace {

class CloudSaveTest : public ScriptedServerTest {
protected:
    void LogInAndSave() {
        LogIn();
        TakeTip();
        game.VeteranProfile();
        saved = Slot();
    }

    // Empty when the slot has no file, which is how a deleted slot shows.
    static std::optional<Bytes> Slot() { return Files::ReadBytes(FakeSessionContainer::SlotFile("savedata0")); }

    static CloadData HoldingOnly(const std::string& id) {
        GamePlayerInfos slots;
        slots.PlayerDatas.Add(id, Player::CreatePlayer(id, false));
        return CloudSave(slots);
    }

    std::string Download(const Writer& answer) {
        Answers["ReqDownloadCloudData"] = answer;
        view.DownLoadData();
        AwaitTip();
        Driver::Step(3);
        // Checked for each answer passed in, so a failure that left the flag or the mask up would
        // show here.
        EXPECT_FALSE(view.SyncIng);
        EXPECT_FALSE(MaskIsUp());
        return TakeTip();
    }

    CloadDataView& view = game.Open<CloadDataView>(UIViewName::CloadDataView);
    std::optional<Bytes> saved;
};

TEST_F(CloudSaveTest, NoFailedDownloadTouchesTheSlots) {
    EXPECT_EQ(Download({}), "无法连接到服务器");
    EXPECT_THAT(Received, testing::IsEmpty());

    LogInAndSave();
    CloadData garbled;
    garbled.PlayerData = Bytes{1, 255, 255, 255, 127};
    for (const Writer& answer :
         {Fields(false), Fields(true), Fields(true, false), Fields(true, CloadData()), Fields(true, garbled)})
        EXPECT_EQ(Download(answer), "下载存档失败");
    EXPECT_FALSE(GamedataManger::Instance().Romote);
    // The save itself can be read this time; it is the storing under this ID that fails, hence the
    // other tip.
    EXPECT_EQ(Download(Fields(true, HoldingOnly("../savedata0"))), "覆盖本地存档失败");

    EXPECT_EQ(Download({}), "无法连接到服务器");
    // A usable save offered after the request has already failed must not reach the slot.
    Answers["ReqDownloadCloudData"] = Fields(true, HoldingOnly("savedata1"));
    CatchUp();
    Driver::Wait(1);
    EXPECT_EQ(Slot(), saved);

    view.DownLoadData();
    // Closing in the middle of a download is turned down with a tip, and the download goes on to
    // its end.
    view.Close();
    EXPECT_EQ(TakeTip(), "同步中，请稍后");
    AwaitTip();
    EXPECT_EQ(TakeTip(), "下载成功");
    Driver::Step(3);
    // The cloud save holds savedata1 alone, and the local savedata0 is gone: a download replaces
    // the slots as a whole instead of merging them.
    EXPECT_EQ(Slot(), std::nullopt);
}

TEST_F(CloudSaveTest, AnUploadIsLittleEndianInsideAndReconnectsIfItExpires) {
    const auto upload = [&](const Writer& answer) {
        Answers["ReqUploadCloudData"] = answer;
        view.UpLoadData();
        AwaitTip();
        return TakeTip();
    };
    EXPECT_EQ(upload({}), "无法连接到服务器");
    EXPECT_FALSE(MaskIsUp());

    LogInAndSave();
    const int medals = game.Me().Medal;
    game.NewProfile(false, 1);
    game.NewProfile(true, 2);
    EXPECT_EQ(upload(Fields(true)), "上传存档成功");
    RingBuffer sent(true, false, Received["ReqUploadCloudData"].at(0));
    EXPECT_EQ(sent.ReadString(), "ann");
    // The save is a buffer within the request and has its own byte order, so it is read through a
    // second RingBuffer without the flags of the first.
    RingBuffer inside(BufferExtension::Read<CloadData>(sent)->PlayerData.value());
    const auto slots = BufferExtension::Read<GamePlayerInfos>(inside);
    const std::vector<std::string> ids{"savedata0", "savedata1", "savedata2"};
    EXPECT_EQ(slots->PlayerDatas.Keys(), ids);
    EXPECT_EQ(slots->TaskDatas.Keys(), ids);
    EXPECT_EQ(slots->PlayerDatas.At("savedata0")->Medal, medals);
    EXPECT_TRUE(slots->PlayerDatas.At("savedata2")->OnHardMode());

    EXPECT_EQ(upload(Fields(false)), "上传存档失败");
    EXPECT_EQ(upload({}), "无法连接到服务器");
    // A second tip follows, because the expired request also leads to a fresh login.
    AwaitTip();
    EXPECT_EQ(TakeTip(), "登录成功");
}

TEST_F(CloudSaveTest, ALoginBringsTheCloudCopyAndLeavesTheSlots) {
    LogInAndSave();
    LogIn(Fields(true, true, std::int64_t{0}, Account(), true, HoldingOnly("savedata1")));
    ASSERT_TRUE(GamedataManger::Instance().Romote);
    EXPECT_EQ(GamedataManger::Instance().Romote->PlayerDatas.Keys(), std::vector<std::string>{"savedata1"});
    Driver::Wait(1);
    EXPECT_EQ(Slot(), saved);
    EXPECT_FALSE(std::filesystem::exists(FakeSessionContainer::SlotFile("savedata1")));
}

using DeveloperToolsTest = ScriptedServerTest;

TEST_F(DeveloperToolsTest, TheBatchSkipsTheUploadOfARowThatIsNotCertified) {
    AccountMgr& batch = Scene::Instance().Root().AddChild("Batch").Add<AccountMgr>();
    batch.RemoteServer = "127.0.0.1";
    batch.Port = ListeningPort;
    batch.Go();

    // Of the two rows, a sets namece and is the one sent for certification. The scripted answer
    // completes that call without certifying, so a uploads nothing and the single upload is b's,
    // while creatSum still counts both rows.
    ClientConfig::Instance().CAcountDic.Add("a", CAccountData{.id = "a", .psd = "p", .namece = 1, .age = 12});
    ClientConfig::Instance().CAcountDic.Add("b", CAccountData{.id = "b", .psd = "p"});
    Answers = {{"ReqLogin", Admitting(Account())},
               {"ReqNameCertificate", Fields(true, false, "02")},
               {"ReqUploadCloudData", Fields(true)}};
    batch.Go();
    ASSERT_TRUE(AwaitNetwork([&] { return batch.creatSum == 2; }));
    EXPECT_EQ(Received["ReqLogin"].size(), 2u);
    EXPECT_EQ(Received["ReqLogin"][0].back(), 'p');
    EXPECT_EQ(Received["ReqNameCertificate"].size(), 1u);
    EXPECT_EQ(Received["ReqUploadCloudData"].size(), 1u);
}

TEST_F(DeveloperToolsTest, OnlyAKnownChannelChangesTheEndpoint) {
    CheatDownCloadDataView::ChanelSetting("1");
    // The unknown channel logs an error and leaves the port and the database name as channel 1 set
    // them.
    CheatDownCloadDataView::ChanelSetting("3");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("error channel 3")));
    EXPECT_EQ(PlatformSetting::Instance().srvPort, 4217);
    EXPECT_EQ(PlatformSetting::Instance().DatabaseName, "quorinhykb");
}

} // namespace

} // namespace Quorin
