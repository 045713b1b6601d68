#include "standins/LocalAccountServer.h"

#include "framework/GameVersion.h"
#include "framework/Log.h"
#include "framework/TimeUtils.h"
#include "framework/bytes/BufferExtension.h"
#include "framework/net/NetCore.h"
#include "framework/net/Port.h"
#include "standins/Secrets.h"

namespace Quorin {
namespace {

constexpr std::size_t MaxIDLength = 64;
constexpr int AdultAge = 18, MaxAge = 150;

/// A connection's tag is the ID of the account that it logged in to.
bool IsLoggedInTo(const Connection& peer, const std::string& id) {
    const auto* own = std::any_cast<std::string>(&peer.Tag);
    return own && *own == id;
}

void Refuse(IWriteableBuffer& reply, const char* code) {
    reply.Write(false);
    reply.Write(code);
}

/// False, with a warning, if it throws.
bool Attempt(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Warning(std::string("local account server: ") + error.what());
        return false;
    }
}

} // namespace

LocalAccountServer::LocalAccountServer(const Clock& clock, const std::filesystem::path& dataFolder)
    : clock(clock), store(dataFolder / "accounts") {
    NetCore& transport = core.Emplace<NetCore>("NetCore", clock);
    Port& port = core.Emplace<Port>("UserPort");
    const auto serve = [&](const char* op, auto handler) {
        port.OnRequest(op, [this, handler](const ConnectionPtr& peer, IReadableBuffer& data, IWriteableBuffer& reply) {
            (this->*handler)(*peer, data, reply);
        });
    };
    serve("ReqLogin", &LocalAccountServer::OnLogin);
    serve("ReqNameCertificate", &LocalAccountServer::OnCertificate);
    serve("UnLogin", &LocalAccountServer::OnLogOut);
    serve("ReqUploadCloudData", &LocalAccountServer::OnUpload);
    serve("ReqDownloadCloudData", &LocalAccountServer::OnDownload);
    serve("ClientHeartMsg", &LocalAccountServer::OnHeartbeat);
    core.Initialize();
    listeningPort = transport.StartListening(Address, 0);
}

/// Any program on the machine can connect, and its nonsense is no bug of the game's.
void LocalAccountServer::OnTimeElapsed(int te) {
    Attempt([&] { core.RunOneFrame(te); });
}

void LocalAccountServer::OnLogin(Connection& peer, IReadableBuffer& data, IWriteableBuffer& reply) {
    Login login;
    login.Version = data.ReadStringOrEmpty();
    data.ReadString(); // The operating system.
    login.DeviceID = data.ReadStringOrEmpty();
    data.ReadString(); // The device's model.
    login.Type = static_cast<LoginType>(data.ReadInt());
    login.ID = data.ReadStringOrEmpty();
    login.Password = data.ReadStringOrEmpty();
    // The batch tool leaves it out.
    if (data.Available() > 0) login.Platform = data.ReadInt();

    peer.Tag.reset();
    std::shared_ptr<StoredAccount> account;
    const char* refusal = nullptr;
    const bool sound = Attempt([&] {
        account = store.Account(login.ID);
        refusal = RefusalOf(login, account.get());
        if (!refusal && !account) store.Save(*(account = NewAccount(login)));
    });
    if (!sound || refusal) return Refuse(reply, sound ? refusal : LoginCode::ErrorAccount);

    peer.Tag = login.ID;
    entered.insert(login.ID);
    account->User.OnLineTIme = Ticks();
    reply.Write(true);
    reply.Write(true); // No limit.
    reply.Write(Ticks());
    BufferExtension::Write(reply, account->User);
    const auto save = CloudSaveOf(login.ID);
    reply.Write(save != nullptr);
    if (save) BufferExtension::Write(reply, save);
}

