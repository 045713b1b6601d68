#pragma once

#include <string>
#include <vector>

#include "engine/input/Handlers.h"
#include "engine/ui/Button.h"

namespace Quorin {

class Text;

/// A button that shows the chosen option and opens a list of all of them. The open list holds the keyboard, so that
/// Escape closes it without choosing and reaches nothing else.
class Dropdown final : public Button, public IKeyboardHandler {
public:
    /// Makes the node that shows one option in the open list.
    using ItemBuilder = std::function<Node&(const std::string& label, bool chosen)>;
    /// Makes the open list's frame around the scrolling column of items.
    using FrameBuilder = std::function<Node&(Node& items)>;

    Dropdown(Text& caption, FrameBuilder buildFrame, ItemBuilder buildItem);

    Event<int> Changed;

    const std::vector<std::string>& Options() const { return options; }
    /// Keeps the value, as far as the new options reach.
    void SetOptions(std::vector<std::string> labels);
    int Value() const { return value; }
    void SetValue(int index, bool notify = true);

    /// The open list, or null.
    Node* List() const { return list; }
    void Close();

    void OnKey(const KeyChanged& key) override;
    void OnTextTyped(std::string_view) override {}
    void OnTextComposed(std::string_view) override {}
    /// A press on the list itself also ends the focus, and must still reach its item.
    void OnFocusLost() override {}

protected:
    void OnClick() override;
    void OnUpdate(float deltaTime) override;
    void OnDisable() override;

private:
    void Open();

    Weak<Text> caption;
    FrameBuilder buildFrame;
    ItemBuilder buildItem;
    std::vector<std::string> options;
    int value = 0;
    Weak<Node> list;
};

} // namespace Quorin
