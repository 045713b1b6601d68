/*
 * Plays the training camp, its challenges, the repeated tutorial and the last battle through the
 * screens, and checks the client's player against the server's. The helpers walk from the main
 * scene to the screen under test, so the profile has to be set up and the building unlocked first.
 * PlayTo then carries a run forward by choosing what each screen offers and fighting every battle
 * until a given screen opens. Rewards and passed challenges are checked on both sides, because the
 * server keeps its own copy of the player.
 */
#include "RunScreenTest.h"
#include "battle/frames/TrialBattleEffect.h"
#include "client/battle/hud/AvatarSkillDesc.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/prepare/UIBattlePreview.h"
#include "client/battle/prepare/UIPrepareForBattle.h"
#include "client/screens/equipment/UIEquipInfo.h"
#include "client/screens/guide/UIGuide.h"
#include "client/screens/heroes/UIHeroInfo.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/hub/TrainingCamp.h"
#include "client/screens/hub/tasks/RewardScene.h"
#include "client/screens/run/FactionEquipIcon.h"
#include "client/screens/run/FixedModeScene.h"
#include "client/screens/run/GeneralFlag.h"
#include "client/screens/run/HeroAndEquipDetails.h"
#include "client/screens/run/UIFinale.h"
#include "client/screens/run/UILastBattle.h"
#include "client/screens/run/UIWinLoseSummery.h"
#include "client/screens/run/events/UIDestinyCardDetail.h"
#include "client/screens/start/UIPlayerLogin.h"
#include "client/widgets/GameTips.h"
#include "client/widgets/cards/UIHeroOrEquipCard.h"
#include "client/widgets/controls/CrossFade.h"
#include "client/widgets/frame/SceneTitle.h"
#include "client/widgets/heroes/HeroCard4PreparingBattle.h"
#include "client/widgets/icons/IconLists.h"
#include "client/widgets/icons/Icons.h"
#include "client/widgets/run/UITrialEffect.h"
#include "data/GameData.h"
#include "data/HeroInfo.h"
#include "engine/animation/SkeletonView.h"
#include "engine/assets/Assets.h"
#include "framework/FC.h"
#include "progression/profile/PlayerManager.h"
#include "progression/requests/ClientCore.h"
#include "progression/run/TeamInfo.h"
#include "progression/run/TrialManager.h"
#include "progression/run/TrialMap.h"
#include "progression/server/FakeServer.h"
#include "sim/Veterancy.h"
#include "support/client/PointerPlayer.h"
#include "support/client/Tutorial.h"

namespace Quorin {
namespace {

namespace Name = UIViewName;

// Compares textures and not sprite objects. A key that loads nothing or an image without a sprite
// gives false, so a missing picture cannot pass as a match.
bool Pictures(const Image* image, std::string_view key) {
    const SpriteRef wanted = Assets::Instance().Load<Sprite>(key);
    return wanted && image->GetSprite() && image->GetSprite()->Texture == wanted->Texture;
}

// The server's own player, as opposed to game.Me(), which is the client's copy. There must be a
// current player, as the pointer is dereferenced.
Player& Server() {
    return *FakeServer::Instance().Store.CurPlayer();
}

/// The training camp and what it leads to: the challenges, the tutorial once more, and the last battle beside them.
class ChallengesTest : public RunScreenTest {
protected:
    TrainingCamp& OpenCamp() {
        MainScene::Open();
        Driver::Step();
        const auto& sites = View<MainScene>(Name::MainScene).SceneTitles;
        Click(*(*std::ranges::find(sites, SceneNameEnum::Train, &SceneTitle::sceneName))->TitleObj);
        return View<TrainingCamp>(Name::TrainningCamp);
    }

    // The camp opens in guide mode, where the confirm button would start the tutorial, so the
    // second flag has to be chosen first.
    FixedModeScene& OpenChallenges() {
        TrainingCamp& camp = OpenCamp();
        Click(*camp.Flags[1]);
        Click(*camp.Frame->ConfirmBtn);
        return View<FixedModeScene>(Name::BattleFixedScene);
    }

