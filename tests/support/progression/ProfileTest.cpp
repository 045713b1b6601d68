/*
 * Keeps the client's and the server's copy of one profile in step while a test makes requests. A
 * profile is entered in the server's store first and then cloned for the client, so the two are
 * separate objects, and `Tick` can compare their shared bytes after running a frame.
 */
#include "support/progression/ProfileTest.h"

#include "effects/RegisterAllEffects.h"
#include "framework/Files.h"
#include "framework/bytes/BufferExtension.h"
#include "framework/bytes/WriteBuffer.h"

namespace Quorin {

ProfileTest::ProfileTest() : Factories(RegisterAllEffects()) {
    Client.StartAlone();
}

ProfileTest::~ProfileTest() {
    EXPECT_THAT(Logged.Errors, testing::IsEmpty());
    EXPECT_THAT(Host.BugReports, testing::IsEmpty());
}

void ProfileTest::NewProfile(bool hardCore, int slot) {
    Enter(Store().CreateNewPlayer(slot, hardCore)->ID);
}

void ProfileTest::Reload() {
    const std::string id = Me().ID;
    Store().LoadAllPlayer();
    Enter(id);
}

void ProfileTest::Enter(const std::string& id) {
    if (!Store().EnterGameWithData(id)) throw std::runtime_error(id + " did not load: " + Logged.Messages.back());
    Client.Me = Store().CurPlayer()->Clone<Player>();
}

void ProfileTest::Arrange(const std::function<void(Player&)>& change) {
    // `change` runs once for each copy, so it must do the same both times. A captured counter that
    // it raises, for instance, would part the copies.
    change(ServerCopy());
    change(Me());
    Store().Save(ServerCopy().shared_from_this());
}

Player& ProfileTest::ServerCopy() const {
    return *Store().SaveDataDic().At(Me().ID);
}

void ProfileTest::Tick() {
    Client.RunOneFrame(20);
    // Without a profile on the client, or with one whose ID the server does not have, there is no
    // pair to compare.
    if (!Client.Me || !Store().GetPlayer(Me().ID)) return;
    EXPECT_TRUE(SharedBytesOf(Me()) == SharedBytesOf(ServerCopy())) << "the client's copy differs from the server's";
}

bool ProfileTest::IsSaved() const {
    WriteBuffer writer;
    BufferExtension::Write(writer, ServerCopy());
    // Compares byte for byte, so a change to any written field that has not reached the file gives
    // false.
    return Files::ReadBytes(FakeSessionContainer::SlotFile(Me().ID)) == writer.Data();
}

} // namespace Quorin
