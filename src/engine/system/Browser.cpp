/*
 * Checks web addresses and passes them to xdg-open. LaunchBrowser does not check what it is given,
 * so callers ask IsWebAddress first.
 */
#include "engine/system/Browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace Quorin {

bool IsWebAddress(std::string_view url) {
    // Taken as unsigned, so that bytes above 0x7f do not turn negative and count as blanks.
    if (std::ranges::any_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; })) return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.starts_with(scheme)) return url.size() > scheme.size() && url[scheme.size()] != '/';
    }
    return false;
}

bool LaunchBrowser(const std::string& url) {
    std::string program = "xdg-open";
    // posix_spawnp wants writable strings, hence the copies.
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;

    // The opener may last as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace Quorin
