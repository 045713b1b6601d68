/*
 * Checks that the battle board shows what the battle model holds: geometry, tile marks, unit
 * figures, boss parts, floating numbers and effects. A test typically changes the model through
 * Battle() or staged, or calls a view directly, and then reads the views back through Stage() and
 * AvatarOf(). Changes that the picture follows over time need frames in between, which
 * staged.Settle(), Driver::Step() or Driver::Wait() let pass before the reading. Misuse is checked
 * by the text of the failure or of the reported error.
 */
#include "StageTest.h"
#include "battle/factories/MapItemFactory.h"
#include "battle/map/ItemOnMap.h"
#include "client/battle/input/StageOpsLayer.h"
#include "client/battle/playback/DhpInfo.h"
#include "client/battle/stage/LightRenderer.h"
#include "client/battle/stage/MapObj.h"
#include "client/battle/stage/MapTile.h"
#include "client/battle/stage/SetRoundForAni.h"
#include "client/battle/stage/StageEffects.h"
#include "client/battle/stage/WarriorAniNameDefine.h"
#include "client/shell/reporting/BugReporter.h"
#include "engine/assets/Assets.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/Builders.h"
#include "skills/bosses/Anger.h"
#include "support/common/FailureOf.h"

namespace Quorin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Compares by distance, so both coordinates together may be off by less than 0.01; the casts let
// whole numbers and doubles be given alike.
MATCHER_P2(IsNear, x, y, "") {
    return (arg - Vector2{static_cast<float>(x), static_cast<float>(y)}).Length() < 0.01f;
}

// Compares textures and not sprite objects, so two sprites cut from one texture count as the same.
// A key that loads nothing gives false, which keeps a missing picture from matching an image
// without a sprite.
bool Shows(const Image* image, std::string_view key) {
    const SpriteRef wanted = Assets::Instance().Load<Sprite>(key);
    return wanted && image->GetNode().IsActive() && image->GetSprite() &&
           image->GetSprite()->Texture == wanted->Texture;
}

// Cell (9, 5) is the last one. Centres run from -5.4 to 5.4 over nine steps and from 3 to -3 over
// five, so a cell is 1.2 units wide and high. Map positions count in cells with a centre at .5,
// hence (9.5, 5.5). On screen, (5.4, -3) lies 540 right of and 300 below the middle of a 1920 by
// 1080 picture, which gives (1500, 240) with y growing upwards. Cells off the board give the zero
// vector.
TEST_F(StageTest, TheBoardIsCentredWithRowZeroAtTheTop) {
    EXPECT_EQ(Stage().MapRoot->Position(), (Vector2{-5, 3}));
    EXPECT_THAT(Stage().GetGridWorldCenterPos(0, 0), IsNear(-5.4, 3));
    EXPECT_THAT(Stage().GetGridScreenCenterPos(9, 5), IsNear(1500, 240));
    EXPECT_THAT(Stage().WorldPos2MapPos(5.4f, -3), IsNear(9.5, 5.5));
    EXPECT_EQ(Stage().GetGridWorldCenterPos(10, 0), Vector2());
    EXPECT_EQ(Stage().GetGridScreenCenterPos(0, -1), Vector2());
}

TEST_F(StageTest, ZoomKeepsThePinchedPointAndPanKeepsTheBackdropOverTheView) {
    const Vector2 pinched = Stage().WorldPos2MapPos(2, 1);
    Stage().StartScaling();
    // Both factors fall outside the permitted range and must leave the scale at exactly 1, neither
    // applied nor clamped to the nearest limit.
    for (const float refused : {2.1f, 0.7f}) Stage().Scaling(refused, 2, 1);
    EXPECT_EQ(Stage().SceneOffset->Scale().x, 1);

    Stage().Scaling(2, 2, 1);
    EXPECT_THAT(Stage().MapPos2WorldPos(pinched.x, pinched.y), IsNear(2, 1));

    // At scale 2 the backdrop measures 51.2 by 28.8 against a view of 19.2 by 10.8. The offset
    // therefore stops at half the difference, 16 to the right and 9 down, where the backdrop's
    // edge meets the view's.
    Stage().StartDraggingMap(0, 0);
    Stage().DraggingMap(0, 0, 100, -100);
    EXPECT_THAT(Stage().SceneOffset->Position(), IsNear((51.2 - 19.2) / 2, (10.8 - 28.8) / 2));
}

