#include "tour/Inspection.h"

#include <fmt/format.h>

#include <functional>
#include <regex>

#include "battle/units/Warrior.h"
#include "client/battle/playback/BattleScene.h"
#include "client/battle/stage/BattleStage.h"
#include "client/battle/stage/BoardLabels.h"
#include "client/battle/stage/IStageHud.h"
#include "client/battle/stage/MapAvatar.h"
#include "client/shell/views/UIViewManager.h"
#include "data/ClientConfig.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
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

/// The top of the view that holds it: the child of its canvas.
const Node* ViewOf(const Node& node) {
    const Node* view = &node;
    while (view->Parent() && !view->Parent()->Get<Canvas>()) view = view->Parent();
    return view;
}

/// What another view draws over the middle of the control while the pointer still reaches the control there, so that a
/// press lands on what the player cannot see. The tutorial's marks point at the control that it wants pressed, and its
/// gate holds the others.
const Node* CoveringView(const Node& control) {
    Scene& scene = Scene::Instance();
    const Vector2 middle = control.ScreenRect().Center();
    const Graphic* hit = scene.GraphicAt(middle);
    if (!hit || !hit->GetNode().IsWithin(control)) return nullptr;
    const Graphic* seen = scene.SeenAt(middle);
    if (!seen || seen->GetNode().IsWithin(control) || ViewOf(seen->GetNode()) == ViewOf(control)) return nullptr;
    const Node* guide = UIViewManager::Ins().GuideCanvas.Get();
    return guide && seen->GetNode().IsWithin(*guide) ? nullptr : ViewOf(seen->GetNode());
}

/// A control of the tutorial that lies over a panel of the screen beneath, which stays in sight around the tutorial's
/// marks: the screen's own controls are held by the tutorial's gate, and the panels are not.
void FindTutorialControlsOverPanels(const std::function<void(std::string)>& report) {
    const Node* guide = UIViewManager::Ins().GuideCanvas.Get();
    Scene& scene = Scene::Instance();
    if (!guide || !guide->IsActiveInScene() || !scene.FindSprite) return;
    const SpriteRef panels[] = {scene.FindSprite("Theme/Panel"), scene.FindSprite("Theme/Paper")};
    const std::vector<Image*> pictures = scene.Root().GetAllInChildren<Image>();
    for (const Behaviour* behaviour : guide->GetAllInChildren<Behaviour>()) {
        const Node& control = behaviour->GetNode();
        if (!dynamic_cast<const IPressHandler*>(behaviour) || !control.IsActiveInScene() || IsFadedOut(control) ||
            IsOffScreen(control))
            continue;
        const Rect own = control.ScreenRect();
        for (const Image* picture : pictures) {
            const Node& panel = picture->GetNode();
            if (!picture->GetSprite() || std::ranges::find(panels, picture->GetSprite()) == std::end(panels) ||
                panel.IsWithin(*guide) || !panel.IsActiveInScene() || IsFadedOut(panel))
                continue;
            const Rect other = panel.ScreenRect();
            if (own.Min.x < other.Max.x && other.Min.x < own.Max.x && own.Min.y < other.Max.y &&
                other.Min.y < own.Max.y)
                report(fmt::format("tutorial control over a panel: {} over {}", control.Path(), panel.Path()));
        }
    }
}

/// The names, bars and signs of the units on the board: each shown, inside what the player sees of the board, and none
/// over another unit's, nor under a number or mark that rises from another. A unit that the camera has left out is not
/// looked at.
void FindLabelFaults(const std::function<void(std::string)>& report) {
    if (!BattleStage::HasInstance()) return;
    const BattleStage& stage = BattleStage::Instance();
    if (!stage.Battle() || !stage.GetNode().IsActiveInScene() || stage.BattleScene->GetNode().IsActiveInScene() ||
        IsFadedOut(stage.GetNode()))
        return;
    const Rect area = stage.VisibleBoard();
    const std::vector<Rect> covers = stage.Hud().CoveredScreen();
    std::vector<std::pair<const MapAvatar*, std::vector<Rect>>> labels;
    for (const MapAvatar* avatar : stage.Avatars) {
        if (!area.Contains(stage.GetGridScreenCenterPos(avatar->X(), avatar->Y()))) continue;
        const Node& name = avatar->NameText->GetNode();
        if (avatar->ShowsLabel() && (!name.IsActiveInScene() || avatar->NameText->Color.a < 1 || IsFadedOut(name)))
            report(fmt::format("name hidden: {} at {}, {}", avatar->Warrior->ID, avatar->X(), avatar->Y()));
        std::vector<Rect> parts = avatar->LabelParts();
        if (std::ranges::any_of(parts, [&](const Rect& part) { return !BoardLabels::Fits(part, area, covers); }))
            report(fmt::format("label off the board's visible area: {} at {}, {}", avatar->Warrior->ID, avatar->X(),
                               avatar->Y()));
        if (!parts.empty()) labels.emplace_back(avatar, std::move(parts));
    }
    for (const MapAvatar* rising : stage.Avatars) {
        for (const auto& [avatar, parts] : labels) {
            if (avatar == rising) continue;
            const bool covered = std::ranges::any_of(rising->NumberParts(), [&](const Rect& number) {
                return std::ranges::any_of(parts, [&](const Rect& part) { return BoardLabels::Overlap(number, part); });
            });
            if (covered)
                report(fmt::format("number over a label: from {} at {}, {} over {} at {}, {}", rising->Warrior->ID,
                                   rising->X(), rising->Y(), avatar->Warrior->ID, avatar->X(), avatar->Y()));
        }
    }
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j) {
            const bool overlap = std::ranges::any_of(labels[i].second, [&](const Rect& a) {
                return std::ranges::any_of(labels[j].second, [&](const Rect& b) { return BoardLabels::Overlap(a, b); });
            });
            const MapAvatar& one = *labels[i].first;
            const MapAvatar& other = *labels[j].first;
            if (overlap)
                report(fmt::format("labels overlap: {} at {}, {} and {} at {}, {}", one.Warrior->ID, one.X(), one.Y(),
                                   other.Warrior->ID, other.X(), other.Y()));
        }
    }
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
    for (const Behaviour* behaviour : root.GetAllInChildren<Behaviour>()) {
        const Node& node = behaviour->GetNode();
        const Canvas* canvas = node.GetInParents<Canvas>();
        if (!dynamic_cast<const IPressHandler*>(behaviour) || !canvas || !canvas->IsOnScreen() || IsFadedOut(node) ||
            IsOffScreen(node))
            continue;
        const Node* cover = CoveringView(node);
        if (!cover) continue;
        const Vector2 middle = node.ScreenRect().Center();
        report(fmt::format("control under {} at {:.0f}, {:.0f}: {}", cover->Path(), middle.x, middle.y, node.Path()));
    }
    FindTutorialControlsOverPanels(report);
    FindLabelFaults(report);
    return faults;
}

} // namespace Quorin
