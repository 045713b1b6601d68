#pragma once

#include <string_view>
#include <vector>

#include "battle/Forward.h"
#include "client/widgets/tips/PointerToFloatingWindow.h"
#include "engine/ui/Element.h"

// The small things on a unit's panel.

namespace Quorin {

class BuffIcon final : public PointerToFloatingWindow {
public:
    Image* Icon = nullptr;
    Text* Num = nullptr;

    Buff* GetBuff() const { return buff; }
    void SetBuff(Buff& value);
    std::string FloatingTip() const override;

private:
    Buff* buff = nullptr;
};

class TinySkillIconInBattle final : public Behaviour {
public:
    Image* SkillIcon = nullptr;
    Text* RelativeBuffLayers = nullptr;
    /// Marks what a hero fires, by energy or by cards.
    Node* CardImgsContainer = nullptr;

    Skill* GetSkill() const { return skill; }
    void SetSkill(Skill* value);

private:
    Skill* skill = nullptr;
};

/// Makes a row of icons a button.
class SkillIconArea final : public Behaviour, public IHoverHandler {
public:
    Event<const PointerEvent&> PointerEnterEvent;
    Button* ClickBtn = nullptr;
    Action Action_Click;

    void OnPointerEnter(const PointerEvent& event) override { PointerEnterEvent(event); }

private:
    void OnCreate() override;
};

class ShowAttackTypeDesc final : public PointerToFloatingWindow {
public:
    std::string AttackType = "physic";

    std::string FloatingTip() const override;
};

class DamageTypeInfo final : public PointerToFloatingWindow {
public:
    std::string FloatingTip() const override;
};

class RangeInfo final : public PointerToFloatingWindow {
public:
    std::string FloatingTip() const override;
};

class FloorCardIcon final : public PointerToFloatingWindow {
public:
    std::function<std::string()> GetFloatingTip;

    std::string FloatingTip() const override { return GetFloatingTip ? GetFloatingTip() : ""; }
};

/// Gives the first images the emblems of those card types, and hides the others.
void ShowCardPattern(const std::vector<Image*>& images, const std::vector<std::string_view>& pattern);
/// Images for that, as many as a hand has cards.
Ui::Element CardPatternRow(std::vector<Image*>& images, float size);

Node& BuffIconLayout(BuffIcon& view);
Node& TinySkillIconLayout(TinySkillIconInBattle& view);

} // namespace Quorin
