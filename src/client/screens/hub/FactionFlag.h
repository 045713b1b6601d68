#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace Quorin {

class Button;
class Image;

/// The emblem by which a faction is chosen.
class FactionFlag final : public Behaviour {
public:
    Image* FlagImg = nullptr;
    Node* SelectedFrame = nullptr;
    Button* FlagBtn = nullptr;
    Image* LockImg = nullptr;
    std::string Faction;
    std::function<void(std::string faction)> Action_ClickFlag;

    void ShowFaction(const std::string& faction);
    void SetSelected(bool selected);
    /// A locked flag still reports its clicks.
    void SetLock(bool locked);
    void Click_FlagBtn();

private:
    void OnCreate() override;
    void OnStart() override;
};

/// 124 square.
Node& FactionFlagLayout(FactionFlag& view);

} // namespace Quorin
