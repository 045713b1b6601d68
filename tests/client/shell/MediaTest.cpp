/*
 * Checks when music restarts, how pictures and sounds load, and how resource keys are put together
 * from the model and icon tables. Loads are asynchronous: a request returns at once, and
 * Driver::Step() lets it arrive. A loaded asset is held in the name of an owner node until
 * ResMgr::ReleaseAssets is called for that node, so the tests vary the order of loading, stepping
 * and releasing. The fixture records the key of each clip that starts in one shared list.
 */
#include "battle/pve/BattlePVE.h"
#include "battle/units/Boss.h"
#include "battle/units/Hero.h"
#include "client/shell/media/ClientRes.h"
#include "client/shell/media/MusicManager.h"
#include "client/shell/media/ResMgr.h"
#include "client/shell/media/ResMgrEx.h"
#include "data/ClientConfig.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Builders.h"
#include "support/client/ClientTest.h"

namespace Quorin {
namespace {

using testing::ElementsAre;

class MediaTest : public ClientTest {
protected:
    MediaTest() {
        subscriptions.Listen(Audio::Instance().Started, [this](const AudioClip& clip) { played.push_back(clip.Key); });
    }

    Image& NewImage() { return game.Show(Ui::Picture("Symbol/Star")).Get<Image>(); }

