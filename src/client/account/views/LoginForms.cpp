/*
 * Checks what was typed into the login and registration forms and gives the order in which their
 * fields are synced. Both forms share one check for a missing account or password, and every tip
 * is a string literal, so the caller has nothing to free.
 */
#include "client/account/views/LoginForms.h"

namespace Quorin {
namespace {

const char* MissingOf(const std::string& account, const std::string& password) {
    if (account.empty()) return "账号不能为空";
    return password.empty() ? "密码不能为空" : nullptr;
}

} // namespace

const char* LogInData::Complaint() const {
    return MissingOf(Account, PassWord);
}

void LogInData::Sync() {
    BeginSync();
    SyncString(Account);
    SyncString(PassWord);
    EndSync();
}

const char* RegisterData::Complaint() const {
    // The comparison comes last, so an empty confirmation gets its own tip instead of being called
    // a mismatch.
    if (const char* missing = MissingOf(Account, PassWord)) return missing;
    if (ConfirmPassWord.empty()) return "请确认密码";
    return PassWord == ConfirmPassWord ? nullptr : "两次密码不一致";
}

void RegisterData::Sync() {
    BeginSync();
    SyncString(Account);
    SyncString(PassWord);
    SyncString(ConfirmPassWord);
    EndSync();
}

} // namespace Quorin
