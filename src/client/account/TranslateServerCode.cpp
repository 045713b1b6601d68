/*
 * Turns a server's reply code into a short tip: the code is looked up in a table, cut to length
 * and shown. Text that is not in the table takes the same path and reaches the cut unchanged, so
 * callers may pass on what the server wrote.
 */
#include "client/account/TranslateServerCode.h"

#include "client/shell/views/UIExt.h"
#include "data/ClientConfig.h"
#include "framework/Log.h"
#include "framework/account/AccountProtocol.h"

namespace Quorin::TranslateServerCode {

std::string Text(const std::string& code) {
    // Built once, at the first call, and shared by later ones. NetOvertime and RetryFail give the
    // same text.
    static const std::map<std::string, std::string> texts{
        {LoginCode::CheckAccount, "账号不存在"},      {LoginCode::CheckPassword, "密码错误"},
        {LoginCode::LoginSuccess, "登录成功"},        {LoginCode::RepeatAccount, "账号已经存在"},
        {LoginCode::ErrorVersion, "请更新游戏"},      {LoginCode::NeedDeviceInfo, "需要设备信息"},
        {LoginCode::UpDataSuccess, "上传存档成功"},   {LoginCode::UpDataFaild, "上传存档失败"},
        {LoginCode::DowndataSuccess, "下载成功"},     {LoginCode::DowndataFaild, "下载存档失败"},
        {LoginCode::NetOvertime, "无法连接到服务器"}, {LoginCode::RetryFail, "无法连接到服务器"},
        {LoginCode::ErrorAccount, "账号错误"},
    };
    const auto found = texts.find(code);
    return found == texts.end() ? code : found->second;
}

std::string Excerpt(const std::string& text) {
    return Log::Excerpt(text, 120, ClientConfig::Translation("CutBytes"));
}

void ShowCode(const std::string& code) {
    // An unknown code is shown as the server wrote it, and a tip has room for a line of it.
    UIExt::TipPopup(Excerpt(Text(code)));
}

} // namespace Quorin::TranslateServerCode
