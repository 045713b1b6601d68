#pragma once

#include "client/theme/Theme.h"

namespace Quorin::Ui {

/// The body of the run's hero and equipment screens: a list above a line of advice, beside a details panel.
inline Element ListBesideDetails(Element list, Element hint, Element details) {
    const Element choices = Column(list.Grow(), Divider(), hint.Width(620).Centered()).Gap(10);
    return Row(Panel(choices).Padding(26).Height(720), details).Gap(28).At(Anchor::Center, {0, 10});
}

} // namespace Quorin::Ui
