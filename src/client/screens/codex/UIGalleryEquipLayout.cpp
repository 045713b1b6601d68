#include "client/screens/codex/UIGalleryContent.h"

namespace Quorin {

// Until the equipment pane is built, its tab stays empty.
Ui::Element GalleryPanes::Equip() {
    return Empty();
}

} // namespace Quorin