// Row numbers grow downwards, so "up" is row 2. Angles turn a piece clockwise: Start leads up at 0
// and right at 90. A corner depends only on the two sides it joins, not on the direction walked,
// so left to down and down to left share 90.
TEST_F(StageTest, PathPiecesTurnToMeetTheirNeighbours) {
    constexpr Cell left{3, 3}, right{5, 3}, up{4, 2}, down{4, 4};
    const struct {
        Cell Last, Next;
        std::string Piece;
        float Rotation;
    } cases[] = {{NoCell, right, "Start", 90}, {NoCell, left, "Start", -90}, {NoCell, down, "Start", 180},
                 {NoCell, up, "Start", 0},     {left, NoCell, "End", 0},     {right, NoCell, "End", 180},
                 {up, NoCell, "End", 90},      {down, NoCell, "End", -90},   {right, left, "Straight", 90},
                 {up, down, "Straight", 0},    {left, up, "Corner", 180},    {left, down, "Corner", 90},
                 {down, left, "Corner", 90},   {up, right, "Corner", -90},   {right, down, "Corner", 0}};
    MapTile& tile = *Stage().GetMapTileAt(4, 3);
    for (const auto& [last, next, piece, rotation] : cases) {
        SCOPED_TRACE(fmt::format("from ({},{}) to ({},{})", last.X, last.Y, next.X, next.Y));
        // The middle pair is (0, 0) although the tile lies at (4, 3), so the expected turns come
        // out only if the tile reckons from its own cell.
        tile.SetPathArrow(last.X, last.Y, 0, 0, next.X, next.Y);
        EXPECT_TRUE(Shows(tile.PathFlag, "UI/BattleField/PathIcon/" + piece));
        EXPECT_EQ(tile.PathFlag->GetNode().Rotation(), rotation);
    }
    tile.SetCard(nullptr);
    EXPECT_FALSE(IsShown(tile.PathFlag));
}

// ClearFlagsWithoutRange drops the click frame but spares the move range, while ClearFlags takes
// the range and the boss part mark too. One open side alone needs the straight piece and no
// corner.
TEST_F(StageTest, AnOutlineSurvivesOnlyTheClearingThatSparesIt) {
    MapTile& tile = *Stage().GetMapTileAt(4, 3);
    tile.SetNpcMoveRangeType(MoveRangeShape{{true, false, false, false}, {}});
    tile.SetSelected(true);
    EXPECT_EQ(tile.NpcMoveRangeDirect->GetNode().Rotation(), 270);
    EXPECT_FALSE(IsShown(tile.NpcMoveRangeCorner));

    tile.ClearFlagsWithoutRange();
    EXPECT_TRUE(tile.NpcMoveRange->IsActive());
    EXPECT_FALSE(IsShown(tile.ClickFrame));
    tile.SetIsBossPart(true);
    tile.ClearFlags();
    EXPECT_FALSE(tile.NpcMoveRange->IsActive());
    EXPECT_FALSE(IsShown(tile.BossPartFlag));
}

TEST_F(StageTest, StartCellsFollowTheHeroesDuringTheDeploymentOnly) {
    staged.Begin({});
    const auto [fx, fy] = HeroIn(0)->Pos();
    // The last start cell must not be the first hero's own, or the same cell would be expected to
    // be both Empty and Hero.
    const auto [tx, ty] = Battle().Map().RespawnForChamp().back();
    staged.Room().DoExchangeWarroirsPosition(fx, fy, tx, ty);
    staged.Settle();
    EXPECT_EQ(Stage().GetMapTileAt(fx, fy)->ShowSpwanFlag(), SpwanMode::Empty);
    EXPECT_EQ(Stage().GetMapTileAt(tx, ty)->ShowSpwanFlag(), SpwanMode::Hero);

    staged.Fight();
    EXPECT_EQ(Stage().GetMapTileAt(tx, ty)->ShowSpwanFlag(), SpwanMode::None);
    EXPECT_THAT(staged.Mismatches(), IsEmpty());
}