    // Keeps the order of the cards, so tests can compare places as well as members.
    static std::vector<std::string> Party(const FixedModeScene& scene) {
        std::vector<std::string> ids;
        for (const UIHeroOrEquipCard* card : scene.HeroCards)
            ids.push_back(std::dynamic_pointer_cast<HeroInfo>(card->GetElem())->ID);
        return ids;
    }

    static std::vector<std::string> Kit(const FixedModeScene& scene) {
        std::vector<std::string> ids;
        for (const FactionEquipIcon* icon : scene.EquipIcons) ids.push_back(icon->e);
        return ids;
    }

    // Folds the chest into one word: "hidden" when it is not on view, "still" when no animation
    // plays, otherwise the name of the animation. The tests see "still" before a win and "default"
    // while a won chest waits.
    static std::string_view Chest(const FixedModeScene& scene) {
        if (!IsShown(scene.ChestAni)) return "hidden";
        return scene.ChestAni->Track.CurrentName().empty() ? "still" : scene.ChestAni->Track.CurrentName();
    }

    // The order is medal, cipee, hiralion; expected payments are added by these indexes.
    static std::array<int, 3> Resources(const Player& p) { return {p.Medal, p.Cipee, p.Hiralion}; }

    /// Clicks through every screen of the run, and fights each battle by pointer, until `until` opens.
    void PlayTo(const char* until) {
        for (int step = 0; !game.IsOpen(until); ++step) {
            // The limit turns a run that no longer moves on into a failure instead of an endless
            // loop. A fatal assertion only leaves the function it is in, which is why the calls
            // here and in the tests are wrapped in ASSERT_NO_FATAL_FAILURE.
            ASSERT_LT(step, 60) << "stuck";
            CloseGameTips();
            if (game.IsOpen(Name::UIBattlePreview)) {
                ASSERT_NO_FATAL_FAILURE(Fight());
            } else {
                // The seed has to be picked before Proceed confirms the preparation, because that
                // click leads into the battle.
                if (game.IsOpen(Name::UIPrepareForBattle)) fighter.PickWinningSeed();
                ASSERT_NO_FATAL_FAILURE(Proceed());
            }
            // Checked on every step, so a logged error is reported near the screen that caused it.
            ASSERT_THAT(game.Logged.Errors, testing::IsEmpty());
        }
    }

    PointerPlayer fighter{game};
    // Counted by Fight, so a test can tell how many battles the run took: three for the first
    // challenge, one for the last battle.
    int battles = 0;

private:
    void CloseGameTips() {
        if (!game.IsOpen(Name::GameTips)) return;
        PointerPlayer::CloseGameTips();
        WaitForScreen();
    }

    void Proceed() {
        // The order matters when several of these screens are open: the first open one in the list
        // gets the click.
        for (const char* screen : {Name::UIHall, Name::UIDestinyCardDetail, Name::UIPrepareForBattle}) {
            if (!game.IsOpen(screen)) continue;
            Node& view = View<UIContent>(screen).GetNode();
            // The first event that can be pressed is taken; the confirm button is used only when
            // the screen offers none.
            for (const auto* event : view.GetAllInChildren<DestinyCardEventUnit>())
                if (event->UnitBtn->IsInteractable()) return Click(*event);
            return Click(*view.GetInChildren<GeneralFrame>()->ConfirmBtn);
        }
        FAIL() << "no screen of a run is open";
    }

