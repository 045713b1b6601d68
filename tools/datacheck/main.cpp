// quorin-datacheck [ASSETS]: loads every table and reports what the lenient readers would let pass.

#include "battle/factories/QuorinFactory.h"
#include "datacheck/Checker.h"
#include "effects/RegisterAllEffects.h"
#include "engine/assets/MediaIndex.h"
#include "framework/Files.h"

namespace Quorin {

// Checks.inc is included twice with different meanings of the macro: here each entry declares a
// function, and in CountProblems it calls it. A new check therefore needs its entry only there.
#define QUORIN_CHECK(name) void name(Checker&);
#include "Checks.inc"
#undef QUORIN_CHECK

namespace {

int CountProblems(AssetStore assets) {
    Report report(assets);
    // Set before the tables load, so that remarks made while reading them are counted.
    assets.OnRemark = std::bind_front(&Report::Add, &report);

    const GameData data(assets);
    // Not handed to the Checker: CheckTerrain gets its factory through QuorinFactory itself, so
    // this object is built first and stays until the checks end.
    const QuorinFactory factories(RegisterAllEffects());
    ClientConfig chinese(assets);
    chinese.SetCurrentLanguage(ClientConfig::Chinese);
    ClientConfig english(assets);
    english.SetCurrentLanguage(ClientConfig::English);

    const MediaIndex media(Files::InstallFolder() / "media");

    Checker checker(report, data, chinese, english, media);
#define QUORIN_CHECK(name) name(checker);
#include "Checks.inc"
#undef QUORIN_CHECK
    return report.Count();
}

} // namespace
} // namespace Quorin

int main(int argc, char** argv) {
    using namespace Quorin;
    try {
        const int problems = CountProblems(argc > 1 ? AssetStore(argv[1]) : AssetStore());
        fmt::print("problems in the data: {}\n", problems);
        // Problems in the data and an exception both exit with 1.
        return problems == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
        return 1;
    }
}