const char* LocalAccountServer::RefusalOf(const Login& login, const StoredAccount* account) const {
    if (!GameVersion::SameBuildVersion(login.Version)) return LoginCode::ErrorVersion;
    if (login.DeviceID.empty()) return LoginCode::NeedDeviceInfo;
    if (login.ID.empty()) return LoginCode::ErrorAccount;
    if (login.ID.size() > MaxIDLength) return LoginCode::UseNameTooLong;

    const bool guarded = account && account->HasPassword();
    switch (login.Type) {
        case LoginType::Normal:
            if (!account) return LoginCode::CheckAccount;
            return account->Accepts(login.Password) ? nullptr : LoginCode::CheckPassword;
        case LoginType::Regist:
            if (account) return LoginCode::RepeatAccount;
            return login.Password.empty() ? LoginCode::CheckPassword : nullptr;
        case LoginType::ReOnline: return guarded && !entered.contains(login.ID) ? LoginCode::CheckPassword : nullptr;
        case LoginType::Channel: return guarded ? LoginCode::CheckPassword : nullptr;
        default: return LoginCode::ErrorAccount;
    }
}

std::shared_ptr<StoredAccount> LocalAccountServer::NewAccount(const Login& login) const {
    const auto account = std::make_shared<StoredAccount>();
    account->User.Uid = Secrets::RandomToken();
    account->User.AcountId = login.ID;
    account->User.GamePlatform = login.Platform;
    account->User.RegisterTime = Ticks();
    if (login.Type == LoginType::Regist) account->SetPassword(login.Password);
    return account;
}

/// With no register to check against, everybody passes: as an adult, or at the test age. The name and the number are
/// not even read.
void LocalAccountServer::OnCertificate(Connection& peer, IReadableBuffer& data, IWriteableBuffer& reply) {
    const std::string id = data.ReadStringOrEmpty();
    const int testAge = data.ReadInt();
    const auto account = IsLoggedInTo(peer, id) ? store.Account(id) : nullptr;
    if (!account) return Refuse(reply, LoginCode::ErrorAccount);

    const std::chrono::year_month_day today(std::chrono::floor<std::chrono::days>(clock.LocalNow()));
    const int age = testAge < 0 ? AdultAge : std::min(testAge, MaxAge);
    account->User.NameCertificated = true;
    account->User.BirthDay = fmt::format("{}-1-1", static_cast<int>(today.year()) - age);
    if (!Attempt([&] { store.Save(*account); })) return Refuse(reply, "");

    reply.Write(true);
    reply.Write(true); // Certified.
    BufferExtension::Write(reply, account->User);
    reply.Write(false); // No limit, and so no reason.
}

void LocalAccountServer::OnLogOut(Connection& peer, IReadableBuffer& data, IWriteableBuffer& reply) {
    if (!IsLoggedInTo(peer, data.ReadStringOrEmpty())) return Refuse(reply, LoginCode::ErrorAccount);
    peer.Tag.reset();
    reply.Write(true);
}

void LocalAccountServer::OnUpload(Connection& peer, IReadableBuffer& data, IWriteableBuffer& reply) {
    const std::string id = data.ReadStringOrEmpty();
    const auto save = BufferExtension::Read<CloadData>(data);
    reply.Write(IsLoggedInTo(peer, id) && save && save->PlayerData && Attempt([&] { store.Save(id, *save); }));
}

void LocalAccountServer::OnDownload(Connection& peer, IReadableBuffer& data, IWriteableBuffer& reply) {
    const std::string id = data.ReadStringOrEmpty();
    const auto save = IsLoggedInTo(peer, id) ? CloudSaveOf(id) : nullptr;
    reply.Write(save != nullptr);
    if (save) BufferExtension::Write(reply, save);
}

void LocalAccountServer::OnHeartbeat(Connection& peer, IReadableBuffer&, IWriteableBuffer& reply) {
    reply.Write(peer.Tag.has_value());
}

std::shared_ptr<CloadData> LocalAccountServer::CloudSaveOf(const std::string& id) const {
    std::shared_ptr<CloadData> save;
    Attempt([&] { save = store.CloudSave(id); });
    return save;
}

std::int64_t LocalAccountServer::Ticks() const {
    return SerializableData::DateTime::duration(std::chrono::milliseconds(TimeUtils::Now(clock))).count();
}

} // namespace Quorin
