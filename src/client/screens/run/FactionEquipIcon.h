#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace Quorin {

class Button;
class Image;
class Text;

/// A piece of equipment by its ID alone, with its level, which reports (ID, lock) when clicked.
class FactionEquipIcon final : public Behaviour {
public:
    Image *Icon = nullptr, *LockImg = nullptr;
    Button* Btn = nullptr;
    Node* LevelObj = nullptr;
    Text* LevelTxt = nullptr;
    std::string e;
    bool lockState = false;
    std::function<void(std::string equipID, bool locked)> Action_Click;

    /// Below 0 hides the level.
    void SetLevel(int level);
    void EquipID(const std::string& id);
    /// A locked piece is drawn dark, under a lock.
    void LockState(bool locked);

private:
    void OnCreate() override;
};

/// 120 square.
Node& FactionEquipIconLayout(FactionEquipIcon& view);

} // namespace Quorin
