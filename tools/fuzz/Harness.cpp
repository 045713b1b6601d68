#include "fuzz/Harness.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>

#include "framework/Files.h"

namespace Quorin::Fuzz {

void WriteSeedsIfAsked(const std::function<void(const std::function<void(const std::string&, ByteView)>&)>& write) {
    const char* folder = std::getenv("QUORIN_FUZZ_SEEDS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    write([&](const std::string& name, ByteView bytes) {
        Files::Replace(std::filesystem::path(folder) / name, bytes, Files::Durability::Cached);
    });
    std::exit(0);
}

void Fail(const std::string& what) {
    std::fputs(fmt::format("fuzz failure: {}\n", what).c_str(), stderr);
    std::abort();
}

} // namespace Quorin::Fuzz
