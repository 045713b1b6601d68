#pragma once

#include "client/shell/views/UIContent.h"

namespace Quorin {

/// Sends the slots to the cloud, or replaces them by the cloud's.
class CloadDataView final : public UIContent {
public:
    Button* CloseBtn = nullptr;
    Button* UpdataBtn = nullptr;
    Button* DownLoadDataBtn = nullptr;
    Text* InfoTxt = nullptr;
    /// From the start of a download until the slots are replaced.
    bool SyncIng = false;

    std::string ToModuleName() const override { return "Player"; }

    void UpLoadData();
    void DownLoadData();
    void OverrideLocalGamedada();
    void Close();
    void Chose(bool useCloud);

private:
    void OnCreate() override;
};

Node& CloadDataViewLayout(CloadDataView& view);

} // namespace Quorin
