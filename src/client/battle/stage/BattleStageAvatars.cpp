/*
 * Keeps the avatars that stand for units on the stage, and finds the one that belongs to a unit or
 * a cell. A boss has an avatar in each of its cells, of which the one at its own position is
 * shown; the others, and those of its parts, are hidden but can still be found. CreateAvatar adds
 * to Avatars through AddAvatarPosition, RemoveAvatar takes an entry out and destroys its node, and
 * the lookups walk the list in order of creation. ArrangeLabels places names and bars from the
 * same list.
 */
#include <algorithm>
#include <iterator>

#include "battle/pve/BattleModes.h"
#include "battle/units/Boss.h"
#include "client/battle/input/InBattleOps.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/BoardLabels.h"
#include "client/battle/stage/IStageHud.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/battle/stage/MapTile.h"
#include "client/battle/stage/WarriorAniNameDefine.h"
#include "client/shell/reporting/BugReporter.h"
#include "client/shell/views/UIExt.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "framework/Assert.h"
#include "framework/Log.h"

namespace Quorin {
namespace {

bool IsBossOrPart(const Warrior* unit) {
    return Is<BossNpc>(unit) || Is<BossPart>(unit);
}

std::string NotOnMap(const MapAvatar& avatar) {
    return "avatar for " + avatar.Warrior->ID + " is not on the map";
}

} // namespace

MapAvatar& BattleStage::CreateAvatar(int x, int y, Warrior* warrior) {
    MapAvatar& avatar = MapAvatar::Create(*this, warrior);
    const bool isPart = Is<BossPart>(warrior);
    if (MapTile* tile = GetMapTileAt(x, y); tile && isPart) tile->SetIsBossPart(true);
    // A boss whose position is (3, 2) and which also covers (4, 2) is shown by the avatar at (3,
    // 2), and the one at (4, 2) is hidden. The flag has to be set before AddAvatarPosition, which
    // refuses a second visible avatar for a unit.
    avatar.SetHiddenAvatar(isPart || (Is<BossNpc>(warrior) && warrior->Pos() != Cell{x, y}));

    AddAvatarPosition(avatar, x, y);
    avatar.RefreshAttrs(IsBossOrPart(warrior));
    avatar.RefreshActionDone(false);
    // A hidden avatar gets neither the idle animation nor sound, so a boss over several cells is
    // not heard several times.
    if (!avatar.HiddenAvatar()) {
        avatar.SetAni(WarriorAniNameDefine::IdleAni(warrior), true);
        PlaySound(avatar);
    }

    if (warrior->ID == "AssassinElite" && !dynamic_cast<BattleGuide*>(Battle())) {
        UIExt::ShowGameTip(GameTip::Assassin);
    }
    return avatar;
}

void BattleStage::AddAvatarPosition(MapAvatar& avatar, int x, int y) {
    // Hidden avatars of a unit may be added in any number. A second visible one fails the assert
    // before the list or the cell is changed.
    const bool shownTwice = !avatar.HiddenAvatar() && FindAvatar([&](const MapAvatar& other) {
        return other.Warrior == avatar.Warrior && !other.HiddenAvatar();
    });
    FC::Assert(!shownTwice, [&] { return "avatar for " + avatar.Warrior->ID + " has already been on the map"; });
    avatar.SetCell(x, y);
    Avatars.push_back(&avatar);
}

void BattleStage::SetAvatarPosition(MapAvatar& avatar, int x, int y) {
    FC::Assert(std::ranges::count(Avatars, &avatar) > 0, [&] { return NotOnMap(avatar); });
    // The cell is kept in the avatar and not in the list, so a move leaves the order of creation
    // as it was.
    avatar.SetCell(x, y);
}

void BattleStage::RemoveAvatar(MapAvatar& avatar, bool checkExist) {
    if (MapTile* tile = GetMapTileAt(avatar.X(), avatar.Y()); tile && Is<BossPart>(avatar.Warrior)) {
        tile->SetIsBossPart(false);
    }
    if (std::erase(Avatars, &avatar) > 0) {
        // The input layer is told before the node is destroyed, as it is handed the avatar itself,
        // and only while the fight's layer is the current one.
        if (InBattleOps && CurrentOpLayer() == InBattleOps.get())
            InBattleOps->LeaveCell(avatar, {avatar.X(), avatar.Y()});
        avatar.GetNode().Destroy();
    } else {
        // An avatar missing from the list is an error only for callers that ask for the check.
        FC::Assert(!checkExist, [&] { return NotOnMap(avatar); });
    }
}

void BattleStage::ForeachAvatar(const std::function<void(MapAvatar&)>& fun, const Condition& continueCondition) const {
    // The walk goes over a copy, because fun may add or remove avatars, which would upset a walk
    // over the list itself. One destroyed on the way is skipped, and one added is not visited.
    for (MapAvatar* avatar : std::vector(Avatars)) {
        if (continueCondition && !continueCondition()) return;
        if (!avatar->IsDestroyed()) fun(*avatar);
    }
}

MapAvatar* BattleStage::FindAvatar(const std::function<bool(const MapAvatar&)>& accept) const {
    const auto found = std::ranges::find_if(Avatars, [&](const MapAvatar* avatar) { return accept(*avatar); });
    return found == Avatars.end() ? nullptr : *found;
}

MapAvatar* BattleStage::FindMainAvatar(const Warrior* unit) const {
    return FindAvatar([unit](const MapAvatar& avatar) {
        // Hidden avatars are passed over for a big object, so that a boss gives the one on show.
        // Any other unit is found even while it is hidden.
        return avatar.Warrior == unit && !(unit->AsBigObj() && avatar.HiddenAvatar());
    });
}

MapAvatar* BattleStage::GetAvatarByWarrior(const Warrior* warrior, bool findOwner, bool findByPos, int x, int y) const {
    if (!warrior) return nullptr;
    const auto* part = As<BossPart>(warrior);
    // With findOwner a part is looked up as its boss; without it, as itself.
    const Warrior* target = part && findOwner ? part->Master : warrior;

    MapAvatar* found = nullptr;
    if (findByPos) {
        // The default of -1 means that no position was given. The call is then reported, and
        // answered with the unit's main avatar if there is one.
        if (x == -1 || y == -1) {
            const auto text =
                fmt::format("error : warrior {} findOwner {} findByPos {}", warrior->ID, findOwner, findByPos);
            Log::Info(text);
            BugReporter::SaveAndSendError("error on GetAvatarByWarrior", text);
            found = FindMainAvatar(target);
        }
        if (!found) {
            found = FindAvatar([&](const MapAvatar& avatar) {
                // The position counts only for bosses and parts. A boss covering (3, 2) and (4,
                // 2), asked for at (4, 2), gives the avatar there even though it is hidden, while
                // a hero asked for at a cell it has left is still found.
                return avatar.Warrior == target && (!IsBossOrPart(target) || (avatar.X() == x && avatar.Y() == y));
            });
        }
    } else {
        found = FindMainAvatar(target);
        // Her next form is still hidden while the death of the last one waits to be shown.
        if (!found && warrior->ID == "Sakia") {
            // The match goes by ID and State instead of by pointer, as the avatar may hold another
            // Warrior object than the one asked for.
            found = FindAvatar([&](const MapAvatar& avatar) {
                return avatar.Warrior->ID == warrior->ID && avatar.Warrior->State == warrior->State;
            });
        }
    }

    if (!found && warrior->IsOnMap() && target->IsOnMap()) {
        Log::Error(fmt::format("error on find avatar on map when try find {} with findowner_{} findbypos_{}_{}_{}",
                               warrior->ID, findOwner, findByPos, x, y));
    }
    return found;
}

std::vector<MapAvatar*> BattleStage::GetAllAvatarsByWarrior(const Warrior* warrior) const {
    std::vector<MapAvatar*> found;
    for (MapAvatar* avatar : Avatars) {
        const auto* part = As<BossPart>(avatar->Warrior);
        // Hidden avatars are included. Given a part, this finds that part's own avatars and not
        // those of its boss.
        if (avatar->Warrior == warrior || (part && part->Master == warrior)) found.push_back(avatar);
    }
    return found;
}

MapAvatar* BattleStage::GetAvatarAt(int x, int y) const {
    MapAvatar* taken = nullptr;
    for (MapAvatar* avatar : Avatars) {
        if (avatar->X() != x || avatar->Y() != y) continue;
        // The first avatar found in the cell stays unless it is hidden, the next one is a boss
        // part, or only the next one's unit has SetPos. So a hidden boss cell gives way to
        // whatever follows it, and a part displaces even a visible avatar.
        if (!taken || taken->HiddenAvatar() || Is<BossPart>(avatar->Warrior) ||
            (avatar->Warrior->SetPos() && !taken->Warrior->SetPos())) {
            taken = avatar;
        }
    }
    return taken;
}

/// Top row first, so that a label gives way downwards, towards the cell below, where the unit's own name hangs. A
/// number or mark rises from a unit into the cell above, where that unit's name hangs: labels give way to it while it
/// is shown, so that it rises and fades in full and covers no name.
void BattleStage::ArrangeLabels() const {
    std::vector<MapAvatar*> shown;
    std::vector<Rect> numbers;
    for (MapAvatar* avatar : Avatars) {
        avatar->Plate->SetActive(LabelsShown);
        // The old shift is taken back before the label is measured below; otherwise each call
        // would add to the last one's result.
        avatar->ShiftLabel({});
        if (avatar->ShowsLabel()) shown.push_back(avatar);
        // Numbers are gathered from units without a label too, since they can rise over a
        // neighbour's name.
        std::ranges::copy(avatar->NumberParts(), std::back_inserter(numbers));
    }
    // The row is compared before the column: a unit at (5, 1) comes before one at (2, 3). Avatars
    // in the same cell keep their order of creation.
    std::ranges::stable_sort(shown, {}, [](const MapAvatar* avatar) { return std::pair(avatar->Y(), avatar->X()); });

    const Rect area = VisibleBoard();
    std::vector<MapAvatar*> arranged;
    std::vector<Rect> labels;
    for (MapAvatar* avatar : shown) {
        // A unit out of sight keeps its label beside it.
        if (!area.Contains(GetGridScreenCenterPos(avatar->X(), avatar->Y()))) continue;
        // Both lists grow together, so that an index means the same unit in arranged, in labels
        // and in the shifts returned for them.
        arranged.push_back(avatar);
        labels.push_back(avatar->LabelScreenRect());
    }
    const std::vector<Vector2> shifts = BoardLabels::Arrange(labels, area, Hud().CoveredScreen(), numbers);
    for (std::size_t i = 0; i < arranged.size(); ++i) arranged[i]->ShiftLabel(shifts[i]);
}

} // namespace Quorin
