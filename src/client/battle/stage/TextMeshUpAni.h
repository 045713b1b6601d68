#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace Quorin {

class Image;
class Text;

/// A number that pops up, rises and fades.
class TextMeshUpAni final : public Behaviour {
public:
    enum class BattleNumsColor { Blue, Red, Yellow, Green };

    /// Outside the tree, and unseen until it is started. It is made to be shown at scale 2.
    static TextMeshUpAni& Create(int value, BattleNumsColor color, bool critical = false);
    /// A status gained or lost: its name, signed so that the change does not rest on colour alone.
    static TextMeshUpAni& CreateMark(const std::string& name, bool gained);

    Text* TextMesh = nullptr;
    Image* Crit = nullptr;
    /// What moves and fades.
    Node* Body = nullptr;
    /// From the pop to the end of the fade.
    static constexpr float Lifetime = 0.7f;
    /// The seconds for which it is still to be shown.
    float Duration = Lifetime;
    std::function<void()> AfterStop;

    BattleNumsColor Color() const { return color; }
    void SetColor(BattleNumsColor value);

    void StartAni(float delay);
    void Stop();

protected:
    void OnUpdate(float deltaTime) override;

private:
    bool readyToStart = false;
    float delayTime = 0;
    float shownTime = 0;
    BattleNumsColor color = BattleNumsColor::Red;
};

} // namespace Quorin
