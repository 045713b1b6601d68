#pragma once

// Everything that a layout function needs.

#include "client/theme/Buttons.h"
#include "client/theme/Controls.h"
#include "client/theme/Surfaces.h"
#include "client/theme/Typography.h"
#include "engine/text/Text.h"
#include "engine/ui/Builders.h"
