/*
 * Starts the game's application in a temporary folder and brings it to a wanted state: a profile,
 * a run, a route or a battle. The server is in the same process, and the profile exists twice,
 * once in its store and once as the client's `Me`. Requests change both by the game's own rules,
 * while `Arrange` writes to the store and replaces the client's copy. The run helpers build on one
 * another, so that each first makes what it lacks.
 */
#include "support/client/HeadlessGame.h"

#include "client/shell/app/GameCore.h"
#include "client/shell/app/GameDriver.h"
#include "client/theme/Theme.h"
#include "data/GameData.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/system/System.h"
#include "framework/Assert.h"
#include "progression/profile/Player.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/PlayerRequests.h"
#include "progression/requests/TrialRequests.h"
#include "progression/run/TeamInfo.h"
#include "progression/server/FakeServer.h"

namespace Quorin {
namespace {

FakeSessionContainer& Store() {
    return FakeServer::Instance().Store;
}

/// Makes a request and waits for the server to accept it.
void Ask(const char* what, const std::function<void(OnReply<>)>& request) {
    // The reply writes to this local, so it has to come within the single frame run below. One
    // that has not come by then counts as a refusal.
    bool accepted = false;
    request([&accepted](const Reply<>& reply) { accepted = reply.Accepted; });
    GameCore::Instance().RunOneFrame(0);
    FC::Assert(accepted, std::string("the server refused ") + what);
}

void MakeVeteran(Player& p) {
    const GameData& data = GameData::Instance();
    p.GuideFinished = true;
    p.Medal = 240;
    p.Cipee = 86;
    p.Hiralion = 125;
    p.UnlockedDifficulty = 2 * static_cast<int>(Difficulty::Suffering) - 1;
    for (const char* building : {"Officer", "Inn", "Armory", "Statue", "Faction", "Sakia", "Train"})
        p.UnLockBuilding(building);
    for (const auto& [id, faction] : data.Config.FactionInfoDic) p.UnLockBuilding(id);
    for (const auto& [id, hero] : data.Heros) p.UnLockHero(id);

    // Every other one, so that both looks show.
    int count = 0;
    for (const auto& [id, officer] : data.Config.AwardCardsDic)
        if (count++ % 2 == 0) p.UnLockOffericer(id);
    // The count runs on from the officers: after three of them it stands at 3, so the first piece
    // is left locked and the second is unlocked.
    for (const auto& [id, equip] : data.Equips)
        if (count++ % 2 == 0) p.UnLockEquip(id);
}

} // namespace

// `Folder` is declared before the member `options`, so it is made first and reads the name from
// the parameter before that is moved away.
HeadlessGame::HeadlessGame(Options options)
    : Folder(options.FolderName ? TemporaryFolder(*options.FolderName) : TemporaryFolder()),
      options(std::move(options)) {
    Start();
}

// Members go in reverse order of declaration, so the app ends while its clock, log and folder
// still exist.
HeadlessGame::~HeadlessGame() = default;

// The quit is announced while the old app still stands, and that app is gone before the next one
// is made, so two never live at once. The clock and the list of missing assets carry over.
void HeadlessGame::Restart(const std::function<void()>& configure) {
    Scene::Instance().NotifyQuit();
    app.reset();
    Start(configure);
}

void HeadlessGame::Start(const std::function<void()>& configure) {
    const Application::Options engine{.DataFolder = Folder.Path,
                                      .WindowSize = options.ScreenSize,
                                      .Headless = !options.OnDisplay,
                                      .DrawEvery = options.DrawEvery};
    app = std::make_unique<GameApp>(engine, Time, [&] {
        System::Instance().SystemLanguage = options.Language == GameLanguage::English ? "English" : "ChineseSimplified";
        subscriptions.Listen(Assets::Instance().Failed, [this](std::string_view key) { MissingAssets.emplace(key); });
        // The clock moves by each frame's own length, rounded to its ticks, so a frame of length 0
        // leaves it where it is.
        subscriptions.Listen(Scene::Instance().FrameBegan, [this] {
            Time.Advance(
                std::chrono::round<Clock::Duration>(std::chrono::duration<float>(Scene::Instance().DeltaTime())));
        });
        if (options.Configure) options.Configure();
        if (configure) configure();
    });
    if (!options.KeepFirstView) {
        // The views are closed first, because only inactive ones are released.
        UIViewManager::Ins().CloseAllUI();
        UIViewManager::Ins().ReleaseUnActiveUIView();
    }
    Driver::Step();
}

Player& HeadlessGame::NewProfile(bool hardCore, int slot) {
    // The client enters with a clone, so that it does not share an object with the store.
    const PlayerPtr copy = Store().CreateNewPlayer(slot, hardCore)->Clone<Player>();
    Ask("the slot", [&](auto done) { PlayerRequests::EnterGameWithData(copy, done); });
    return Me();
}

Player& HeadlessGame::VeteranProfile() {
    NewProfile();
    return Arrange(MakeVeteran);
}

// Works on the profile in play and fails if there is none. The client's copy is replaced whole, so
// a change made only there is lost.
Player& HeadlessGame::Arrange(const std::function<void(Player&)>& change) {
    const PlayerPtr stored = Store().CurPlayer();
    FC::Assert(stored != nullptr, "no profile is in play");
    change(*stored);
    Store().Save(stored);
    return *(GameCore::Instance().Me = stored->Clone<Player>());
}

Player& HeadlessGame::Me() const {
    return GameCore::Instance().Profile();
}

PlayerInfo& HeadlessGame::StartRun(const std::string& faction, Difficulty difficulty) {
    if (!GameCore::Instance().Me) VeteranProfile();
    TeamInfo team;
    team.Faction = faction;
    team.Heros = GameCore::Instance().PlayerManager().GetCanBattleHeroList(Me(), faction);
    // Only a longer list is cut; a faction with fewer heroes ready sends a smaller party. The
    // equipment slots are filled up with empty entries.
    if (std::ssize(team.Heros) > PlayerInfo::HeroNum) team.Heros.resize(PlayerInfo::HeroNum);
    team.Equips.resize(PlayerInfo::EquipSlotNum);
    // The three requests follow the order of the game's screens, and each must be accepted before
    // the next is made.
    Ask("the run", [](auto done) { TrialRequests::CreateNewGame(GameMode::Faction, 0, done); });
    Ask("the party", [&](auto done) { TrialRequests::FinishAdjustTeam(team, done); });
    Ask("the difficulty", [&](auto done) { TrialRequests::FinishSelectDiff(difficulty, 1, done); });
    return Me().Run();
}

PlayerInfo& HeadlessGame::StartRoute() {
    if (!GameCore::Instance().Me || !Me().Info) StartRun();
    // A short run has only one route, and starts on it.
    if (!Me().Run().CurrentCard()) Ask("the route", [](auto done) { TrialRequests::SelectTrialRoute(0, done); });
    return Me().Run();
}

BattlePVE& HeadlessGame::StartBattle(const std::string& battleType, int seed) {
    // A run that is already under way is used as it stands, even if its route is not yet chosen.
    if (!GameCore::Instance().Me || !Me().Info) StartRoute();
    return *GameDriver::Instance().BeginBattleSetPos(Me().Info, battleType, seed);
}

bool HeadlessGame::IsOpen(std::string_view path) const {
    const auto view = UIViewManager::Ins().GetView<Behaviour>(path);
    return view && view->GetNode().IsActive();
}

Ui::Element HeadlessGame::Show(Ui::Element element) {
    Ui::Stack(Ui::Backdrop(), element).Fill().Into(*UIViewManager::Ins().DefaultCanvas);
    return element;
}

} // namespace Quorin
