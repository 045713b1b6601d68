#pragma once

#include <optional>

#include "client/shell/views/UIContent.h"

namespace Quorin {

class InputField;

/// For support: replaces the local slots of an account by its cloud save, from any channel's server.
class CheatDownCloadDataView final : public UIContent {
public:
    Button* CloseBtn = nullptr;
    Button* ConfirmBtn = nullptr;
    InputField* ChannelInput = nullptr;
    InputField* AccountInput = nullptr;

    /// Points the game at the server of channel "0", "1" or "2" until it ends. False for any other.
    static bool ChanelSetting(const std::optional<std::string>& code);
    static void Login(const std::string& accountID);
    static void DownloadCload();
    void OnClose();
    void OnConfirm();
};

Node& CheatDownCloadDataViewLayout(CheatDownCloadDataView& view);

} // namespace Quorin
