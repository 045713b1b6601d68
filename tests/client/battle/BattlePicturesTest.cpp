#include <cstdint>

#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "support/client/ClientTest.h"
#include "support/client/StagedBattle.h"

namespace Quorin {
namespace {

/// A boss battle drawn frame by frame as a window draws it, up to the draw list, so that what is read when first
/// drawn is read then.
class BattlePictures : public ClientTest {
protected:
    BattlePictures() { drawing.Listen(Scene::Instance().Drawing, this, &BattlePictures::Draw); }
    void Draw() { Scene::Instance().Draw(list); }

    DrawList list;
    Subscriptions drawing;
    StagedBattle staged{game};
};

TEST_F(BattlePictures, OfTheCloseUpsAreReadWhileTheBattleIsBuiltAndNotAtTheirFirstBlow) {
    staged.Begin({.Type = "Boss", .Boss = "Cthul"});
    staged.Fight();
    const std::uint64_t begun = Bitmap::TexelsRead();
    // The close-up's two backdrops, read at its first blow, held that frame for a tenth of a second.
    staged.PlayTurn();
    staged.PlayTurn();
    // Icons of statuses and cards and the enemy's banner are read as they first show: far less than a screen.
    EXPECT_LT(Bitmap::TexelsRead() - begun, 1920 * 1080);
}

} // namespace
} // namespace Quorin
