#pragma once

#include <optional>

#include "client/shell/views/UIViewManager.h"

namespace Quorin {

/// The mask while the account server is awaited, and the panel that offers to reconnect.
class NetView final : public UIContent {
public:
    static NetView& Open(CanvasType canvas = CanvasType::Default);

    Node* ObjNetMask = nullptr;
    Node* ObjRetry = nullptr;
    Button* BtnExitGame = nullptr;
    Button* BtnReTry = nullptr;
    Text* TitleTxt = nullptr;
    Text* RetryTxt = nullptr;
    Text* ExitGame = nullptr;
    Text* InfoText = nullptr;
    /// None for the account that is logged in.
    std::optional<std::string> AccountID;
    Action Action_Success;
    Action Action_Fail;

    void ShowNetWait(bool show);
    /// An automatic retry logs in at once, without the panel.
    void ShowReTry(bool automatic, std::optional<std::string> accountID = std::nullopt, Action success = {},
                   Action fail = {});
    /// In place of the lost connection, the reason that the server gave for refusing the login.
    void ShowRefusal(const std::string& code);
    void ReTry();
    void Exit();

private:
    void OnCreate() override;
};

Node& NetViewLayout(NetView& view);

class ConnectionView final : public UIContent {};

} // namespace Quorin
