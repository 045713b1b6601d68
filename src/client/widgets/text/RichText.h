#pragma once

#include "client/theme/Typography.h"
#include "client/widgets/text/MarkedText.h"

namespace Quorin {

/// Explains the span that is clicked in the `UISuperRichText` of its node.
class TermFloating final : public Behaviour {
public:
    /// Dark tips or light ones.
    enum class TerFloaType { Normal, UIhall };

    explicit TermFloating(TerFloaType type = TerFloaType::Normal) : terFloaType(type) {}

    void OnPointerEnterTerm(const std::string& type, const std::string& item);
    void OnPointerExitTerm(const std::string& type, const std::string& item);

private:
    void OnStart() override;

    std::string lastItem;
    std::string lastType;
    TerFloaType terFloaType;
};

namespace Ui {

/// A paragraph that is a `UISuperRichText` and explains its terms: for violet, and for paper.
Element RichText(const Wording& wording = {});
Element PaperRichText(const Wording& wording = {});
/// A paragraph that is a `UIHyperlinkText`.
Element LinkText(const Wording& wording = {});

} // namespace Ui
} // namespace Quorin
