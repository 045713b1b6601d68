/*
 * Plays the game at random from a seed, one gesture per event, until a fault, the event limit or a
 * call to Stop(). Each event in Play() sends a gesture, lets some frames pass and then looks for
 * logged errors and for a lasting difference between the client's and the server's profile; an
 * exception is a fault too. Choices lean towards progress: controls pressed often become less
 * likely, those that opened another screen gain weight, and a WholeRun guide now and then takes
 * the next step towards a battle.
 */
#include "tour/monkey/Monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <atomic>

#include "battle/map/BattleMap.h"
#include "battle/units/Boss.h"
#include "client/battle/stage/BattleStage.h"
#include "client/screens/hub/MainScene.h"
#include "client/shell/app/GameCore.h"
#include "client/shell/views/UIViewManager.h"
#include "client/shell/views/UIViewName.h"
#include "engine/application/Application.h"
#include "engine/input/Deliver.h"
#include "engine/input/Input.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "progression/profile/Player.h"
#include "progression/server/FakeServer.h"
#include "sim/Veterancy.h"
#include "support/client/Accounts.h"
#include "support/client/Tutorial.h"
#include "tour/monkey/ProfileCopies.h"

namespace Quorin {
namespace {

// Atomic, so Current() and Stop() may be called from another thread while Play() runs. A stop
// takes effect between events, not in the middle of one, and lasts for the rest of the process.
std::atomic<long> current{0};
std::atomic<bool> stopping{false};

/// What the pointer would press at the middle of the control, if it is that control.
bool IsReachable(const Node& control, Vector2 point) {
    // The graphic hit may be a label or picture inside the control, so what counts is whether the
    // nearest node that handles presses or drags is the control itself. Something that lies over
    // the control leads to another node and makes it unreachable at this point.
    const Graphic* hit = Scene::Instance().GraphicAt(point);
    if (!hit) return false;
    Node* under = &const_cast<Graphic*>(hit)->GetNode();
    return NearestWith<IPressHandler>(under) == &control || NearestWith<IDragHandler>(under) == &control;
}

bool TakesPointer(const Behaviour& behaviour, bool draggable) {
    if (!behaviour.IsActiveAndEnabled()) return false;
    if (draggable) return dynamic_cast<const IDragHandler*>(&behaviour) != nullptr;
    // Buttons and fields are settled here by whether they are interactable; the last line asks
    // only for a handler and would not look at that.
    if (const auto* button = dynamic_cast<const Button*>(&behaviour)) return button->IsInteractable();
    if (const auto* field = dynamic_cast<const InputField*>(&behaviour)) return field->Interactable;
    return dynamic_cast<const IPressHandler*>(&behaviour) || dynamic_cast<const IDragHandler*>(&behaviour);
}

std::string Describe(Vector2 point) {
    return fmt::format("({:.0f}, {:.0f})", point.x, point.y);
}

bool HasBoss(const BattleMap& map) {
    return !map.GetAllWarriors([](Warrior* unit) { return Is<BossNpc>(unit); }).empty();
}

BattleMap* MapOnShow() {
    if (!BattleStage::HasInstance()) return nullptr;
    const BattleStage& stage = BattleStage::Instance();
    return stage.GetNode().IsActiveInScene() ? stage.Map() : nullptr;
}

/// Those that some screen answers, Escape above all, and a few that none does.
constexpr std::array Keys{Key::Escape, Key::Escape, Key::Escape, Key::Enter,     Key::Space,  Key::Space,  Key::Tab,
                          Key::Q,      Key::G,      Key::A,      Key::S,         Key::Z,      Key::Digit1, Key::Digit2,
                          Key::Digit3, Key::Digit4, Key::Digit0, Key::Backspace, Key::Delete, Key::Left,   Key::Right,
                          Key::Home,   Key::End,    Key::V,      Key::C,         Key::F1};

constexpr std::array Texts{"a", "Zed 9", "  ", "名字", "<b>", "{0}", "x'; --", "🙂", "0000000000000000000000000"};

} // namespace

// In the body a bare options is the parameter, which has been moved from, so the member needs
// this->.
Monkey::Monkey(Options options) : options(std::move(options)), random(this->options.Seed) {
    this->options.Game.KeepFirstView = true;
}

long Monkey::Current() {
    return current;
}

void Monkey::Stop() {
    stopping = true;
}

Monkey::Outcome Monkey::Play() {
    // What is typed as a password stays here.
    const MemoryCredentials keyring;
    HeadlessGame game(options.Game);
    if (options.Veteran) {
        // Without the consent that a first start opens.
        UIViewManager::Ins().CloseAllUI();
        game.VeteranProfile();
        game.Arrange([](Player& profile) { Sim::Veterancy::For("Normal").GrantTo(profile); });
        MainScene::Open();
    }
    // A new player has only the first difficulty; at Normal runs have bosses.
    guide =
        std::make_unique<WholeRun>(game, WholeRun::Options{.Difficulty = options.Veteran ? 2 : 0, .Fighting = false});
    Outcome outcome{.Launches = 1};
    int idle = 0;
    for (long event = 1; event <= options.Events && !stopping; ++event) {
        current = outcome.Events = event;
        std::string fault;
        try {
            const std::string before = OpenScreens();
            lastPressed.clear();
            // Counts events in a row with nothing to press; a single one that offers something
            // starts it again.
            idle = Send() ? 0 : idle + 1;
            Settle();
            // Only a click on a control sets lastPressed, so a screen that opened through a key or
            // the guide gives no control the credit.
            if (!lastPressed.empty() && OpenScreens() != before) leads.insert(lastPressed);
            if (Application::Instance().IsQuitting()) {
                // A quit is worth trying, but each launch costs seconds that are better spent further in.
                pressed[lastPressed] += 25;
                game.Restart();
                ++outcome.Launches;
            }
            fault = Check(game);
        } catch (const std::exception& error) {
            fault = std::string("exception: ") + error.what();
        }
        if (fault.empty() && idle >= options.DeadEnd)
            fault = fmt::format("dead end: nothing to press for {} events", idle);
        for (const std::string& screen : OpenScreenNames()) ++outcome.Visits[screen];
        if (const BattleMap* map = MapOnShow()) ++outcome.Visits[HasBoss(*map) ? "(a boss battle)" : "(a battle)"];
        outcome.Screens = OpenScreens();
        if (!fault.empty()) {
            outcome.Fault = fault;
            break;
        }
        if (options.Progress && event % 1000 == 0) options.Progress(event, outcome.Screens);
    }
    // The guide was built on the local game, which ends with this method, so the member must not
    // outlast it.
    guide.reset();
    return outcome;
}

bool Monkey::StepTowardBattle() {
    const BattleMap* map = MapOnShow();
    // The pointer tells a new battle from the one at the last event. With a patience of 3, the
    // counts 0, 1 and 2 leave the battle alone, and from the fourth event on it may be taken as
    // won; while HasBoss() holds it is left alone however long it lasts.
    eventsInBattle = map && map == battle ? eventsInBattle + 1 : 0;
    battle = map;
    const bool patient = !map || HasBoss(*map) || eventsInBattle < options.BattlePatience;
    if ((map && patient) || !Chance(options.TowardBattles)) return false;
    const std::string screen = guide->Current();
    if (screen.empty() || (screen == UIViewName::UIBattleStage && !map)) return false;
    Tell(map ? "take the battle as won" : "the next step of the run on " + screen);
    try {
        guide->Advance();
    } catch (const std::exception&) {
        // Not a fault: the screen holds something that the steps of a run do not know, such as a pop-up over it.
    }
    // True even if the step threw: the event is used up, so Send() adds no gesture and the idle
    // count goes back to 0.
    return true;
}

bool Monkey::Send() {
    if (StepTowardBattle()) return true;
    // One roll picks the gesture by ranges: with a control and a cell at hand and no tutorial
    // waiting, 55 in 100 are clicks on a control, 13 clicks on the map and 10 drags. A missing
    // target passes its share down the chain: without a control, 0.2 becomes a click on the map,
    // and without a cell too, a drag.
    const float roll = Between(0, 1);
    if (Tutorial::IsWaiting() && roll < 0.3f) {
        Tell("what the tutorial points at");
        Tutorial::Obey();
        return true;
    }
    // Both are looked for whatever the roll, since the result tells Play() whether there was
    // anything to press, not whether the gesture did something.
    const std::optional<Target> control = AnyControl();
    const std::optional<Target> cell = AnyCell();
    const bool anything = control || cell || Tutorial::IsWaiting();
    if (roll < 0.55f && control) {
        const PointerButton button = Chance(0.05f) ? PointerButton::Right : PointerButton::Left;
        Tell(fmt::format("click {} on {}", Describe(control->Point), control->Control->Path()));
        // The key is taken before the click, which may move the control or remove it.
        ++pressed[lastPressed = KeyOf(*control->Control)];
        Driver::Click(control->Point, button);
    } else if (roll < 0.68f && cell) {
        const PointerButton button = Chance(0.15f) ? PointerButton::Right : PointerButton::Left;
        Tell(fmt::format("click {} on the map", Describe(cell->Point)));
        Driver::Click(cell->Point, button);
    } else if (roll < 0.78f) {
        const std::optional<Target> handle = Chance(0.5f) ? AnyControl(true) : std::nullopt;
        const Target from = handle ? *handle : AnyTarget();
        const Target to = AnyTarget();
        Tell(fmt::format("drag {} to {}", Describe(from.Point), Describe(to.Point)));
        Driver::Drag(from.Point, to.Point, 2 + Below(16));
    } else if (roll < 0.84f) {
        const Vector2 point = AnyPoint();
        Tell(fmt::format("click {}", Describe(point)));
        Driver::Click(point, Chance(0.2f) ? PointerButton::Right : PointerButton::Left);
    } else if (roll < 0.87f) {
        const Target held = AnyTarget();
        const float seconds = Between(0.3f, 1.5f);
        Tell(fmt::format("hold {} for {:.1f} s", Describe(held.Point), seconds));
        Driver::Press(held.Point);
        Driver::Wait(seconds);
        Driver::Release(held.Point);
    } else if (roll < 0.89f) {
        const Target turned = AnyTarget();
        const float notches = Between(-3, 3);
        Tell(fmt::format("wheel {:.1f} at {}", notches, Describe(turned.Point)));
        Driver::TurnWheel(turned.Point, notches);
    } else if (roll < 0.97f) {
        HitAnyKey();
    } else {
        // Nothing, for a while: what waits for time, or for the network, gets it.
        const float seconds = Between(0.5f, 3);
        Tell(fmt::format("wait {:.1f} s", seconds));
        std::ignore = AwaitNetwork([] { return false; }, seconds);
    }
    return anything;
}

void Monkey::Tell(const std::string& gesture) const {
    if (options.Trace) options.Trace(current, gesture, OpenScreens());
}

void Monkey::Settle() {
    // Mostly quicker than a player, at times slow enough for what slides into place.
    Driver::Step(Chance(0.8f) ? 1 + Below(4) : 5 + Below(40));
}

std::string Monkey::Check(HeadlessGame& game) {
    if (!game.Logged.Errors.empty()) return "error: " + game.Logged.Errors.front();
    const PlayerPtr& client = GameCore::Instance().Me;
    const PlayerPtr& server = FakeServer::Instance().Store.CurPlayer();
    const std::string difference = client && server && client->ID == server->ID
                                       ? CompareCopies(*client, *server, Tutorial::Running() != nullptr)
                                       : "";
    if (difference.empty()) {
        parting = {};
        return "";
    }
    // Keeps the first difference, with its event and time, until the copies agree again; a changed
    // difference does not start the clock anew. If they part at uptime 100 and Parting is 5, the
    // fault comes at the first check from 105 on and names the event at which it began.
    if (parting.Difference.empty()) parting = {difference, current, game.Time.Uptime()};
    // A request is answered in the frame after it, but its view may take a while to bring the client's copy in line.
    if (game.Time.Uptime() - parting.Since < options.Parting) return "";
    return fmt::format("{}, since event {}", parting.Difference, parting.Event);
}

std::optional<Monkey::Target> Monkey::AnyControl(bool draggable) {
    std::vector<const Node*> candidates;
    for (const Behaviour* behaviour : Scene::Instance().Root().GetAllInChildren<Behaviour>())
        if (TakesPointer(*behaviour, draggable) && (candidates.empty() || candidates.back() != &behaviour->GetNode()))
            candidates.push_back(&behaviour->GetNode());
    // Those pressed less often come first, so that the monkey gets on rather than round in circles.
    std::vector<double> weights;
    // Those that once led to another screen count for more, since they lead on.
    for (const Node* control : candidates) {
        const std::string key = KeyOf(*control);
        // Never pressed gives 1, pressed three times 1/4, and a control that led on counts four
        // times that, so 1 again. One click that quit the game, without being a lead, stands at 1
        // + 25 presses and is down to 1/27.
        weights.push_back((leads.contains(key) ? 4.0 : 1.0) / (1 + pressed[key]));
    }
    const Rect screen{{0, 0}, Scene::Instance().ScreenSize()};
    // Those covered or off the screen are passed over, and any that the pointer reaches is taken.
    while (!candidates.empty()) {
        // The distribution is made anew for each draw, because the weights shrink with the
        // candidates. Both lists lose the same index below, so they stay in step and the loop ends
        // after at most one pass per candidate.
        const auto index =
            static_cast<std::ptrdiff_t>(std::discrete_distribution(weights.begin(), weights.end())(random));
        const Node& control = *candidates[index];
        const Rect area = control.ScreenRect().Intersection(screen);
        if (!area.Empty()) {
            const Vector2 middle = area.Center();
            const Vector2 near = area.PointAt({Between(0.25f, 0.75f), Between(0.25f, 0.75f)});
            for (const Vector2 point : {near, middle})
                if (IsReachable(control, point)) return Target{point, &control};
        }
        candidates.erase(candidates.begin() + index);
        weights.erase(weights.begin() + index);
    }
    return std::nullopt;
}

std::string Monkey::KeyOf(const Node& control) {
    // Many controls have no name, so where they stand tells them apart.
    const Vector2 middle = control.ScreenRect().Center();
    // Rounding to steps of 16 pixels keeps the key through small shifts: a middle at x 400 or 406
    // gives 25, one at 410 gives 26.
    return fmt::format("{} {:.0f} {:.0f}", control.Path(), middle.x / 16, middle.y / 16);
}

std::optional<Monkey::Target> Monkey::AnyCell() {
    const BattleMap* map = MapOnShow();
    if (!map) return std::nullopt;
    const BattleStage& stage = BattleStage::Instance();
    // The offset keeps the point inside its cell, a fifth or more from each edge, so that rounding
    // does not turn it into a neighbour.
    const Vector2 world = stage.MapPos2WorldPos(static_cast<float>(Below(map->Width)) + Between(0.2f, 0.8f),
                                                static_cast<float>(Below(map->Height)) + Between(0.2f, 0.8f));
    return Target{Scene::Instance().GetCamera().WorldToScreen(world)};
}

Vector2 Monkey::AnyPoint() {
    const Vector2 size = Scene::Instance().ScreenSize();
    return {Between(0, size.x), Between(0, size.y)};
}

Monkey::Target Monkey::AnyTarget() {
    const float roll = Between(0, 1);
    // Each choice falls through to the next: a roll of 0.2 without a map tries a control, and
    // without one of those takes any point, so there is a target in every case.
    if (roll < 0.4f)
        if (const auto cell = AnyCell()) return *cell;
    if (roll < 0.8f)
        if (const auto control = AnyControl()) return *control;
    return {AnyPoint()};
}

void Monkey::HitAnyKey() {
    if (Input::Instance().Focused() && Chance(0.6f)) {
        const std::string text = Texts.at(Below(static_cast<int>(Texts.size())));
        Tell(fmt::format("type \"{}\"", text));
        return Driver::Type(text);
    }
    // Repeats in the list set the odds: Escape holds 3 of the 26 entries and Space 2.
    const Key key = Keys.at(Below(static_cast<int>(Keys.size())));
    const bool control = (key == Key::V || key == Key::C || key == Key::Z) && Chance(0.7f);
    Tell(fmt::format("key {}{}", control ? "Ctrl+" : "", static_cast<int>(key)));
    Driver::HitKey(key, control);
}

std::vector<std::string> OpenScreenNames() {
    std::vector<std::string> open;
    if (!UIViewManager::HasInstance()) return open;
    const UIViewManager& views = UIViewManager::Ins();
    // The order matters to Play(), which compares the joined names: views that change places count
    // as a change of screens too.
    for (const Node* canvas :
         {views.MapMaskCanvas.Get(), views.DefaultCanvas.Get(), views.GuideCanvas.Get(), views.TipCanvas.Get()})
        if (canvas)
            for (const Node* view : canvas->Children())
                if (view->IsActive()) open.push_back(view->Name);
    return open;
}

std::string OpenScreens() {
    return fmt::format("{}", fmt::join(OpenScreenNames(), ", "));
}

} // namespace Quorin
