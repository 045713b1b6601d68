/*
 * Cuts a comma-separated list of field names into trimmed names and keeps their order.
 */
#include "data/reader/Fields.h"

#include "data/reader/Cells.h"

namespace Quorin {

std::vector<std::string> SplitFieldNames(std::string_view names) {
    std::vector<std::string> result;
    for (const std::string& name : Cells::Split(names, ',')) result.emplace_back(Cells::Trim(name));
    return result;
}

} // namespace Quorin
