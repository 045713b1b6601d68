#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

class UIGallery final : public UIContent {
public:
    void ShowGallery(bool) {}
    void ShowBoss(const std::string&) {}
    void ShowHero(const std::string&) {}
};

} // namespace Quorin
