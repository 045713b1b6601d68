#include "client/screens/codex/UIGalleryContent.h"

namespace Quorin {

// Until the passive effect pane is built, its tab stays empty.
Ui::Element GalleryPanes::Passive() {
    return Empty();
}

} // namespace Quorin
