/*
 * Checks a name and an ID number, sends them and reports the verdict. The waitMsg flag lets one
 * request run at a time: Click_ConfirmBtn sets it, and a verdict, a failed request or a request
 * that was not taken clears it.
 */
#include "client/account/views/NameCertificateView.h"

#include "client/account/AccountManager.h"
#include "client/account/playtime/PlayerAniAddictionLogicMgr.h"
#include "client/account/views/IdCard.h"
#include "client/shell/View.h"
#include "data/ClientConfig.h"
#include "engine/ui/InputField.h"

namespace Quorin {
namespace {

std::string RefusalText(const std::string& code) {
    if (code == "02") return "身份信息不匹配";
    if (code == "2005") return "请输入有效的姓名信息";
    if (code == "2001") return "身份证格式不正确";
    // The translated text is the format string, known only at run time, and receives the unknown
    // code as its argument.
    return fmt::format(fmt::runtime(ClientConfig::Translation("CertificationRefused")), code);
}

} // namespace

void NameCertificateView::OnCreate() {
    ConfirmBtn->Clicked.Add(this, &NameCertificateView::Click_ConfirmBtn);
    CloseBtn->Clicked.Add(this, &NameCertificateView::Close);
}

void NameCertificateView::ShowData(Action certificated) {
    NameInput->SetText("");
    IDCardInput->SetText("");
    Action_Certificated = std::move(certificated);
}

const char* NameCertificateView::Complaint() const {
    const std::string& id = IDCardInput->GetText();
    if (NameInput->GetText().empty()) return "请输入姓名";
    if (id.empty()) return "请输入身份证号";
    // Either form of the number will do.
    return IdCard::CheckIDCard18(id) || IdCard::CheckIDCard15(id) ? nullptr : "请输入正确的身份证号";
}

void NameCertificateView::Click_ConfirmBtn() {
    if (const char* complaint = Complaint()) return UIExt::TipPopup(complaint);
    std::string id = IDCardInput->GetText();
    // An ID typed with a final x is sent with X, and the field is updated to show the same.
    std::ranges::replace(id, 'x', 'X');
    IDCardInput->SetText(id);
    if (waitMsg) return UIExt::TipPopup("实名认证中，请稍后");

    // Set before the call, so that a callback that runs during it finds the flag set and its reset
    // is not overwritten afterwards.
    waitMsg = true;
    const bool taken = AccountManager::Instance().SendNameCertificate(
        NameInput->GetText(), id,
        WhileAlive([this](bool certified, const std::string& code) { OnVerdict(certified, code); }), WhileAlive([this] {
            UIExt::TipPopup("认证请求失败，请稍后重试");
            waitMsg = false;
        }));
    if (!taken) waitMsg = false;
}

void NameCertificateView::OnVerdict(bool certified, const std::string& code) {
    UIExt::TipPopup(certified ? "认证成功" : RefusalText(code));
    if (certified) {
        Close();
        auto& limits = PlayerAniAddictionLogicMgr::Instance();
        limits.AddAniSystem(limits.AniCheckRes);
    }
    // Written after Close, so the view object has to outlive the CloseUIView call.
    waitMsg = false;
}

void NameCertificateView::Close() {
    if (Action_Certificated) Action_Certificated();
    UIViewManager::Ins().CloseUIView(UIViewName::NameCertificateView);
}

} // namespace Quorin
