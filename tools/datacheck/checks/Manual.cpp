// The manual's table names titles that have texts in both languages, and pages that are drawn in both.

#include "datacheck/Checker.h"
#include "engine/assets/MediaIndex.h"

namespace Quorin {

// Reads the layout of the manual from the Chinese manualCfg alone, chapter by chapter, and holds
// both languages to it. A chapter needs its title in each manualTitle, a section its name in each
// translationTable, and a page its picture in both folders. The last loop goes the other way, from
// places fixed in code back to the table, so renaming one of those chapters or sections there has
// to be matched here.
void CheckManual(Checker& check) {
    const auto& chapters = check.Chinese.manualCfg;
    check.At("ClientConfig/cn/manualCfg").Expect(chapters.begin() != chapters.end(), "has a chapter");
    check.ForEach("ClientConfig/cn/manualCfg", chapters, [&](const Row& row, const auto& sections) {
        for (const ClientConfig* language : {&check.Chinese, &check.English})
            row.Expect(language->manualTitle.Contains(row.Key), "has no text in manualTitle in each language");
        row.Expect(sections.begin() != sections.end(), "has a section");
        for (const auto& [section, pages] : sections) {
            for (const ClientConfig* language : {&check.Chinese, &check.English})
                row.Expect(language->translationTable.Contains(section), section + " is not in each translation");
            row.Expect(!pages.empty(), section + " has a page");
            for (const std::string& page : pages) {
                // A page named "P1" needs both UI/Manual/ManualContent/P1 and
                // UI/Manual/ManualContent/en/P1.
                for (const std::string folder : {"UI/Manual/ManualContent/", "UI/Manual/ManualContent/en/"})
                    row.Expect(check.Media.Find(MediaIndex::Kind::Picture, folder + page),
                               "has no picture " + folder + page);
            }
        }
    });
    // The screens that open the manual at a place.
    for (const auto& [chapter, section] :
         {std::pair{"Battle", "Keeper"}, {"Battle", "Prepare4Battle"}, {"Card", "Function"}, {"UI", "Enchantment"}}) {
        // Find gives a pointer that is null for an absent chapter, so it is tested before Contains
        // is called through it.
        const auto* sections = chapters.Find(chapter);
        check.At("ClientConfig/cn/manualCfg", chapter)
            .Expect(sections && sections->Contains(section),
                    fmt::format("has the section {}, which screens open", section));
    }
}

} // namespace Quorin
