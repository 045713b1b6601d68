#pragma once

// What the headers of widgets have in common.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/shell/views/UIContent.h"
#include "data/Enums.h"

namespace Quorin {

class Equip;
class HeroInfo;
class ITrialElem;
class PlayerInfo;
class Skill;
class UISuperRichText;

using HeroInfoPtr = std::shared_ptr<HeroInfo>;
using EquipPtr = std::shared_ptr<Equip>;
using TrialElemPtr = std::shared_ptr<ITrialElem>;
using SkillPtr = std::shared_ptr<Skill>;

/// Runs a callback that may be empty. All goes by value, since owners redraw the widget from inside their callbacks.
template <class Callback, class... Args>
void CallIfSet(Callback callback, Args... args) {
    if (callback) callback(args...);
}

} // namespace Quorin