    Node& owner = Scene::Instance().Root().AddChild();
    std::vector<std::string> played;
    // Declared after played and therefore destroyed before it, since the callback writes into that
    // list.
    Subscriptions subscriptions;
};

TEST_F(MediaTest, ATuneRestartsOnlyWhenItChangesOrTheGameResumes) {
    MusicManager& music = MusicManager::Instance();
    music.PlayMain();
    music.PlayMain();
    Scene::Instance().NotifyPause(true);
    Scene::Instance().NotifyPause(false);
    // The second PlayMain starts nothing because the tune is already playing; the second entry
    // comes from the resume.
    EXPECT_THAT(played, ElementsAre("Music/Main", "Music/Main"));

    for (int i = 0; i < 8; ++i) music.PlayBattleClip();
    // Eight requests for battle music in a row add one start to the two before. Going to the hall
    // and back then adds two more, which makes five.
    EXPECT_EQ(played.size(), 3u);
    music.PlayHall();
    music.PlayBattleClip();
    EXPECT_EQ(played.size(), 5u);
}

TEST_F(MediaTest, AMissingSoundIsSkipped) {
    UIExt::PlayUISoundEffect("Nothing");
    UIExt::PlayUISoundEffect("CommonButton");
    Driver::Step();
    EXPECT_THAT(played, ElementsAre("Sound/UI/CommonButton"));
}

TEST_F(MediaTest, APictureArrivesOnlyForALivingImageAndOwner) {
    Image &loaded = NewImage(), &failed = NewImage(), &cleared = NewImage(), &noAtlas = NewImage(), &gone = NewImage();
    Node& deadOwner = owner.AddChild();
    std::string calls;
    // The extension is dropped from the key: this loads the same sprite as "Symbol/Lock".
    ResMgrEx::SetImg(loaded, "Symbol/Lock.png", owner, [&] { calls += "loaded "; });
    ResMgrEx::SetImg(failed, "Nothing", owner, [&] { calls += "failed"; });
    ResMgrEx::SetImg(cleared, "", owner, [&] { calls += "cleared"; });
    ResMgrEx::SetIconFromAtlas(noAtlas, "Nothing", "Lock", owner, [&] { calls += "atlas"; });
    ResMgrEx::SetImg(gone, "Symbol/Lock", owner, [&] { calls += "image"; });
    // The image is alive here, so only the death of the owner can hold the callback back. Had the
    // load gone through, the unknown key would also have emptied noAtlas, which must keep its
    // sprite.
    ResMgrEx::SetImg(noAtlas, "Nothing", deadOwner, [&] { calls += "owner"; });
    gone.GetNode().Destroy();
    deadOwner.Destroy();
    // An empty key takes the sprite away at once, without waiting for a step, and its callback
    // never runs.
    EXPECT_FALSE(cleared.GetSprite());
    EXPECT_EQ(calls, "");

    Driver::Step();
    // A key that is not found still runs the callback and leaves the image without a sprite. A
    // missing atlas does neither.
    EXPECT_EQ(calls, "loaded failed");
    EXPECT_EQ(loaded.GetSprite(), Assets::Instance().Load<Sprite>("Symbol/Lock"));
    EXPECT_FALSE(failed.GetSprite());
    EXPECT_TRUE(noAtlas.GetSprite());
}

TEST_F(MediaTest, TheOwnerHoldsAnAssetWhoseCallbackThrew) {
    // A weak pointer does not keep the sprite alive, so its expiry shows the moment at which the
    // last holder let go.
    std::weak_ptr<const Sprite> sprite;
    const auto arrive = [&](const SpriteRef& loaded) {
        sprite = loaded;
        throw std::runtime_error("clumsy");
    };
    ResMgr::Load<Sprite>("Symbol/Dice", arrive, owner);
    Driver::Step();
    // The exception ends in the log instead of leaving Step(), and the owner has the sprite by
    // then, so a release still frees it.
    EXPECT_EQ(game.Logged.Messages.back(), "error on load Symbol/Dice, msg:clumsy");
    EXPECT_FALSE(sprite.expired());
    ResMgr::ReleaseAssets(&owner);
    EXPECT_TRUE(sprite.expired());
}

TEST_F(MediaTest, AnOwnerLetsGoOfEveryLoadAndHoldsOneThatArrivesAfterItLetGo) {
    std::weak_ptr<const Sprite> sprite;
    const auto arrive = [&](const SpriteRef& loaded) { sprite = loaded; };
    // A null owner and one that holds nothing are both accepted.
    ResMgr::ReleaseAssets(nullptr);
    ResMgr::ReleaseAssets(&owner);
    ResMgr::Load<Sprite>("Symbol/Dice", arrive, owner);
    ResMgr::Load<Sprite>("Symbol/Dice", arrive, owner);
    Driver::Step();
    ASSERT_FALSE(sprite.expired());
    ResMgr::ReleaseAssets(&owner);
    EXPECT_TRUE(sprite.expired()) << "both loads let go at once";

    ResMgr::Load<Sprite>("Symbol/Dice", arrive, owner);
    // Releasing before the arrival does not cancel the load: the callback still runs and the owner
    // holds the sprite afterwards.
    ResMgr::ReleaseAssets(&owner);
    Driver::Step();
    EXPECT_FALSE(sprite.expired()) << "held again, until the next release";
    ResMgr::ReleaseAssets(&owner);
    EXPECT_TRUE(sprite.expired());
}

TEST_F(MediaTest, TheModelTableCorrectsKeysAndPlaces) {
    auto& models = ClientConfig::Instance().modelRes;
    models.Set("Imp",
               {.Model = "Devil", .Avatar = "Horns", .ChangeResPrefix = "Hero", .HeroDetailOffsetScale = {{3, 4}}});
    models.Set("Big", {.CardOffsetScale = {{0, 0, 150}}, .HallHeroDetailOffsetScale = std::vector{1}});
    BossNpc boss(nullptr, std::nullopt, 2, 2);
    boss.ID = "Sakia";
    boss.State = "Dragon";
    // Without a row, the key is built from the boss's own ID and state.
    models.Remove(boss.ID);
    BossPart part(nullptr, std::nullopt, &boss, 0, 0);
    part.ID = "Imp";

    EXPECT_EQ(ClientRes::ModelRes(boss), "BossAni/Sakia/Dragon/Dragon");
    EXPECT_EQ(ClientRes::ModelRes(part), "Hero/Devil/Devil");
    // A part takes its avatar from its boss, ID and state joined, although its own row names
    // "Horns".
    EXPECT_EQ(ClientRes::AvatarRes(part), "Boss/SakiaDragon");
    boss.ID = "Imp";
    // The prefix "Hero" puts "Image" between itself and the avatar; another prefix, such as
    // "Undead" below, is followed by the avatar directly.
    EXPECT_EQ(ClientRes::AvatarRes(boss), "Hero/Image/Horns");
    models.Set("Ghoul", {.Avatar = "Rags", .ChangeResPrefix = "Undead"});
    boss.ID = "Ghoul";
    EXPECT_EQ(ClientRes::AvatarRes(boss), "Undead/Rags");
    EXPECT_EQ(ClientRes::Res("FireBreathLion"), "SkillAni/FireBreath/FireBreath");
    ClientConfig::Instance().skillIcons.Remove("FireBreathLion");
    ClientConfig::Instance().skillIcons.Set("Bite", "Fang");
    EXPECT_EQ(ClientRes::Icon("FireBreathLion"), "Skill/FireBreath");
    EXPECT_EQ(ClientRes::Icon("Bite"), "Skill/Fang");
    EXPECT_EQ(ClientRes::HeroDetailOffset("Imp"), Vector2(3, 4));
    // The row gives two numbers, which are the offset; the scale is a third, and 0.78 stands in
    // when it is absent. It is a percentage, so the 150 of "Big" becomes 1.5.
    EXPECT_EQ(ClientRes::HeroDetailScale("Imp"), Vector2(0.78f, 0.78f));
    EXPECT_EQ(ClientRes::CardScale("Big"), Vector2(1.5f, 1.5f));
    // One number is too few for an offset, and reading it throws.
    EXPECT_ANY_THROW(ClientRes::HallHeroDetailOffset("Big"));
}

TEST(MoveRangeTest, FindsTheTurnOfAKnownOutline) {
    const auto found =
        ClientRes::GetMoveRangeImg({{"Direct", {true, false, false, false}}, {"Corner", {false, false, false, false}}});
    // Sprites exist for one position of an outline, and the number tells the turns: three cyclic
    // shifts to the right take 0100 to the 1000 asked for. An outline with no side set has no
    // match and gets -1.
    EXPECT_EQ(found.at("Direct"), (ClientRes::RangeSprite{"UI/MovingRange/G0100", 3}));
    EXPECT_EQ(found.at("Corner"), (ClientRes::RangeSprite{"UI/MovingRange/G", -1}));
}

} // namespace
} // namespace Quorin