TEST_F(StageTest, MisuseOfViewsIsReported) {
    Hero* hero = HeroIn(0);
    EXPECT_EQ(FailureOf([&] { Stage().CreateAvatar(0, 0, hero); }), "avatar for Barlok has already been on the map");
    EXPECT_EQ(FailureOf([&] { Stage().GetMapObjByObj(hero); }), "item should have a mapitem in battle map");

    MapAvatar& avatar = AvatarOf(hero);
    Stage().RemoveAvatar(avatar, true);
    EXPECT_EQ(FailureOf([&] { Stage().RemoveAvatar(avatar, true); }), "avatar for Barlok is not on the map");
    EXPECT_EQ(Stage().GetAvatarByWarrior(hero), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("error on find avatar on map when try find Barlok")));
}

// Of the boss's eight views just one is unhidden, the figure. Asking for the avatar of the boss or
// of a part gives that figure, whereas asking by cell gives the view on that cell, whose Warrior
// may be the part.
TEST_F(BossStageTest, HasAViewOnEachCellAndOneFigure) {
    const auto [x, y] = Boss()->Pos();
    const auto views = Stage().GetAllAvatarsByWarrior(Boss());
    EXPECT_EQ(views.size(), 6 + 2);
    EXPECT_EQ(std::ranges::count(views, false, &MapAvatar::HiddenAvatar), 1);
    EXPECT_EQ((Cell{AvatarOf(Boss()).X(), AvatarOf(Boss()).Y()}), (Cell{x, y}));
    EXPECT_EQ(Stage().GetAvatarByWarrior(Boss(), true, true, x + 1, y - 1), Stage().GetAvatarAt(x + 1, y - 1));

    BossPart* part = Boss()->Subs.at(0);
    const auto [px, py] = part->Pos();
    EXPECT_EQ(&AvatarOf(part), &AvatarOf(Boss()));
    EXPECT_EQ(Stage().GetAvatarAt(px, py)->Warrior, part);
    EXPECT_TRUE(IsShown(Stage().GetMapTileAt(px, py)->BossPartFlag));

    Battle().Force2Die(part);
    staged.Settle();
    EXPECT_FALSE(IsShown(Stage().GetMapTileAt(px, py)->BossPartFlag));
}

TEST_F(BossStageTest, APartShowsTheWholeBossRangeAndNeverItsBody) {
    // Cells come in the order of Tiles, so two readings can be compared without sorting.
    const auto marked = [] {
        std::vector<Cell> cells;
        for (const MapTile* tile : Stage().Tiles)
            if (IsShown(tile->SelRangeFlag)) cells.push_back({tile->X(), tile->Y()});
        return cells;
    };
    StageOpsLayer& layer = *Stage().SkillPreviewOps;
    layer.ShowAttackRange(Boss(), false);
    const std::vector<Cell> whole = marked();
    // With nothing marked, the comparison and the loop below would both pass without proving
    // anything.
    ASSERT_FALSE(whole.empty());
    layer.ShowAttackRange(Boss()->Subs.at(0), false);
    EXPECT_EQ(marked(), whole);
    for (const MapAvatar* view : Stage().GetAllAvatarsByWarrior(Boss()))
        EXPECT_THAT(whole, testing::Not(testing::Contains(Cell{view->X(), view->Y()})));
}

TEST_F(BossStageTest, ALookupByCellWithoutACellIsReportedAndStillFindsTheFigure) {
    Subscriptions subscriptions;
    std::vector<std::string> reported;
    subscriptions.Listen(BugReporter::Instance().Requested,
                         [&](std::string_view message) { reported.emplace_back(message); });
    // Column -1 names no cell, so the lookup reports it and falls back to the figure instead of
    // giving null.
    EXPECT_EQ(Stage().GetAvatarByWarrior(Boss(), true, true, -1, 0), &AvatarOf(Boss()));
    EXPECT_THAT(reported, ElementsAre("error on GetAvatarByWarrior"));
}

