/*
 * Takes a run from screen to screen by clicking: `Advance` finds the one screen that is open and
 * does there what leads onward, so repeated calls carry the run along. With `options.Fighting` the
 * pointer player fights each battle on a seed picked beforehand; otherwise the battle is declared
 * won once its stage is open. The seed has to be picked before the battle is entered, which is why
 * that happens on the screens ahead of it. Both ways end in `LeaveResult`.
 */
#include "support/client/WholeRun.h"

#include <ranges>

#include "battle/map/BattleMap.h"
#include "battle/messages/RunningBattle.h"
#include "battle/units/Hero.h"
#include "client/battle/hud/UIBattleStage.h"
#include "client/battle/prepare/UIBattlePreview.h"
#include "client/battle/prepare/UIPrepareForBattle.h"
#include "client/screens/heroes/UIHeroInfo.h"
#include "client/screens/hub/MainScene.h"
#include "client/screens/run/UISelectDifficulty.h"
#include "client/screens/run/UISelectTrialRoute.h"
#include "client/screens/run/UIWinLoseSummery.h"
#include "client/screens/run/events/UIDestinyCardDetail.h"
#include "client/shell/View.h"
#include "client/shell/app/GameDriver.h"
#include "client/widgets/GameTips.h"
#include "client/widgets/frame/GeneralFrame.h"
#include "client/widgets/heroes/HeroCard4PreparingBattle.h"
#include "client/widgets/icons/IconLists.h"
#include "client/widgets/icons/Icons.h"
#include "framework/FC.h"
#include "progression/profile/Player.h"
#include "progression/run/PlayerInfo.h"
#include "support/client/HeadlessGame.h"
#include "support/client/ScreenClicks.h"

