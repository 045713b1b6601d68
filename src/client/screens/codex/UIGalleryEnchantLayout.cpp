#include "client/screens/codex/UIGalleryContent.h"

namespace Quorin {

// Until the enchantment pane is built, its tab stays empty.
Ui::Element GalleryPanes::Enchant() {
    return Empty();
}

} // namespace Quorin