TEST_F(BossStageTest, ItsPartsStandIdleAsTheBossDoes) {
    BossPart* part = Boss()->Subs.at(0);
    // Asks anew at each call, so the second reading sees the buff. Anger is put on the boss alone,
    // yet the part's idle changes with it, while the hero and the null warrior keep "idle".
    const auto idles = [&] {
        return std::vector<std::string_view>{
            WarriorAniNameDefine::IdleAni(nullptr), WarriorAniNameDefine::IdleAni(HeroIn(0)),
            WarriorAniNameDefine::IdleAni(Boss()), WarriorAniNameDefine::IdleAni(part)};
    };
    EXPECT_THAT(idles(), ElementsAre("idle", "idle", "idle", "idle"));
    Battle().AddBuff(Battle().Create<Anger>("Anger", Boss()));
    EXPECT_THAT(idles(), ElementsAre("idle", "idle", "AngerIdle", "AngerIdle"));
}

// The first call to Dhps() fixes the amounts, so a hit must be filled in completely before
// anything reads it.
TEST(DamageOfAHit, IsTakenAtTheFirstReadingAndKept) {
    DhpInfo hit{.Physic = 3, .Magic = 4};
    EXPECT_THAT(hit.Dhps(), ElementsAre(3, 4, 0));
    hit.Magic = 9;
    EXPECT_THAT(hit.Dhps(), ElementsAre(3, 4, 0));
}

TEST_F(StageTest, TheShieldBarComesBackWithTheShield) {
    Warrior* foe = Foes().at(0);
    foe->MaxES = 0;
    AvatarOf(foe).RefreshAttrs(false);
    EXPECT_FALSE(IsShown(AvatarOf(foe).Shield));

    foe->MaxES = 40;
    // Ten points of a maximum of 40 make the bar 0.25 wide. Here AddES alone has to bring the bar
    // back, as no RefreshAttrs follows.
    Battle().AddES(foe, 10);
    EXPECT_TRUE(IsShown(AvatarOf(foe).Shield));
    EXPECT_EQ(AvatarOf(foe).Shield->GetNode().Scale().x, 0.25f);
}

TEST_F(StageTest, OnlyThePlayersUnitsTurnGreyAndStandStill) {
    // The cast gives both list entries one type, which the braced list needs to be deduced.
    for (Warrior* unit : {static_cast<Warrior*>(HeroIn(0)), Foes().at(0)})
        Battle().SetWarriorActionDoneState(unit, true);
    Driver::Step(2);
    EXPECT_EQ(AvatarOf(HeroIn(0)).SkAni->Color, MapAvatar::actionDoneColor);
    EXPECT_EQ(Playing(HeroIn(0)), "");
    EXPECT_EQ(AvatarOf(Foes().at(0)).SkAni->Color, Color::White);

    // The three changes happen with no frame between them, so the last one must win whatever the
    // earlier ones began.
    for (const bool done : {false, true, false}) Battle().SetWarriorActionDoneState(HeroIn(0), done);
    Driver::Step(2);
    EXPECT_EQ(AvatarOf(HeroIn(0)).SkAni->Color, Color::White);
    EXPECT_EQ(Playing(HeroIn(0)), "idle");
}

TEST_F(StageTest, AMissingFigureIsPlayedByTheHog) {
    HeroIn(0)->State = "Nobody";
    AvatarOf(HeroIn(0)).SetAni("hurt", false);
    EXPECT_EQ(AvatarOf(HeroIn(0)).SkAni->Data()->Key, "NpcAni/Hog/Hog");
    EXPECT_EQ(Playing(HeroIn(0)), "hurt");
}

TEST_F(StageTest, AnItemCrossesADecorationWithoutMovingIt) {
    const Cell home = HeroIn(0)->GetAroundVacancy(1).at(0);
    const auto& decoration = Battle().Map().DecorationsInfo().at(0);
    ItemOnMap* item = MapItemFactory::Create("Whetstone", Battle());
    Battle().AddObjAt(home.X, home.Y, item);

    // The second move matters as much as the first: stepping off must leave the decoration's view
    // on its cell.
    for (const Cell cell : {Cell{decoration.x, decoration.y}, home}) {
        Battle().MoveMapItem(item, cell.X, cell.Y);
        EXPECT_THAT(staged.Mismatches(), IsEmpty());
    }
}

