#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

/// Asks for the player's consent at the first start.
class UIMiPrivacy final : public UIContent {
public:
    /// A link in markup.
    static std::string SuperLick(const std::string& link, const std::string& label) {
        return "<a href=" + link + "/>" + label + "</a>";
    }

    Button* AgreeBtn = nullptr;
    Button* RefuseBtn = nullptr;
    /// The addresses of the terms of service and of the privacy policy.
    std::string service, privacy;

private:
    void OnCreate() override;
    void Agree();
};

Node& UIMiPrivacyLayout(UIMiPrivacy& view);

} // namespace Quorin
