#pragma once

// What the source of nearly every view needs.

#include "client/shell/input/OpManagerExt.h"
#include "client/shell/views/UIContent.h"
#include "client/shell/views/UIExt.h"
#include "client/shell/views/UIViewManager.h"
#include "client/shell/views/UIViewName.h"
#include "engine/scene/Node.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
