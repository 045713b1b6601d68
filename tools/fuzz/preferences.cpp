// The preference store, read at start-up before the settings.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/system/Preferences.h"
#include "framework/Files.h"
#include "framework/Log.h"
#include "fuzz/Harness.h"

namespace Quorin::Fuzz {
namespace {

std::filesystem::path File() {
    return Workspace::Instance().Path / "preferences.json";
}

} // namespace
} // namespace Quorin::Fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace Quorin;
    Fuzz::Workspace::Instance();
    Fuzz::WriteSeedsIfAsked([](const auto& seed) {
        // One value of each type goes into the seed. The file is read while the object still
        // lives, so the setters must have written it by then.
        Preferences preferences(Fuzz::File());
        preferences.SetInt("MiPrivacy", 1);
        preferences.SetFloat("MusicVolume", 0.75f);
        preferences.SetString("AutoSetID", "ann");
        seed("first-start", Files::ReadBytes(Fuzz::File()).value());
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Quorin;
    const auto file = Fuzz::File();
    // Clears away what the input before left in the folder, so that the store meets nothing but
    // this file.
    std::filesystem::remove_all(Fuzz::Workspace::Instance().Path);
    Files::Replace(file, ByteView(data, size), Files::Durability::Cached);
    try {
        Preferences preferences(file);
        // Every value that was read, and every one that was not, is written back.
        preferences.SetInt("Fuzz", 1);
    } catch (const std::exception& error) {
        Fuzz::Fail(std::string("a broken preference file throws: ") + error.what());
    }

    // A missing file becomes an empty text. With exceptions turned off, `parse` turns that or any
    // broken text into a discarded value, which is no object, so both cases end in the same
    // failure below.
    const auto written = Files::ReadText(file).value_or("");
    const auto stored = nlohmann::json::parse(written, nullptr, false);
    // The test for an object must come first, since `value` throws on any other kind of JSON.
    if (!stored.is_object() || stored.value("Fuzz", 0) != 1) Fuzz::Fail("the preferences were not written back");
    for (const auto& [key, value] : stored.items()) {
        // `get<double>` throws on a string, so the type is tested before it. This looks at the top
        // level of the object, not inside nested values.
        if (value.is_number_float() && !std::isfinite(value.get<double>())) Fuzz::Fail("a number became infinite");
    }

    // Read once more, it is written again as it is.
    Preferences(file).SetInt("Fuzz", 1);
    // The temporary above read the file and set a key to the value it already had, so the text
    // must match to the byte, order and number format included.
    if (Files::ReadText(file) != written) Fuzz::Fail("the preferences change when they are read again");
    return 0;
}
