#include "tour/Inspection.h"

#include <fmt/format.h>

#include <regex>

#include "data/ClientConfig.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "support/client/HeadlessGame.h"

namespace Quorin {
namespace {

bool IsFadedOut(const Node& node) {
    return node.Tint.a <= 0 || (node.Parent() && IsFadedOut(*node.Parent()));
}

bool IsClipped(const Node& node) {
    return node.Clipping == Clipping::Inside || (node.Parent() && IsClipped(*node.Parent()));
}

bool Reaches(const Rect& inner, const Rect& outer, Vector2 tolerance) {
    return inner.Min.x < outer.Min.x - tolerance.x || inner.Max.x > outer.Max.x + tolerance.x ||
           inner.Min.y < outer.Min.y - tolerance.y || inner.Max.y > outer.Max.y + tolerance.y;
}

/// A key without a row shows as itself: a word in the other language's letters, or an identifier.
bool LooksUntranslated(const std::string& text) {
    static const std::regex markup("<[^>]*>|English|Quorin|简体中文");
    static const std::regex identifier(R"(\w*[a-z][A-Z_]\w*)");
    static const std::regex latinWord("[a-z]{3}");
    static const std::regex placeholder(R"(\{p?\d\})");
    const std::string words = std::regex_replace(text, markup, "");
    // The first byte of every common Chinese character in UTF-8.
    const bool chinese = words.find_first_of("\xe4\xe5\xe6\xe7\xe8\xe9") != std::string::npos;
    if (std::regex_search(words, placeholder)) return true;
    return ClientConfig::IsCN() ? !chinese && std::regex_search(words, latinWord)
                                : chinese || std::regex_match(words, identifier);
}

bool Overflows(Text& text) {
    const float slack = text.Style().Size * text.GetNode().UnitsPerPixel();
    return std::ranges::any_of(text.RangeRects(0, text.CharacterCount()), [&](const Rect& line) {
        return Reaches(line, text.GetNode().LocalRect(), {slack * 0.6f, slack * 0.3f});
    });
}

bool IsOffScreen(const Node& node) {
    const Canvas* canvas = node.GetInParents<Canvas>();
    if (!canvas || !canvas->IsOnScreen() || IsClipped(node)) return false;
    const Rect screen{{0, 0}, Scene::Instance().ScreenSize()};
    // A blocker may be larger than the screen.
    return Reaches(node.ScreenRect(), screen, {8, 8}) && Reaches(screen, node.ScreenRect(), {8, 8});
}

} // namespace

std::vector<std::string> FindFaults(const HeadlessGame& game) {
    std::vector<std::string> faults;
    const auto report = [&](std::string fault) {
        const auto excuses = [&](const std::string& excuse) { return fault.find(excuse) != std::string::npos; };
        if (std::ranges::none_of(game.Excused, excuses) && std::ranges::count(faults, fault) == 0)
            faults.push_back(std::move(fault));
    };

    for (const std::string& error : game.Logged.Errors) report("error: " + error);
    for (const std::string& key : game.MissingAssets) report("missing asset: " + key);

    const Node& root = Scene::Instance().Root();
    for (Text* text : root.GetAllInChildren<Text>()) {
        if (IsFadedOut(text->GetNode())) continue;
        // What the player typed is shown without markup.
        if (text->Style().Markup && LooksUntranslated(text->GetText())) report("missing text: " + text->GetText());
        if (Overflows(*text)) report("text overflows: " + text->GetText());
    }
    for (const Behaviour* behaviour : root.GetAllInChildren<Behaviour>()) {
        const Node& node = behaviour->GetNode();
        if (!dynamic_cast<const IPressHandler*>(behaviour) || IsFadedOut(node) || !IsOffScreen(node)) continue;
        const Vector2 middle = node.ScreenRect().Center();
        report(fmt::format("control off the screen at {:.0f}, {:.0f}: {}", middle.x, middle.y, node.Path()));
    }
    return faults;
}

} // namespace Quorin
