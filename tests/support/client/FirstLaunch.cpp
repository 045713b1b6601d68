/*
 * Walks through the consent, the film, the login and the choice of a slot, in that order, by
 * clicking the controls of the views that are open. `Await` joins the steps: it waits for a view
 * and hands it over, or fails with its name. Game time passes through `Driver`, but the login
 * itself is awaited through `AwaitNetwork`.
 */
#include "support/client/FirstLaunch.h"

#include <fmt/format.h>

#include "client/account/AccountManager.h"
#include "client/account/views/UIMiLogin.h"
#include "client/account/views/UIMiPrivacy.h"
#include "client/screens/start/AvPlayer.h"
#include "client/screens/start/GameModeSelectPanel.h"
#include "client/screens/start/LoginButton.h"
#include "client/screens/start/UIPlayerLogin.h"
#include "client/screens/start/UISelectSaveData.h"
#include "client/shell/View.h"
#include "framework/FC.h"
#include "support/client/Accounts.h"

namespace Quorin {
namespace {

namespace Name = UIViewName;

// A view may exist and be inactive, so both are asked.
bool IsOpen(std::string_view path) {
    const auto view = UIViewManager::Ins().GetView<Behaviour>(path);
    return view && view->GetNode().IsActive();
}

/// The view once it is open.
template <class T>
T& Await(std::string_view path, float seconds = 10) {
    FC::Assert(Driver::WaitUntil([&] { return IsOpen(path); }, seconds),
               [&] { return fmt::format("{} does not open", path); });
    return *UIViewManager::Ins().GetView<T>(path).operator->();
}

} // namespace

// The spot is taken after the wait, once the control has come to rest, and the listener and the
// click share it.
void FirstLaunch::Click(std::string_view what, const Behaviour& control) {
    Driver::Wait(1.5f);
    const Driver::Spot spot(control);
    if (Clicking) Clicking(what, spot.Point);
    Driver::Click(spot);
}

void FirstLaunch::Consent() {
    Click("Agree", *Await<UIMiPrivacy>(Name::UIMiPrivacy).AgreeBtn);
    Driver::Step(2);
    FC::Assert(!IsOpen(Name::UIMiPrivacy), "the consent stays open after agreeing");
}

void FirstLaunch::WatchFilm() {
    Await<AvPlayer>(Name::AvPlayer);
    Await<UIMiLogin>(Name::UIMiLogin, 25);
}

void FirstLaunch::SkipFilm() {
    Click("Skip", *Await<AvPlayer>(Name::AvPlayer).SkipBtn);
    Await<UIMiLogin>(Name::UIMiLogin, 5);
}

void FirstLaunch::LogInAndStart() {
    Click("Log In", *Await<UIMiLogin>(Name::UIMiLogin).LoginBtn);
    Start();
}

void FirstLaunch::Start() {
    // The reply comes over sockets in real time, which stepping frames quickly would outrun.
    FC::Assert(AwaitNetwork([] { return !AccountManager::Instance().NeedLogIn(); }), "the login does not end");
    Driver::Wait(2);
    Click("Start", *Await<UIPlayerLogin>(Name::UIPlayerLogin).StartBtn);
    Driver::Wait(0.5f);
}

// The index counts from 0 and the label from 1: index 0 is clicked as "Slot 1". An index beyond
// the slots throws.
void FirstLaunch::EnterNewSlot(int index, bool hardCore) {
    const auto& slots = Await<UIPlayerLogin>(Name::UIPlayerLogin).UISelectSaveData->SaveDataUnits;
    const SaveDataUnit& slot = *slots.at(static_cast<std::size_t>(index));
    FC::Assert(!slot.DataInfoObj->IsActive(), [&] { return fmt::format("slot {} is not empty", index + 1); });
    Click(fmt::format("Slot {}", index + 1), *slot.EnterGameBtn);
    auto& modes = Await<GameModeSelectPanel>(Name::GameModeSelectPanel);
    if (hardCore) Click("Hard-core", *modes.HardCoreBtn);
    Click("Confirm", *modes.ConfirmBtn);
    // The start screen going away is the sign that the slot was entered.
    FC::Assert(Driver::WaitUntil([] { return !IsOpen(Name::UIPlayerLogin); }, 5), "the slot is not entered");
}

} // namespace Quorin
