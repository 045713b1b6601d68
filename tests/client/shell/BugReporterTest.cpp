/*
 * Checks that errors become report files on disk, that a report is deleted once it has been
 * uploaded, and that the payload has the expected layout. The upload tests run a real socket
 * server beside the game: UseServers points the settings at a port, ReportAndWait files a report
 * and turns the server's loop and the game alternately until the upload ends, and FilesIn takes
 * the received bytes apart. The server reads only while its loop is polled. The last tests call
 * BugUpload directly, without going through the reporter.
 */
#include "client/shell/reporting/BugReporter.h"

#include <fmt/format.h>

#include <thread>

#include "battle/messages/BattleReplay.h"
#include "client/account/PlatformSetting.h"
#include "client/shell/reporting/BugUpload.h"
#include "client/shell/views/UIExt.h"
#include "framework/Files.h"
#include "framework/bytes/BufferExtension.h"
#include "framework/bytes/RingBuffer.h"
#include "framework/net/Socket.h"
#include "progression/profile/Player.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

/// Takes one payload on the loopback address.
class ReportServer {
public:
    // Asks for a single connection and starts reading once it is there. The callbacks hold `this`,
    // so the object must stay where it was built.
    ReportServer() {
        listener.BeginAccept([this](std::optional<Socket> accepted) {
            socket = std::move(accepted);
            Receive();
        });
    }

    // Declared before the listener, which is built on it and so has to be destroyed first.
    SocketLoop Loop;
    RingBuffer Payload;
    bool Finished = false;

    int Port() const { return listener.LocalPort(); }

private:
    void Receive() {
        // A read of zero bytes marks the end of the payload. After any other read the next one
        // must be asked for, or the rest of the data would never arrive.
        socket->BeginReceive(chunk, [this](std::size_t count, const FailureReason&) {
            Payload.Write(ByteView(chunk).first(count));
            Finished = count == 0;
            if (!Finished) Receive();
        });
    }

    // Port 0 lets the system choose a free port, which Port() then reports.
    SocketListener listener{Loop, "127.0.0.1", 0};
    std::optional<Socket> socket;
    Bytes chunk = Bytes(1 << 16);
};

class BugReporterTest : public ClientTest {
protected:
    BugReporterTest() : ClientTest({.ScreenSize = {320, 180}}) {}

    void UseServers(const std::string& first, const std::string& second, int port) {
        game.Restart([&] {
            PlatformSetting& setting = PlatformSetting::Instance();
            setting.BugReporterIP = first;
            setting.SecondBugReporterIP = second;
            setting.BugReportPort = port;
        });
    }

    std::vector<fs::path> Reports() const {
        // With an error code the iterator does not throw: a missing folder simply gives an empty
        // list. Directory order is unspecified, so the paths are sorted before tests pick them by
        // index.
        std::error_code none;
        std::vector<fs::path> files{fs::directory_iterator(errors, none), {}};
        std::ranges::sort(files);
        return files;
    }

