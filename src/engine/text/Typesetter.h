#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text/TextBlock.h"
#include "framework/SingleInstance.h"

namespace Quorin {

/// Knows the fonts, and remembers what it has set, so that equal labels share one texture.
class Typesetter : public SingleInstance<Typesetter> {
public:
    /// A family that is not installed is reported with a warning, and another stands in for it.
    explicit Typesetter(std::string latinFamily = "Vollkorn", std::string chineseFamily = "LXGW WenKai");
    ~Typesetter();

    /// Gives the text of a `Text::SetPhrase` key in the current language. Until it is set, keys show as they are.
    std::function<std::string(const std::string& key)> Translate;

    std::shared_ptr<TextBlock> Set(std::string_view text, const TextStyle& style, float wrapWidth = Unbounded);

private:
    std::unique_ptr<TextBlock::Fonts> fonts;
    std::unordered_map<std::string, std::shared_ptr<TextBlock>> blocks;
    std::size_t nextPurge = 0;
};

} // namespace Quorin