    void Fight() {
        ASSERT_EQ(fighter.Fight(), WinInfo::Win);
        ++battles;
        const UIWinLoseSummery& result = *View<UIBattleStage>(Name::UIBattleStage).UIWinLose;
        // The confirm button appears some time after the battle is decided, so it is waited for.
        // Tips that come up with the result are closed before the click.
        ASSERT_TRUE(Driver::WaitUntil([&] { return IsShown(result.ConfirmBtn); }, 30));
        Driver::Wait(0.3f);
        CloseGameTips();
        Click(*result.ConfirmBtn);
    }
};

TEST_F(ChallengesTest, TheCampOpensInGuideModeAndFadesAtEveryChoice) {
    game.VeteranProfile();
    TrainingCamp& camp = OpenCamp();
    EXPECT_TRUE(camp.IsGuideMode());
    EXPECT_EQ(camp.ModeTitleTxt->GetText(), ClientConfig::Translation("教学回顾"));
    EXPECT_TRUE(IsShown(camp.Flags[0]->ActiveObj) && IsShown(camp.Flags[1]->UnActiveObj));
    EXPECT_TRUE(Pictures(camp.BgImg, "UI/RaiseUI/TrainingCamp/TeachingBg"));
    EXPECT_EQ(camp.BgImg->Color.a, 1);
    // Two images take turns: one is fully visible while the other waits at alpha 0 for the next
    // picture.
    EXPECT_EQ(camp.BgImg2->Color.a, 0);

    // Each choice, the same one too, fades the other picture in over 0.7 s.
    Driver::Click(*camp.Flags[1]);
    // Half of the 0.7 s. The bounds of 0.1 and 0.9 only ask that the fade is under way, whatever
    // its curve; the sum of both alphas stays 1 throughout.
    Driver::Wait(0.35f);
    EXPECT_EQ(camp.ModeIntroduceTxt->GetText(), ClientConfig::Translation("fixedModeIntroduce"));
    EXPECT_TRUE(Pictures(camp.BgImg2, "UI/RaiseUI/TrainingCamp/PreBg"));
    EXPECT_GT(camp.BgImg2->Color.a, 0.1f);
    EXPECT_LT(camp.BgImg2->Color.a, 0.9f);
    EXPECT_NEAR(camp.BgImg->Color.a + camp.BgImg2->Color.a, 1, 0.01f);
    // 0.35 s and 0.4 s make 0.75 s, just past the end of the fade.
    Driver::Wait(0.4f);
    EXPECT_EQ(camp.BgImg2->Color.a, 1);
    Driver::Click(*camp.Flags[1]);
    Driver::Wait(0.8f);
    // The images have swapped parts: the same picture was loaded into BgImg, which is now the
    // visible one.
    EXPECT_TRUE(Pictures(camp.BgImg, "UI/RaiseUI/TrainingCamp/PreBg"));
    EXPECT_EQ(camp.BgImg->Color.a, 1);
    EXPECT_EQ(camp.BgImg2->Color.a, 0);

    // A change of language runs the current choice again, so the title changes and one more fade
    // brings BgImg2 back to the front.
    SpeakChinese();
    EXPECT_EQ(camp.ModeTitleTxt->GetText(), "挑战");
    Driver::Wait(0.8f);
    EXPECT_EQ(camp.BgImg2->Color.a, 1);

    // A flag grows under the pointer in 0.15 s, and shrinks back when it leaves.
    Driver::Hover(*camp.Flags[0]);
    Driver::Wait(0.2f);
    EXPECT_FLOAT_EQ(camp.Flags[0]->GetNode().Scale().x, GeneralFlag::HoverScale);
    Driver::Hover({960, 1000});
    Driver::Wait(0.2f);
    EXPECT_FLOAT_EQ(camp.Flags[0]->GetNode().Scale().x, 1);

    // Back from the challenges, it is in guide mode again.
    Click(*camp.Frame->ConfirmBtn);
    Click(*View<FixedModeScene>(Name::BattleFixedScene).Frame->ReturnBtn);
    EXPECT_TRUE(View<TrainingCamp>(Name::TrainningCamp).IsGuideMode());
    Click(*View<TrainingCamp>(Name::TrainningCamp).Frame->ReturnBtn);
    EXPECT_TRUE(game.IsOpen(Name::MainScene));
}

TEST_F(ChallengesTest, ALockedCampSendsThePlayerHome) {
    RunScenes::Novice(game);
    // Without this the test could pass on a profile that was never locked out.
    ASSERT_FALSE(UIExt::PlayerManger().CheckBuildingUnlocked(game.Me(), SceneNameEnum::Train));
    game.Open<TrainingCamp>(Name::TrainningCamp).EnterScene();
    Driver::Step();
    // Looked for after a single step, before WaitForScreen lets the camp close and the main scene
    // take over.
    EXPECT_TRUE(Shows(ClientConfig::Translation("NeedUnLockBuilding")));
    WaitForScreen();
    EXPECT_FALSE(game.IsOpen(Name::TrainningCamp));
    EXPECT_TRUE(game.IsOpen(Name::MainScene)) << "not an empty screen";
}

TEST_F(ChallengesTest, AChallengeIsStartedWonAndPaysItsChestOnce) {
    game.VeteranProfile();
    FixedModeScene& scene = OpenChallenges();
    // Challenge ids count from 1 and flags from 0, so challenge 1 belongs to Flags[0] and
    // challenge 4 to Flags[3].
    EXPECT_EQ(scene.CurFixdModeID, 1);
    EXPECT_EQ(scene.TitleTxt->GetText(), "Hold the Line");
    EXPECT_THAT(Party(scene), testing::ElementsAre("Delroy", "Melissa", "Yuly", "Asimov"));
    EXPECT_EQ(scene.HeroCards[0]->Level->GetText(), "2");
    EXPECT_THAT(Kit(scene),
                testing::ElementsAre("SoldiersSword", "PaddedJack", "WolfTooth", "PilgrimsLantern", "RedTonic"));
    EXPECT_TRUE(Pictures(scene.Background->CurBg, "UI/RaiseUI/TrainingCamp/PreTeamBg1"));
    EXPECT_EQ(Chest(scene), "still");
    EXPECT_FALSE(game.Me().Info) << "the challenge shown is not the profile's run";

    Click(*scene.Flags[2]);
    EXPECT_EQ(scene.TitleTxt->GetText(), "Deep Roots");
    EXPECT_THAT(Party(scene), testing::ElementsAre("Oakhart", "Sylvie", "Nerin", "Vesper"));
    Click(*scene.HeroCards[1]);
    EXPECT_TRUE(game.IsOpen(Name::HeroAndEquipDetailsSceneScene));
    Click(*View<HeroAndEquipDetails>(Name::HeroAndEquipDetailsSceneScene).CloseBtn);
    // Goes back to the first challenge, as the rewards, the run and the flags checked below are
    // all those of challenge 1.
    Click(*scene.Flags[0]);

    // Before it is won the chest only tells what it holds, until the next press.
    const auto before = Resources(game.Me());
    Click(*scene.ChestBtn);
    EXPECT_TRUE(IsShown(scene.RewardPreview));
    EXPECT_EQ(scene.MedalText->GetText(), "10");
    EXPECT_EQ(scene.CipeeText->GetText(), "15");
    EXPECT_EQ(scene.HiralionText->GetText(), "5");
    // A press without release, to show that the preview closes on pointer down and does not wait
    // for a full click.
    Driver::Press({960, 600});
    Driver::Step();
    EXPECT_FALSE(IsShown(scene.RewardPreview));
    Driver::Release({960, 600});

    Click(*scene.Frame->ConfirmBtn);
    ASSERT_TRUE(game.IsOpen(Name::UIHall));
    EXPECT_EQ(Run().GameMode, GameMode::Fixed);
    EXPECT_EQ(Run().FixedModeIndex, 1);
    EXPECT_TRUE(RunScenes::CopiesAgree(game)) << "the client built its run from the server's seed";

    ASSERT_NO_FATAL_FAILURE(PlayTo(Name::BattleFixedScene));
    EXPECT_EQ(battles, 3);
    FixedModeScene& after = View<FixedModeScene>(Name::BattleFixedScene);
    Driver::Step(2);
    EXPECT_EQ(after.CurFixdModeID, 1);
    EXPECT_TRUE(IsShown(after.Flags[0]->DoneObj));
    EXPECT_FALSE(IsShown(after.Flags[1]->DoneObj));
    EXPECT_EQ(Chest(after), "default");
    // The finished run is removed on both sides before the chest is claimed, so the reward does
    // not depend on it.
    EXPECT_FALSE(game.Me().Info || Server().Info);
    // An entry means that the challenge was passed; its value stays false as long as the chest has
    // not been paid out.
    EXPECT_EQ(Server().PassFixdModeAndReward.At(1), false);

    Click(*after.ChestBtn);
    ASSERT_TRUE(game.IsOpen(Name::RewardScene));
    // The same 10, 15 and 5 that the preview announced, added to the amounts held before the run.
    const std::array<int, 3> paid{before[0] + 10, before[1] + 15, before[2] + 5};
    EXPECT_EQ(Resources(game.Me()), paid);
    EXPECT_EQ(Resources(Server()), paid);
    EXPECT_EQ(Chest(after), "hidden");
    Driver::Wait(2);
    Click({100, 500});
    EXPECT_FALSE(game.IsOpen(Name::RewardScene));

    // The chest is gone; asking for it all the same is refused.
    after.GetReward();
    WaitForScreen();
    EXPECT_EQ(Resources(game.Me()), paid);
    EXPECT_EQ(Resources(Server()), paid);
    EXPECT_FALSE(game.IsOpen(Name::RewardScene));
}

TEST_F(ChallengesTest, AHardCoreProfileHasNoChest) {
    game.NewProfile(true);
    // Passed with the reward still open: on an ordinary profile this state shows a chest waiting
    // to be claimed.
    game.Arrange([](Player& p) { p.PassFixdModeAndReward.Add(2, false); });
    FixedModeScene& scene = game.Open<FixedModeScene>(Name::BattleFixedScene);
    scene.EnterScene();
    scene.SelectFixedMode("2");
    Driver::Step();
    EXPECT_FALSE(IsShown(scene.ChestArea));
    EXPECT_TRUE(IsShown(scene.Flags[1]->DoneObj));

    const auto before = Resources(game.Me());
    // Calls the claim directly, since there is no chest to click. The server has to refuse: the
    // resources stay as they were and the entry remains false.
    scene.GetReward();
    WaitForScreen();
    EXPECT_EQ(Resources(Server()), before);
    EXPECT_FALSE(Server().PassFixdModeAndReward.At(2));
    EXPECT_FALSE(IsShown(scene.RewardPreview) || game.IsOpen(Name::RewardScene));
}

TEST_F(ChallengesTest, AFinishedChallengeRunContinuesAsPassed) {
    game.VeteranProfile();
    game.Arrange([](Player& p) {
        p.Info = ClientCore::Instance().TrialManager().CreateFixedModeGame(p, 4, 7);
        // Finishes every card of the route without a fight. The run then counts as cleared but has
        // not been settled, as if the game had ended right after the last battle.
        TrialRoute& route = *p.Run().Map().CurRoute();
        while (!route.Finished()) route.DestinyCards.at(route.CurFloor++)->Finished = true;
    });
    ASSERT_TRUE(game.Me().Run().GameCleared());
    game.Restart();
    auto& store = FakeServer::Instance().Store;
    store.LoadAllPlayer();
    store.EnterGameWithData(Player::SlotID(0));
    // The client gets a clone, so that it and the server's store each hold a player of their own,
    // as in normal play.
    game.Open<UIPlayerLogin>(Name::UIPlayerLogin).ContinueGame(store.CurPlayer()->Clone<Player>());
    WaitForScreen();

    ASSERT_TRUE(game.IsOpen(Name::BattleFixedScene));
    const FixedModeScene& scene = View<FixedModeScene>(Name::BattleFixedScene);
    EXPECT_EQ(scene.CurFixdModeID, 4);
    EXPECT_TRUE(IsShown(scene.Flags[3]->DoneObj));
    EXPECT_EQ(Chest(scene), "default");
    EXPECT_EQ(Server().PassFixdModeAndReward.At(4), false);
    // Continuing settles the run: challenge 4 is entered as passed with its chest unpaid, and the
    // run itself is gone.
    EXPECT_FALSE(Server().Info);
}

TEST_F(ChallengesTest, TheCampPlaysTheTutorialAgain) {
    game.VeteranProfile();
    // Taken before the tutorial starts, so it can be shown that the server's step does not move
    // with the client's.
    const int serverStep = Server().GuideID;
    TrainingCamp& camp = OpenCamp();
    // No flag is clicked first: guide mode is the camp's opening choice, and confirming it starts
    // the tutorial at step 1.
    Click(*camp.Frame->ConfirmBtn);
    ASSERT_TRUE(Tutorial::Running());
    EXPECT_EQ(Tutorial::Running()->CurID(), 1);
    EXPECT_EQ(game.Me().GuideID, 1);
    EXPECT_EQ(Server().GuideID, serverStep) << "only the client's copy starts again";
    EXPECT_FALSE(game.IsOpen(Name::TrainningCamp));

    Tutorial::PlayToEnd();
    ASSERT_TRUE(Driver::WaitUntil([] { return !Tutorial::Running(); }, 20));
    EXPECT_TRUE(game.Me().GuideFinished && Server().GuideFinished);
    EXPECT_FALSE(game.Me().Info);
    ASSERT_TRUE(game.IsOpen(Name::MainScene));
}

// Adds the way to the last battle and the choice of a team that can win it, and reuses PlayTo and
// the battle count of the challenges.
class LastBattleTest : public ChallengesTest {
protected:
    UILastBattle& OpenLair() {
        MainScene::Open();
        Driver::Step();
        const auto& sites = View<MainScene>(Name::MainScene).SceneTitles;
        Click(*(*std::ranges::find(sites, SceneNameEnum::Sakia, &SceneTitle::sceneName))->TitleObj);
        return View<UILastBattle>(Name::UILastBattle);
    }

