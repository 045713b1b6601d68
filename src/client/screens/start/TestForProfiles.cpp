/*
 * Holds the film's view through a weak pointer, which is tested before use. PlayerDone runs before
 * the node is destroyed, so its callback and event still come.
 */
#include "client/screens/start/TestForProfiles.h"

#include "client/screens/start/AvPlayer.h"
#include "client/shell/View.h"
#include "engine/input/Input.h"

namespace Quorin {

void TestForProfiles::OnUpdate(float) {
    if (Input::Instance().WasPressed(Key::A)) {
        avPlayer = UIViewManager::Ins().LoadView<AvPlayer>(UIViewName::AvPlayer, *UIViewManager::Ins().DefaultCanvas);
        avPlayer->Play();
    }
    if (Input::Instance().WasPressed(Key::S) && avPlayer) {
        avPlayer->PlayerDone();
        avPlayer->GetNode().Destroy();
    }
}

} // namespace Quorin
