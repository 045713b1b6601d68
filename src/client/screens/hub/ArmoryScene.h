#pragma once

#include <optional>

#include "client/shell/views/UIContent.h"

namespace Quorin {

class ArmoryScene final : public UIContent {
public:
    Action Action_Exit;

    void EnterScene() {}
    void ShowEquipTree(const std::optional<std::string>& /*equipID*/, const std::optional<std::string>& /*type*/) {}
};

} // namespace Quorin