TEST_F(StageTest, EveryObjectPictureShowsAtTheSameSize) {
    MapObj& view = *Stage().MapRoot->GetAllInChildren<MapObj>().at(0);
    // A picture of 60 by 240 is scaled by 2 and 0.5, so both sides come to 120.
    view.SR->SetSprite(std::make_shared<Sprite>(Sprite::Whole(Texture::Create(Bitmap(60, 240)))));
    view.ResetImgScale();
    EXPECT_THAT(view.SR->GetNode().Scale(), IsNear(2, 0.5));
}

TEST_F(StageTest, ANumberWaitsShowsAndStopsOnce) {
    auto& number = TextMeshUpAni::Create(25, TextMeshUpAni::BattleNumsColor::Green);
    int stops = 0;
    number.AfterStop = [&] { ++stops; };
    number.Duration = 1;
    number.StartAni(0.3f);
    AvatarOf(HeroIn(0)).AddDhpAni(number);
    EXPECT_EQ(number.TextMesh->Color, Color::Parse("#90e562"));

    // The number should show from 0.3 to 1.3 seconds. With fifty steps to the second, 14 steps
    // make 0.28 and 64 make 1.28, each just short of a change, and 84 are well past the end.
    Driver::Step(14);
    EXPECT_FALSE(number.Body->IsActive());
    Driver::Step(50);
    EXPECT_TRUE(number.Body->IsActive());
    Driver::Step(20);
    EXPECT_FALSE(number.Body->IsActive());
    EXPECT_EQ(stops, 1);
}

TEST_F(StageTest, ANumberPopsRisesFiftyPixelsAndFadesWithinSevenTenthsOfASecond) {
    auto& number = TextMeshUpAni::Create(25, TextMeshUpAni::BattleNumsColor::Red);
    int stops = 0;
    number.AfterStop = [&] { ++stops; };
    number.StartAni(0);
    AvatarOf(HeroIn(0)).AddDhpAni(number);
    // Taken from the outer node, which serves as the fixed starting point; the Body inside it is
    // what rises, pops and fades.
    const Vector2 start = number.GetNode().LocalToScreen()({});
    Driver::Step(1);
    const float popping = number.Body->Scale().x;
    Driver::Step(33);
    // The readings below describe the last moments of the flight, so they mean something only
    // while the number is still shown.
    ASSERT_TRUE(number.Body->IsActive());
    const float risen = (number.Body->LocalToScreen()({}) - start).Length();
    EXPECT_NEAR(risen, 50, 1.5);
    EXPECT_LT(popping, 1);
    EXPECT_EQ(number.Body->Scale().x, 1);
    EXPECT_LT(number.Body->Tint.a, 0.3f);
    Driver::Step(3);
    EXPECT_FALSE(number.Body->IsActive());
    EXPECT_EQ(stops, 1);
}

TEST_F(StageTest, SmokeHidesAnArrivalAndClears) {
    int arrivals = 0;
    ShowSmoke::ShowSmokeOnGrid(2, 3, [&] { ++arrivals; });
    // The smoke's node is found by a name built from its column and row.
    EXPECT_NE(Stage().MapRoot->Find("smoke_2_3"), nullptr);
    Driver::Wait(0.7f);
    EXPECT_EQ(arrivals, 1);
    Driver::Wait(2);
    EXPECT_EQ(Stage().MapRoot->Find("smoke_2_3"), nullptr);
}

TEST_F(StageTest, TheSunDoesNotShineInCaves) {
    for (const std::string env : {"Cave", "Grass"}) {
        // Each round starts a new battle, and Suits accepts only one whose map has the wanted
        // surroundings.
        staged.Begin({.Suits = [&](BattlePVE& battle) { return battle.Map().Env() == env; }});
        EXPECT_EQ(IsShown(Stage().mapLightRender), env == "Grass");
    }
}

TEST_F(StageTest, TheRoundBannerTakesOneNumberARun) {
    SetRoundForAni banner;
    Ui::Row(Ui::Picture().Bind(banner.Num1), Ui::Picture().Bind(banner.Num2));
    banner.SetRound(12);
    // The first number given stays: 12 puts 1 and 2 into the two pictures, and the later 7 changes
    // neither.
    banner.SetRound(7);
    EXPECT_TRUE(Shows(banner.Num1, "UI/RoundAnimation/1"));
    EXPECT_TRUE(Shows(banner.Num2, "UI/RoundAnimation/2"));
}

} // namespace
} // namespace Quorin
