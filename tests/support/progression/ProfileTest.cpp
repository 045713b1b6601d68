#include "support/progression/ProfileTest.h"

#include "effects/RegisterAllEffects.h"
#include "framework/Files.h"
#include "framework/bytes/BufferExtension.h"
#include "framework/bytes/WriteBuffer.h"

namespace Quorin {

Bytes SharedBytesOf(Player& p) {
    const int seed = p.HardCoreInfo ? std::exchange(p.HardCoreInfo->randomSeed, 0) : 0;
    const bool bossIsOpen = p.Info && p.Info->CurrentCard() && p.Info->CurrentCard()->Selected && !p.Info->BossHpInfos;
    SavedHealth forms = bossIsOpen ? std::exchange(p.Info->BossStatesHp, std::nullopt) : std::nullopt;
    Bytes bytes = BytesOf(p);
    if (p.HardCoreInfo) p.HardCoreInfo->randomSeed = seed;
    if (bossIsOpen) p.Info->BossStatesHp = std::move(forms);
    return bytes;
}

Bytes BytesOf(const ISerializable& record) {
    WriteBuffer writer;
    record.Serialize(writer);
    return writer.Data();
}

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
    change(ServerCopy());
    change(Me());
    Store().Save(ServerCopy().shared_from_this());
}

Player& ProfileTest::ServerCopy() const {
    return *Store().SaveDataDic().At(Me().ID);
}

void ProfileTest::Tick() {
    Client.RunOneFrame(20);
    if (!Client.Me || !Store().GetPlayer(Me().ID)) return;
    EXPECT_TRUE(SharedBytesOf(Me()) == SharedBytesOf(ServerCopy())) << "the client's copy differs from the server's";
}

bool ProfileTest::IsSaved() const {
    WriteBuffer writer;
    BufferExtension::Write(writer, ServerCopy());
    return Files::ReadBytes(FakeSessionContainer::SlotFile(Me().ID)) == writer.Data();
}

} // namespace Quorin
