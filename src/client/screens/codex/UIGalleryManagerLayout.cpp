#include "client/screens/codex/UIGalleryContent.h"

namespace Quorin {

// Until the officer pane is built, its tab stays empty.
Ui::Element GalleryPanes::Manager() {
    return Empty();
}

} // namespace Quorin