namespace Quorin {
namespace {

namespace Name = UIViewName;
using ScreenClicks::Click;

template <class T>
T& View(std::string_view path) {
    // Expects the view to be there. The reference lasts only as long as the view does, so it must
    // not be used after a click that closes it.
    return *UIViewManager::Ins().GetView<T>(path).operator->();
}

bool IsShown(UIExt::NodeRef part) {
    return part->IsActiveInScene();
}

const DifficultyBtn& DifficultyAt(const UISelectDifficulty& screen, int place) {
    const auto& buttons = screen.DifficultyBtns;
    // `Hardest` means the last button that is not locked, searched from the end: of five buttons
    // with the last two locked, it is the one at index 2. Any other place is used as the index
    // itself, locked or not.
    if (place != WholeRun::Hardest) return *buttons.at(static_cast<std::size_t>(place));
    const auto open = std::ranges::find_if(buttons | std::views::reverse,
                                           [](const DifficultyBtn* button) { return !IsShown(button->LockObj); });
    FC::Assert(open != buttons.rend(), "every difficulty is locked");
    return **open;
}

} // namespace

const std::vector<std::pair<std::string, std::string>> WholeRun::Screens = {
    {Name::MainScene, ""},
    {Name::UIAdjustTeam, ""},
    {Name::UISelectDifficulty, Name::UIAdjustTeam},
    {Name::UISelectTrialRoute, ""},
    {Name::UIHall, Name::UIDestinyCardDetail},
    {Name::UIDestinyCardDetail, ""},
    {Name::UIDestinyCardResult, ""},
    {Name::UITavern, ""},
    {Name::UICasino, ""},
    {Name::UIHeroInfo, ""},
    {Name::UIEquipOps, ""},
    {Name::UIPrepareForBattle, ""},
    {Name::UIBattlePreview, Name::UIPrepareForBattle},
    {Name::UIBattleStage, Name::UIPrepareForBattle},
    {Name::UINewHeroTip, Name::UIDestinyCardDetail},
    {Name::UISummery, ""},
};

// Joins the names of all the open screens. Only when exactly one is open is the outcome the name
// of an open screen; none gives an empty string and two give a compound, and `Advance` stops at
// either.
std::string WholeRun::Current() const {
    std::string open;
    for (const auto& [screen, elsewhere] : Screens)
        if (game.IsOpen(screen)) open += screen;
    return open;
}

void WholeRun::CloseGameTips() {
    if (!game.IsOpen(Name::GameTips)) return;
    PointerPlayer::CloseGameTips();
    ScreenClicks::WaitForScreen();
}

void WholeRun::Advance() {
    // Tips are not among `Screens`, so they would go unnoticed and lie over whatever is clicked
    // next.
    CloseGameTips();
    const std::string screen = Current();
    FC::Assert(game.IsOpen(screen), [&] { return "not exactly one screen is open: " + screen; });
    if (screen == Name::MainScene) return Click(*View<MainScene>(screen).BtnEnterBattle);
    if (screen == Name::UIBattlePreview && options.Fighting) return Fight();
    if (screen == Name::UIBattlePreview) return Click(*View<UIBattlePreview>(screen).EnterBattleBtn);
    if (screen == Name::UIBattleStage) return Win();
    // The steps from here on do not return: they prepare or select something, and the click that
    // moves on is made at the end.
    if (options.Fighting && screen == Name::UIPrepareForBattle) {
        // The party must be complete first, as the seed is judged by how this party fares.
        FillParty();
        fighter.PickWinningSeed();
    }
    // A prisoner's battle begins as soon as the cell is opened.
    if (options.Fighting && screen == Name::UIDestinyCardDetail && Run().CurrentCard()->ID == "Escape")
        fighter.PickWinningSeed();
    // This only selects the difficulty, and the common steps below confirm it. The route is
    // handled in the same way.
    if (screen == Name::UISelectDifficulty) Click(DifficultyAt(View<UISelectDifficulty>(screen), options.Difficulty));
    if (screen == Name::UISelectTrialRoute) {
        const auto& icons = View<UISelectTrialRoute>(screen).TrialRouteIcons;
        const auto open = std::ranges::find_if(icons, [](const auto* icon) { return !icon->TrialRoute->Finished(); });
        FC::Assert(open != icons.end(), "every route is finished, and the run goes on");
        Click(**open);
    }
    Node& view = View<UIContent>(screen).GetNode();
    // An event that can be chosen goes before the confirm button, and the first one found is
    // taken.
    for (const auto* event : view.GetAllInChildren<DestinyCardEventUnit>())
        if (event->UnitBtn->IsInteractable()) return Click(*event);
    const GeneralFrame* frame = view.GetInChildren<GeneralFrame>();
    FC::Assert(frame != nullptr, [&] { return screen + " has neither an event to choose nor a button to go on"; });
    Click(*frame->ConfirmBtn);
}

PlayerInfo& WholeRun::Run() const {
    return game.Me().Run();
}

void WholeRun::FillParty() {
    for (std::size_t slot = 0; slot < PlayerInfo::HeroNum; ++slot) {
        // Read afresh for each slot, because the pass before may have added a hero.
        const HeroInfos party = Run().GetHerosInParty();
        const HeroInfos alive = Run().AllAliveHeros();
        // The first living hero who is not in the party yet. When there is none, the remaining
        // slots stay empty.
        const auto waiting =
            std::ranges::find_if(alive, [&](const HeroInfoPtr& hero) { return !FC::Contains(party, hero); });
        if (party[slot] || waiting == alive.end()) continue;
        Click(*View<UIPrepareForBattle>(Name::UIPrepareForBattle).HeroCards[slot]->EmptyCardBtn);
        const UIHeroInfo& screen = View<UIHeroInfo>(Name::UIHeroInfo);
        // If a hero already stands in the slot once the screen is open, no icon is clicked and the
        // choice is just confirmed.
        if (!Run().GetHerosInParty()[slot]) Click(ScreenClicks::ShownIcon<HeroIcon>(*screen.HeroList, (*waiting)->ID));
        Click(*screen.Frame->ConfirmBtn);
        // `party` was read before the clicks, so with two heroes in it the run must now count
        // three.
        const auto size = std::ranges::count_if(party, [](const HeroInfoPtr& hero) { return hero != nullptr; }) + 1;
        FC::Assert(Run().PartySize() == size, [&] { return "the party does not take " + (*waiting)->ID; });
    }
}

void WholeRun::Fight() {
    // Noted before the fight, while the current card is still the one that led to it.
    Fought.push_back(Run().CurrentCard()->ID);
    const WinInfo outcome = fighter.Fight();
    FC::Assert(outcome == WinInfo::Win, [&] { return "the battle of " + Fought.back() + " is lost"; });
    LeaveResult();
}

void WholeRun::Win() {
    RunningBattle& running = *GameDriver::Instance().Running;
    // In an `Escape` battle the player's heroes are taken off the map as `Escaped`, and this has
    // to happen before the win is declared, while the battle still goes on.
    if (Run().CurrentCard()->ID == "Escape") {
        for (Hero* prisoner : running.Battle->Map().GetAllHerosOfTeam(Teams::Player))
            running.Battle->RemoveWarrior(prisoner, Reason::Escaped);
    }
    running.Room.PlayerWin();
    LeaveResult();
}

void WholeRun::LeaveResult() {
    // Looked up afresh each time: what else goes on while the result is awaited may close the stage.
    const auto way = [&]() -> Button* {
        if (!game.IsOpen(Name::UIBattleStage)) return nullptr;
        const UIWinLoseSummery* result = View<UIBattleStage>(Name::UIBattleStage).UIWinLose;
        return result && IsShown(result->ConfirmBtn) ? result->ConfirmBtn : nullptr;
    };
    FC::Assert(Driver::WaitUntil([&] { return way() != nullptr; }, 30), "the result has no way on");
    Driver::Wait(0.3f);
    // A tip that came up with the result could take the click meant for the button.
    CloseGameTips();
    Button* confirm = way();
    FC::Assert(confirm != nullptr, "the result closed before it was left");
    Click(*confirm);
}

} // namespace Quorin
