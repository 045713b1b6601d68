#include <filesystem>

#include "RunScreenTest.h"
#include "client/screens/hub/FactionScene.h"
#include "client/shell/reporting/SaveWarning.h"
#include "client/widgets/controls/LvUpModel.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "framework/Files.h"
#include "framework/bytes/WriteBuffer.h"
#include "progression/achievements/AchievementMgr.h"
#include "progression/server/FakeServer.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre, testing::HasSubstr, testing::SizeIs;

class RefusalsTest : public RunScreenTest {
protected:
    RefusalsTest() { game.VeteranProfile(); }

    FactionScene& Enter() {
        FactionScene& hall = game.Open<FactionScene>(UIViewName::FactionScene);
        hall.EnterScene();
        Driver::Step();
        return hall;
    }

    /// Clicks and waits for the tip, which the faction hall shows over the screen.
    static bool Tips(Driver::Spot spot, const std::string& key) {
        Driver::Click(spot);
        Driver::Step(3);
        return Shows(ClientConfig::Translation(key));
    }

    static void Answer(const std::function<void(IWriteableBuffer&)>& handler) {
        FakeServer::Instance().GetByName<ComponentWithNetwork>("Player")->OnReq(
            "FactionLevelUp", [=](IReadableBuffer&, IWriteableBuffer& reply) { handler(reply); });
    }

    static SaveWarning& Warning() { return *Scene::Instance().Root().GetInChildren<SaveWarning>(true); }

    fs::path Reports() const { return game.Folder.Path / "Error"; }
};

TEST_F(RefusalsTest, AFailingHandlerIsSaidWhereTheScreenKeepsItsRefusalsQuiet) {
    FactionScene& hall = Enter();
    Button& upgrade = *hall.LevelUPMode->UpGradeBtn;
    const std::string level = hall.FactionHeroLevel->GetText();

    // The hall answers a refusal of its rule by staying as it is.
    Answer([](IWriteableBuffer& reply) { reply.Write(false); });
    EXPECT_FALSE(Tips(upgrade, "ServerError"));
    EXPECT_FALSE(game.IsOpen(UIViewName::UITipPopup));

    Answer([](IWriteableBuffer&) { throw std::runtime_error("the faction table broke"); });
    EXPECT_TRUE(Tips(upgrade, "ServerError"));
    EXPECT_THAT(TakeErrors(), ElementsAre("the faction table broke"));
    EXPECT_EQ(hall.FactionHeroLevel->GetText(), level);
    EXPECT_FALSE(fs::is_empty(Reports()));
    WaitForScreen();

    SpeakChinese();
    EXPECT_TRUE(Tips(upgrade, "ServerError"));
    EXPECT_TRUE(Shows("出了点问题，操作没有完成。错误已记录。"));
    TakeErrors();
}

TEST_F(RefusalsTest, AFailedSaveStandsOnEveryScreenUntilARetryWritesIt) {
    const fs::path slot = FakeSessionContainer::SlotFile(game.Me().ID);
    const auto before = Files::ReadBytes(slot);
    constexpr auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    fs::permissions(slot, writable, fs::perm_options::remove);
    SaveWarning& warning = Warning();
    EXPECT_FALSE(warning.Banner->IsActiveInScene());

    FactionScene& hall = Enter();
    Driver::Click(*hall.LevelUPMode->UpGradeBtn);
    Driver::Step(2);
    ASSERT_TRUE(warning.Banner->IsActiveInScene());
    EXPECT_TRUE(Shows("Your progress is not being saved"));
    EXPECT_EQ(warning.ReasonTxt->GetText(), "The game may not write " + slot.string() + ". Allow it, then retry.");
    EXPECT_EQ(Files::ReadBytes(slot), before);

    SpeakChinese();
    Driver::Step();
    EXPECT_TRUE(Shows("你的进度没有被保存"));
    EXPECT_EQ(warning.ReasonTxt->GetText(), "游戏没有写入 " + slot.string() + " 的权限。请允许写入后重试。");

    // Leaving the hall keeps it up, and so does a retry that fails again.
    WaitForScreen();
    Click(*hall.Frame->ReturnBtn);
    EXPECT_TRUE(Tips(*warning.RetryBtn, "SaveStillFailing"));
    EXPECT_TRUE(warning.Banner->IsActiveInScene());
    WaitForScreen();

    fs::permissions(slot, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(Tips(*warning.RetryBtn, "SaveRetried"));
    EXPECT_FALSE(warning.Banner->IsActiveInScene());
    EXPECT_NE(Files::ReadBytes(slot), before);
}

// The task book and the achievements are written apart from the slot, and fail with it on a full disk: a retry that
// wrote the slot alone would say that all is saved while their changes wait for the next one, which may never come.
TEST_F(RefusalsTest, ARetryWritesTheTaskBookAndTheAchievementsAsWellAsTheSlot) {
    const fs::path tasks = FakeSessionContainer::TaskFile(game.Me().ID);
    const fs::path achievements = AchievementMgr::Instance().SavePath / AchievementMgr::FileName;
    // A folder in place of the temporary file fails every write, whoever the player is; it is not empty, lest the
    // failed write remove it as its own leftover.
    const auto blocker = [](const fs::path& file) {
        return file.parent_path() / ("." + file.filename().string() + ".new");
    };
    for (const fs::path& file : {tasks, achievements})
        Files::Replace(blocker(file) / "inside", "", Files::Durability::Cached);
    TaskMannager::Instance().Autosave();
    AchievementMgr::Instance().Autosave();
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    SaveWarning& warning = Warning();
    Enter();
    WaitForScreen();
    ASSERT_TRUE(warning.Banner->IsActiveInScene());
    EXPECT_THAT(warning.ReasonTxt->GetText(), HasSubstr(tasks.string()));

    fs::remove_all(blocker(tasks));
    EXPECT_TRUE(Tips(*warning.RetryBtn, "SaveStillFailing"));
    EXPECT_THAT(warning.ReasonTxt->GetText(), HasSubstr(achievements.string()));
    WriteBuffer book;
    TaskMannager::Instance().TransToBytes(book);
    EXPECT_EQ(Files::ReadBytes(tasks), book.Data());
    WaitForScreen();

    fs::remove_all(blocker(achievements));
    EXPECT_TRUE(Tips(*warning.RetryBtn, "SaveRetried"));
    EXPECT_FALSE(warning.Banner->IsActiveInScene());
    EXPECT_TRUE(fs::exists(achievements));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace Quorin
