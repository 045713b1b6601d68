/*
 * Assembles captioned text fields, limited to a length of 64, and link buttons that are hidden for
 * an empty address.
 */
#include "client/account/views/FormParts.h"

#include "client/shell/reporting/Confidential.h"

namespace Quorin::Ui {

Element FormField(const Wording& caption, InputField*& field, bool masked) {
    // Bind fills in field here, and the next two lines write through it, so this has to come
    // first.
    const Element input = TextField({}, 640).With<Confidential>().Bind(field);
    field->MaxLength = 64;
    field->SetMasked(masked);
    return Column(Paragraph(caption).Colored(Palette::Muted), input).AlignX(Alignment::Start).Gap(6);
}

Element LinkButton(const Wording& wording, const std::string& url) {
    const Element button = SmallButton(wording, Tone::Blue);
    return url.empty() ? button.Hidden() : button;
}

} // namespace Quorin::Ui
