#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Quorin {

class LoginProgressListener {
public:
    static constexpr int Succeeded = 0, Failed = -18003;

    virtual ~LoginProgressListener() = default;
    virtual void onLoginFinished(int code, const std::string& uid, const std::string& token) = 0;
};

/// Takes the place of a store's SDK. Its one user is an ID that is drawn at the first login and kept in the data
/// folder, so that a copy of the folder finds its saves.
class LocalStoreSdk {
public:
    static constexpr char UserFile[] = "store-user";
    /// Present from a login until the player logs out, as a store app keeps its session across launches.
    static constexpr char SessionFile[] = "store-session";
    /// The account server takes no longer ID.
    static constexpr std::size_t MaxUserLength = 64;

    explicit LocalStoreSdk(const std::filesystem::path& dataFolder)
        : file(dataFolder / UserFile), session(dataFolder / SessionFile) {}

    /// What the last login had to change, for the player to hear of: whether it drew a new user, who sees none of the
    /// saves that lie in the data folder, and where a user file that could be no ID was kept.
    bool DrewUser = false;
    std::optional<std::filesystem::path> DamagedUserKept;

    /// Whether the account server and the save folder can take it.
    static bool IsUserID(std::string_view uid);

    const std::filesystem::path& File() const { return file; }

    /// There is nobody to tell of the consent, and no dialog of the store's for Escape to open.
    void userAgreed() {}
    void pressEscape() {}
    /// Answers before it returns.
    void startLogin(LoginProgressListener& listener);
    /// Whether a login is kept from an earlier launch, so that the next needs no asking.
    bool hasSession() const;
    void logout() const;

private:
    std::string UserID();

    std::filesystem::path file;
    std::filesystem::path session;
};

} // namespace Quorin