    /// The first of the simulator's teams with which, on a copy of the profile, the greedy player wins the battle.
    TeamInfo WinningTeam(const Sim::Veterancy& veteran) const {
        // The seeds are tried in a set order, so the same profile leads to the same team on each
        // run of the test.
        for (int seed = 1; seed <= 10; ++seed) {
            SRandom dice(seed);
            const TeamInfo team = veteran.ChooseTeam(game.Me(), dice);
            // A new clone for each seed keeps the trial away from the client's run and leaves
            // nothing of the previous team behind.
            const auto copy = game.Me().Clone<Player>();
            PlayerInfo& run = copy->Run();
            for (std::size_t slot = 0; slot < PlayerInfo::HeroNum; ++slot) run.HeroIdInParty[slot] = team.Heros[slot];
            // Pieces that the run already wears are skipped, so SetEquip is called only for those
            // still to be put on.
            for (const EquipPtr& piece : run.AllEquips)
                if (FC::Contains(team.Equips, piece->ID) && !run.HasEquipped(*piece)) run.SetEquip(piece->UID.value());
            if (PointerPlayer::WinningSeed(*copy, 10)) return team;
        }
        throw std::runtime_error("no team wins");
    }

    // Children without a UIPassive are listed by node name, so the one node that belongs to the
    // container shows up beside the effect icons, in display order.
    static std::vector<std::string> Icons(const UILastBattle& lair) {
        std::vector<std::string> names;
        for (const Node* child : lair.EffectContainer->Children()) {
            const auto* icon = child->Get<UIPassive>();
            names.push_back(icon ? icon->GetTrialBattleEffect()->ID : child->Name);
        }
        return names;
    }
};

TEST_F(LastBattleTest, TheLastBattleIsWonAndEndsInTheFinale) {
    // As far as a profile has usually come when it first tries the hardest difficulty.
    game.NewProfile();
    const Sim::Veterancy veteran = Sim::Veterancy::For("Hard");
    game.Arrange([&](Player& p) {
        veteran.GrantTo(p);
        p.UnLockBuilding(EnumName(SceneNameEnum::Sakia));
    });
    UILastBattle& lair = OpenLair();
    EXPECT_EQ(lair.Desc->GetText(), ClientConfig::Translation("LastBattleDesc"));
    EXPECT_FALSE(IsShown(lair.EffectArea));
    SpeakChinese();
    EXPECT_EQ(lair.Desc->GetText(), ClientConfig::Translation("LastBattleDesc"));
    // The language is shared through ClientConfig and would otherwise stay Chinese for the rest of
    // the test.
    ClientConfig::Instance().SetCurrentLanguage(ClientConfig::English);

    Click(*lair.Frame->ConfirmBtn);
    ASSERT_TRUE(game.IsOpen(Name::UIPrepareForBattle));
    EXPECT_EQ(Run().GameMode, GameMode::LastBattle);
    EXPECT_GT(Run().AllHeros.size(), PlayerInfo::HeroNum) << "every hero comes along";
    EXPECT_TRUE(RunScenes::CopiesAgree(game));

    // Nobody is in the party yet: an empty place takes the first hero. The others are those of the first team that the
    // simulator would send and that the greedy player can win with, and so are the pieces that they carry.
    const TeamInfo team = WinningTeam(veteran);
    Click(*View<UIPrepareForBattle>(Name::UIPrepareForBattle).HeroCards[0]->EmptyCardBtn);
    ASSERT_EQ(Run().PartySize(), 1);
    const HeroListWithTopElems& heroes = *View<UIHeroInfo>(Name::UIHeroInfo).HeroList;
    // Slot 0 is included although it is already filled: the hero placed by the first click gives
    // way to the team's own.
    for (std::size_t slot = 0; slot < PlayerInfo::HeroNum; ++slot) {
        Click(*heroes.TopIcons[slot]);
        ASSERT_NO_FATAL_FAILURE(Click(ShownIcon<HeroIcon>(heroes, team.Heros[slot])));
    }
    Click(*View<UIHeroInfo>(Name::UIHeroInfo).Frame->ConfirmBtn);
    ASSERT_EQ(Run().PartySize(), PlayerInfo::HeroNum);

    Click(*View<UIPrepareForBattle>(Name::UIPrepareForBattle).EquipIcons[0]);
    const EquipListWithTopElems& pieces = *View<UIEquipInfo>(Name::UIEquipInfo).EquipList;
    for (std::size_t slot = 0; slot < PlayerInfo::EquipSlotNum; ++slot) {
        // The simulator may leave a slot empty, and then nothing is clicked for it.
        if (!team.Equips[slot]) continue;
        Click(*pieces.TopIcons[slot]);
        ASSERT_NO_FATAL_FAILURE(Click(ShownIcon<EquipIcon>(pieces, *team.Equips[slot])));
    }
    Click(*View<UIEquipInfo>(Name::UIEquipInfo).Frame->ConfirmBtn);
    // As many places must be empty as the team leaves empty; a piece that was not put on would
    // leave one null too many.
    EXPECT_EQ(std::ranges::count(Run().Equipped(), nullptr),
              std::ranges::count(team.Equips, std::optional<std::string>()));
    ASSERT_NO_FATAL_FAILURE(PlayTo(Name::UIFinale));
    EXPECT_EQ(battles, 1);
    EXPECT_TRUE(game.Me().CompleteFinalTrial && Server().CompleteFinalTrial);

    // Removes the finished run and closes every screen, so that OpenLair starts again from the
    // main scene and the lair shows its text for a profile that has won.
    game.Arrange([](Player& p) { p.Info = nullptr; });
    Views().CloseAllUI();
    EXPECT_EQ(OpenLair().Desc->GetText(), ClientConfig::Translation("LastBattleWinDesc"));
}

TEST_F(LastBattleTest, AHardCoreProfileSeesItsEffectsOnceEach) {
    game.NewProfile(true);
    game.Arrange([](Player& p) {
        p.UnLockBuilding(EnumName(SceneNameEnum::Sakia));
        // Starts from an empty set, so the first entry tests the hidden effect area whatever a new
        // profile brings along.
        p.HardCoreInfo->battleEffects.Clear();
    });
    UILastBattle& lair = game.Open<UILastBattle>(Name::UILastBattle);
    lair.EnterUILastBttle();
    EXPECT_FALSE(IsShown(lair.EffectArea)) << "none gathered yet";

    game.Me().HardCoreInfo->battleEffects = {{"Titanium", 2}, {"StrongMonster", 1}};
    lair.EnterUILastBttle();
    // Entering twice must rebuild the icons and not add to them: two effects stay two icons, not
    // four, and the kept node stays in front.
    lair.EnterUILastBttle();
    Driver::Step();
    EXPECT_TRUE(IsShown(lair.EffectArea));
    EXPECT_THAT(Icons(lair), testing::ElementsAre(UILastBattle::KeptName, "Titanium", "StrongMonster"));
    ASSERT_EQ(lair.Effects.size(), 2);
    EXPECT_EQ(lair.Effects[0]->Lv, 2);
    EXPECT_EQ(lair.Effects[1]->Lv, 1);

    // Child 0 is the kept node, so child 1 is the first effect icon, Titanium.
    Driver::Click(*lair.EffectContainer->Children().at(1));
    Driver::Step(2);
    EXPECT_TRUE(IsShown(lair.SkillDesc));
}

} // namespace
} // namespace Quorin
