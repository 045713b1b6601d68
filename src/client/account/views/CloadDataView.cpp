/*
 * Runs the cloud save's upload and download from the buttons. A download goes through two stages,
 * fetching and then overwriting the local slots, and SyncIng makes Close refuse until the second
 * succeeds or either fails.
 */
#include "client/account/views/CloadDataView.h"

#include "client/account/GamedataManger.h"
#include "client/screens/start/UIPlayerLogin.h"
#include "client/shell/View.h"

namespace Quorin {

void CloadDataView::OnCreate() {
    AddClickOp(*CloseBtn, [this] { Close(); });
    AddClickOp(*UpdataBtn, [this] { UpLoadData(); });
    AddClickOp(*DownLoadDataBtn, [this] { DownLoadData(); });
}

void CloadDataView::UpLoadData() {
    // The upload does not set SyncIng, so the view can be closed meanwhile.
    GamedataManger::Instance().UpLoadData({}, {});
}

void CloadDataView::DownLoadData() {
    SyncIng = true;
    GamedataManger::Instance().DownLoadData(WhileAlive([this] { OverrideLocalGamedada(); }),
                                            WhileAlive([this] { SyncIng = false; }));
}

void CloadDataView::OverrideLocalGamedada() {
    const auto showSlots = [this] {
        // Cleared before Close, which would otherwise show the busy tip and leave the view open.
        SyncIng = false;
        UIPlayerLogin::Open().ShowSaveDatas();
        Close();
    };
    GamedataManger::Instance().OverrideLocalGamedada(WhileAlive(showSlots), WhileAlive([this] { SyncIng = false; }));
}

void CloadDataView::Close() {
    SyncIng ? UIExt::TipPopup("同步中，请稍后") : UIExt::Hide(this);
}

void CloadDataView::Chose(bool useCloud) {
    GamedataManger& saves = GamedataManger::Instance();
    if (useCloud) saves.Loacal = saves.Romote;
    Close();
}

} // namespace Quorin