    void ReportAndWait(ReportServer& server) {
        BugReporter::SaveAndSendError("title", "details");
        // Gives the reporter a step to act on the request before the loop first asks whether it is
        // uploading.
        Driver::Step();
        // Server and game are both turned from here, so neither may be left out. With a pause of a
        // millisecond a round, 5000 rounds give the upload at least five seconds.
        for (int i = 0; i < 5000 && BugReporter::Instance().IsUploading(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            server.Loop.Poll();
            Driver::Step();
        }
        ASSERT_FALSE(BugReporter::Instance().IsUploading());
        // One more poll collects what reached the server after its last turn in the loop.
        server.Loop.Poll();
    }

    /// Reads up to the replay, and gives each file's type and name.
    static std::vector<std::string> FilesIn(RingBuffer& payload) {
        std::vector<std::string> files;
        // The payload starts with the number of files; each file is a type, a name, a length and
        // that many bytes. The contents are skipped, which leaves the buffer at the replay's
        // length for the caller to read.
        for (int left = payload.ReadInt(); left > 0; --left) {
            const int type = payload.ReadInt();
            files.push_back(fmt::format("{} {}", type, payload.ReadStringOrEmpty()));
            payload.Skip(payload.ReadInt());
        }
        return files;
    }

    const fs::path errors = game.Folder.Path / "Error";
};

TEST_F(BugReporterTest, EachExceptionBecomesALocalReportAndTheGameGoesOn) {
    Behaviour& anybody = BugReporter::Instance();
    bool wentOn = false;
    anybody.Invoke(0, [] { throw std::runtime_error("first"); });
    // Only the error may file a report. A warning that did so would push the count below past
    // four.
    anybody.Invoke(0, [] { Log::Warning("no report"), Log::Error("second"); });
    anybody.Invoke(0, [&] { wentOn = true; });
    Driver::Step(2);

    EXPECT_TRUE(wentOn);
    EXPECT_THAT(TakeErrors(), ElementsAre("first", "second"));
    const std::vector<fs::path> files = Reports();
    // Two reports of two files each. Sorted by name, the screenshot comes before its text, so
    // indexes 1 and 3 are the texts.
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(Bitmap::Load(files[0]).Width, 320);
    EXPECT_THAT(files[1].string(), testing::EndsWith("_6_11.txt"));
    EXPECT_THAT(
        *Files::ReadText(files[3]),
        testing::AllOf(HasSubstr("second\r\n\r\nOperatingSystem "),
                       testing::EndsWith("DeviceType Desktop\r\nDevVer 1.8.2\r\nDataVer 2.3.0\r\nChannel Mi\r\n")));
    EXPECT_THAT(game.Logged.Messages, testing::Not(Contains(HasSubstr("trying sending"))));

    const fs::path fileLog = *fs::directory_iterator(game.Folder.Path / "TessorLog");
    EXPECT_THAT(*Files::ReadText(fileLog),
                testing::ContainsRegex(R"(\[I\][0-9:.]+ Log Error From Hestle:\[Info\]second)"));
}

TEST_F(BugReporterTest, ItsOwnFailureFilesNoFurtherReport) {
    // With a plain file where the folder belongs, no report can be written. The failure is logged
    // in turn, and the three steps leave time for that message to wrongly start another report.
    Files::Replace(errors, "a file in the folder's place", Files::Durability::Cached);
    BugReporter::SaveAndSendError("title");
    Driver::Step(3);
    EXPECT_THAT(game.Logged.Messages, Contains(HasSubstr("cannot file a bug report")).Times(1));
}

TEST_F(BugReporterTest, OnlyTheNewestEntriesOutliveAStart) {
    // Twenty files, aged 10 to 29 hours. The sixteen newest are 10 to 25, and since all names have
    // two digits, sorting puts "25" last.
    for (int age = 10; age < 30; ++age) {
        Files::Replace(errors / std::to_string(age), "", Files::Durability::Cached);
        fs::last_write_time(errors / std::to_string(age), fs::file_time_type::clock::now() - std::chrono::hours(age));
    }
    game.Restart();
    EXPECT_EQ(Reports().size(), 16u);
    EXPECT_EQ(Reports().back().filename(), "25");
}

TEST_F(BugReporterTest, UploadsToTheFirstAddressThatAnswersAndThenDeletesTheReport) {
    ReportServer server;
    // The first address is a name, which is turned down as not being IPv4, so the upload has to
    // move on to the second.
    UseServers("localhost", "127.0.0.1", server.Port());
    game.NewProfile();
    ReportAndWait(server);

    ASSERT_TRUE(server.Finished);
    EXPECT_THAT(FilesIn(server.Payload),
                ElementsAre("0 savedata0", "1 screenshot.png", "2 errorlog.txt", "3 playerop.txt", "4 hestlelog.txt"));
    // A replay length of zero ends the payload, and nothing may follow it.
    EXPECT_EQ(server.Payload.ReadInt(), 0);
    EXPECT_EQ(server.Payload.Available(), 0);
    EXPECT_THAT(game.Logged.Messages, Contains("not an IPv4 address: localhost\n"));
    EXPECT_THAT(Reports(), testing::IsEmpty());
    EXPECT_FALSE(fs::exists(game.Folder.Path / "PlayerCopy.log"));
}

TEST_F(BugReporterTest, AProfilesIdCannotNameAnotherFile) {
    ReportServer server;
    UseServers("127.0.0.1", "", server.Port());
    game.NewProfile().ID = (game.Folder.Path / "Player.log").string();
    ReportAndWait(server);
    // The save file would come first, as type 0. With the screenshot in front, no file was sent
    // for this ID.
    EXPECT_EQ(FilesIn(server.Payload).front(), "1 screenshot.png");
}

TEST_F(BugReporterTest, WithoutAPlayerNoSaveFileIsSent) {
    ReportServer server;
    UseServers("127.0.0.1", "", server.Port());
    ASSERT_EQ(UIExt::Me(), nullptr);
    Files::Replace(game.Folder.Path / "Player.log", "engine", Files::Durability::Cached);
    ReportAndWait(server);
    EXPECT_THAT(FilesIn(server.Payload),
                ElementsAre("1 screenshot.png", "2 errorlog.txt", "3 playerop.txt", "4 hestlelog.txt"));
    EXPECT_EQ(server.Payload.ReadInt(), 0) << "no battle, no replay";
}

TEST_F(BugReporterTest, AReportThatNobodyTakesStays) {
    ReportServer elsewhere;
    UseServers("127.0.0.2", "127.0.0.3", elsewhere.Port());
    const fs::path engineLog = game.Folder.Path / "Player.log";
    const fs::path copy = game.Folder.Path / "PlayerCopy.log";
    Files::Replace(engineLog, "first", Files::Durability::Cached);
    ReportAndWait(elsewhere);
    EXPECT_EQ(Reports().size(), 2u);
    EXPECT_EQ(Files::ReadText(copy), "first");
    const auto tried = std::ranges::count_if(game.Logged.Messages, [](const std::string& message) {
        return message.starts_with("trying sending to 127.0.0.");
    });
    EXPECT_EQ(tried, 2);

    Files::Replace(engineLog, "second", Files::Durability::Cached);
    ReportAndWait(elsewhere);
    EXPECT_EQ(Reports().size(), 4u);
    // The copy of the engine's log is replaced by each report, while the report files themselves
    // pile up from two to four.
    EXPECT_EQ(Files::ReadText(copy), "second");
}

TEST_F(BugReporterTest, AServerThatStopsReadingHasNotTakenTheReport) {
    // Its loop is never polled, so nothing reads from the connection. The 32 MiB are meant to be
    // more than the socket buffers take, and the sender is left waiting until it times out.
    const ReportServer deaf;
    const BugUpload::Outcome outcome = BugUpload::Send({"127.0.0.1"}, deaf.Port(), Bytes(32 << 20));
    EXPECT_FALSE(outcome.Sent);
    EXPECT_THAT(outcome.Messages, ElementsAre("trying sending to 127.0.0.1", "timed out\n"));
}

TEST_F(BugReporterTest, ThePayloadCountsTheFilesThatExist) {
    Files::Replace(game.Folder.Path / "shot", "ab", Files::Durability::Cached);
    const Bytes payload = BugUpload::BuildPayload(
        {{ErrorInfoType::Img, "n", game.Folder.Path / "shot"}, {ErrorInfoType::OpLog, "gone", game.Folder.Path / "x"}},
        nullptr);
    // Integers are four bytes, lowest first: one file, type 1, a name of length 1, 'n', two bytes
    // of content, "ab", and a replay length of 0. The missing file is neither listed nor counted.
    const Bytes expected{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 'n', 2, 0, 0, 0, 'a', 'b', 0, 0, 0, 0};
    EXPECT_EQ(payload, expected);
}

TEST_F(BugReporterTest, TheReplayEndsThePayload) {
    BattleReplay replay;
    replay.Init("Elite", 42, {});
    // A folder is not a file that can be sent, so the list is empty and the replay follows the
    // zero count directly.
    RingBuffer payload(BugUpload::BuildPayload({{ErrorInfoType::Data, "folder", game.Folder.Path}}, &replay));
    EXPECT_THAT(FilesIn(payload), testing::IsEmpty());
    const int length = payload.ReadInt();
    EXPECT_EQ(length, payload.Available());
    EXPECT_EQ(BufferExtension::Read<BattleReplay>(payload)->SrandSeed, 42);
}

} // namespace
} // namespace Quorin
