#pragma once

#include <string_view>

#include "battle/records/EquipAttrBuff.h"

namespace Quorin {

/// The heroes cannot receive the status of that very ID.
class EquipImmuneBuff final : public EquipAttrBuff {
public:
    explicit EquipImmuneBuff(std::string_view status) : ImmuneBuffID(status) {}

    const std::string_view ImmuneBuffID;

    void OnAttached() override;
};

} // namespace Quorin
