#pragma once

#include <functional>
#include <map>
#include <string>

#include "client/shell/views/UIViewName.h"
#include "engine/ui/Builders.h"
#include "framework/Assert.h"

namespace Quorin {

/// The layout function of each path.
class ViewTemplates {
public:
    template <class Result, class View>
    void Add(const std::string& path, Result (*layout)(View&)) {
        const bool added = builders.try_emplace(path, [layout]() -> Node& { return Ui::Build(layout); }).second;
        FC::Assert(added, "two templates for " + path);
    }

    /// New nodes, outside the tree; null for an unknown path.
    Node* Build(std::string_view path) const {
        const auto found = builders.find(path);
        return found == builders.end() ? nullptr : &found->second();
    }

private:
    std::map<std::string, std::function<Node&()>, std::less<>> builders;
};

} // namespace Quorin
