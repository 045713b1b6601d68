/*
 * Makes paragraphs with clickable spans and explains a clicked term in a floating tip. The text
 * calls TermFloating's exit handler for the former span and then its enter handler for the new
 * one, so the old tip is hidden before the next is shown. The Ui functions choose the colours for
 * violet or paper and the matching kind of tip.
 */
#include "client/widgets/text/RichText.h"

#include <map>

#include "client/shell/View.h"
#include "client/theme/Theme.h"
#include "data/ClientConfig.h"
#include "engine/input/Input.h"
#include "progression/tasks/TaskMannager.h"

namespace Quorin {
namespace {

// The keys are span types from UISuperRichText::Convert. "term" is absent, so those spans get
// their tip from TermDesc.
const std::map<std::string, std::string> DamageTypeFormular = {
    {"atk", "physicDamageFormular"}, {"pow", "magicDamageFormular"}, {"chaos", "chaosDamageFormular"}};

template <class Marked>
Ui::Element ParagraphOf(const Ui::Wording& wording, Color color) {
    const Ui::Element label = Ui::Box().With<Marked>().FontSize(TextSize::Body).Colored(color);
    Text& text = label.Get<Text>();
    // An empty key is set as a plain empty text, not as a phrase.
    wording.IsKey && !wording.Value.empty() ? text.SetPhrase(wording.Value) : text.SetText(wording.Value);
    return label;
}

// Convert writes these colours into the displayed text, so a change counts only from the next
// conversion on.
Ui::Element WithSpanColors(Ui::Element label, Color term, Color physical, Color magic, Color chaos) {
    auto& text = label.Get<UISuperRichText>();
    text.TermColor = term;
    text.ATKColor = physical;
    text.POWColor = magic;
    text.ChaosColor = chaos;
    return label;
}

} // namespace

void TermFloating::OnStart() {
    auto& text = Ui::Element(GetNode()).Get<UISuperRichText>();
    text.OnPointerEnterTerm = std::bind_front(&TermFloating::OnPointerEnterTerm, this);
    text.OnPointerExitTerm = std::bind_front(&TermFloating::OnPointerExitTerm, this);
}

void TermFloating::OnPointerEnterTerm(const std::string& type, const std::string& item) {
    lastItem = item;
    lastType = type;
    const auto formula = DamageTypeFormular.find(type);
    // A damage span shows the formula of its type whatever its text is; other spans are looked up
    // by the text between their tags.
    const std::string tip = formula != DamageTypeFormular.end() ? formula->second : ClientConfig::TermDesc(item);
    const auto show = terFloaType == TerFloaType::UIhall ? UIExt::WhiteFloatingTip : UIExt::FloatingTip;
    show(*this, tip, true, Input::Instance().PointerPosition());
    TaskMannager::Instance().AfterCheckTerm(item);
}

void TermFloating::OnPointerExitTerm(const std::string& type, const std::string& item) {
    // At the first click both arguments are empty, like both fields, so the call to hide a tip is
    // made then too.
    if (item != lastItem && type != lastType) return;
    UIExt::HideFloatingTip();
    lastType.clear();
}

namespace Ui {

Element RichText(const Wording& wording) {
    return WithSpanColors(ParagraphOf<UISuperRichText>(wording, Palette::Paper), Color::Hex(0xd9b3ff),
                          Color::Hex(0xff8a7a), Color::Hex(0xa0d7ff), Color::Hex(0xffcd6b))
        .With<TermFloating>(TermFloating::TerFloaType::UIhall);
}

Element PaperRichText(const Wording& wording) {
    return WithSpanColors(ParagraphOf<UISuperRichText>(wording, Palette::Ink), Color::Hex(0x6b2fb0),
                          Palette::BadOnPaper, Color::Hex(0x1a56a8), Color::Hex(0x96480a))
        .With<TermFloating>();
}

Element LinkText(const Wording& wording) {
    return ParagraphOf<UIHyperlinkText>(wording, Palette::Paper).Edit<UIHyperlinkText>([](UIHyperlinkText& text) {
        text.LinkColor = Color::Hex(0xa0d7ff);
    });
}

} // namespace Ui
} // namespace Quorin
