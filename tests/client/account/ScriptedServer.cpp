/*
 * Runs an account server on loopback inside the test's own process and points the game at it. Each
 * request is recorded, then answered from Answers at once or kept until CatchUp. The server has no
 * thread of its own here: the fixture ticks it at the start of each game frame, so it moves only
 * while frames run. Push goes to the last client that asked something, so a request has to come
 * first.
 */
#include "client/account/ScriptedServer.h"

#include "client/account/PlatformSetting.h"
#include "client/account/views/NetView.h"
#include "client/widgets/UITipPopup.h"
#include "engine/scene/Scene.h"
#include "framework/net/NetCore.h"
#include "framework/net/NetUtils.h"
#include "framework/net/Port.h"
#include "progression/profile/GamePlayerInfos.h"

namespace Quorin {

ScriptedServer::ScriptedServer() {
    NetCore& transport = core.Emplace<NetCore>("NetCore", clock);
    Port& port = core.Emplace<Port>("UserPort");
    for (const std::string op : {"ReqLogin", "ReqNameCertificate", "UnLogin", "ReqUploadCloudData",
                                 "ReqDownloadCloudData", "ClientHeartMsg"}) {
        port.OnRequest(op, [this, op](const ConnectionPtr& peer, IReadableBuffer& data, IWriteableBuffer& reply,
                                      std::function<void()> end) {
            Client = peer;
            Received[op].push_back(data.ReadBytes(data.Available()));
            // Holds reply by reference and end by value, so a late answer relies on reply staying
            // valid until end is called.
            const auto answer = [this, op, &reply, end] {
                // Answers is looked up again when the answer runs, which is how CatchUp uses the
                // present script. An op that still has none is dropped and not queued again.
                if (!Answers[op]) return;
                Answers[op](reply);
                end();
            };
            Answers[op] ? answer() : unanswered.push_back(answer);
        });
    }
    // The handlers are in place before the core starts and the port opens.
    core.Initialize();
    // Port 0 lets the system choose a free one, and the chosen number is kept for the game's
    // settings.
    ListeningPort = transport.StartListening("127.0.0.1", 0);
}

void ScriptedServer::CatchUp() {
    // The list is emptied before the first answer runs, so requests arriving meanwhile go into a
    // fresh one.
    for (const auto& answer : std::exchange(unanswered, {})) answer();
}

void ScriptedServer::Push(std::string_view op, const Writer& write) const {
    NetUtils::Broadcast(op, "ServerPort", write, Client);
    Driver::Wait(0.3f);
}

// The birthday is 1 January counted back from 2025: age 12 gives 2013-1-1, which is right on every
// day of 2025 but not in other years. A negative age leaves the birthday unset.
UserInfo Account(int age, const std::string& id) {
    UserInfo user;
    user.AcountId = id;
    user.GamePlatform = static_cast<int>(Platform::Android);
    user.NameCertificated = age >= 0;
    if (age >= 0) user.BirthDay = fmt::format("{}-1-1", 2025 - age);
    return user;
}

CloadData CloudSave(const GamePlayerInfos& slots) {
    WriteBuffer writer;
    BufferExtension::Write(writer, slots);
    CloadData envelope;
    envelope.PlayerData = writer.Data();
    return envelope;
}

// The zero is spelled as a 64-bit value because Fields writes each value by its static type; a
// plain 0 would be written as an int and shift all that follows.
ScriptedServer::Writer Admitting(const UserInfo& user, const std::optional<std::string>& reason) {
    if (reason) return Fields(true, false, *reason, std::int64_t{0}, user, false);
    return Fields(true, true, std::int64_t{0}, user, false);
}

// ScriptedServer is the first base, so it is already listening when its port is copied into the
// configuration of ClientTest.
ScriptedServerTest::ScriptedServerTest()
    : ClientTest({.Language = GameLanguage::SimplifiedChinese, .Configure = [port = ListeningPort] {
                      PlatformSetting::Instance().ChannelServer = "127.0.0.1";
                      PlatformSetting::Instance().ChannelPort = port;
                  }}) {
    subscriptions.Listen(Scene::Instance().FrameBegan, [this] { Tick(); });
    // Heartbeats and logouts are answered from the start, so a test scripts only what it is about.
    Answers["ClientHeartMsg"] = Fields(true);
    Answers["UnLogin"] = Fields(true);
}

std::string ScriptedServerTest::LogIn(const Writer& answer) {
    Answers["ReqLogin"] = answer;
    return TryLogIn(LoginType::Normal, "ann", "hunter2");
}

std::string ScriptedServerTest::TakeTip() {
    if (!game.IsOpen(UIViewName::UITipPopup)) return "";
    const auto tip = Views().GetView<UITipPopup>(UIViewName::UITipPopup);
    // Drops the calls still scheduled on the tip, so that none of them acts on a popup closed
    // here.
    tip->CancelInvokes();
    Views().CloseUIView(*tip);
    return tip->Text->GetText();
}

void ScriptedServerTest::AwaitTip() {
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(AwaitNetwork([&] { return game.IsOpen(UIViewName::UITipPopup); }));
}

bool ScriptedServerTest::MaskIsUp() const {
    return game.IsOpen(UIViewName::NetView) && Views().GetView<NetView>(UIViewName::NetView)->ObjNetMask->IsActive();
}

bool ScriptedServerTest::RetryIsOffered() const {
    return game.IsOpen(UIViewName::NetView) && Views().GetView<NetView>(UIViewName::NetView)->ObjRetry->IsActive();
}

} // namespace Quorin
