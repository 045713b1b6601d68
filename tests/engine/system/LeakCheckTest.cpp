#include <dlfcn.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <thread>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>

namespace Quorin {
namespace {

// The name makes it run first, before any drawing has started threads that a fork would lose.
using LeakCheckDeathTest = testing::Test;

// Left to its defaults, the leak checker takes a thread-local block that starts 16 bytes past a page for one laid out
// by an old C library, reads its bounds from the 16 bytes before it, and crashes scanning what they point at. Such
// blocks come from malloc for every library loaded at run time, like the GL driver, so now and then one lies there.
// The child exits with 0 when the check went well, 1 when it reported a leak, 2 when no block ever lay there.
TEST(LeakCheckDeathTest, ThreadLocalBlocksOfALoadedLibraryAreScannedSafely) {
    const auto path = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "libthread-local-library.so";
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr) << dlerror();
    const auto block = reinterpret_cast<void** (*)()>(dlsym(library, "ThreadLocalBlock"));
    ASSERT_NE(block, nullptr);

    const auto checkBesideSuchABlock = [&] {
        // Every thread gets a block of its own. The first that lies 16 bytes past a page holds what only it points
        // at through a check, which must neither crash nor report that as lost.
        for (int thread = 0; thread < 20000; ++thread) {
            int leaks = -1;
            std::thread([&] {
                if (reinterpret_cast<std::uintptr_t>(block()) % 4096 != 16) return;
                *block() = std::malloc(64);
                leaks = __lsan_do_recoverable_leak_check();
                std::free(*block());
            }).join();
            if (leaks >= 0) std::_Exit(leaks);
        }
        std::_Exit(2);
    };
    EXPECT_EXIT(checkBesideSuchABlock(), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace Quorin
#endif
