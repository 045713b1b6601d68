#include "framework/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace Quorin {
namespace {

std::filesystem::path MakeFolder() {
    auto name = (std::filesystem::temp_directory_path() / "quorin-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot create " + name);
    return name;
}

} // namespace

TemporaryFolder::TemporaryFolder() : Path(MakeFolder()) {}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(Path, ignored);
}

} // namespace Quorin
