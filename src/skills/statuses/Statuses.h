#pragma once

// Every status class. An effect that only gives statuses by ID needs none of them.

#include "skills/statuses/AttackBuffs.h"
#include "skills/statuses/AttributeStatuses.h"
#include "skills/statuses/ControlStatuses.h"
#include "skills/statuses/Marks.h"
#include "skills/statuses/Mobility.h"
#include "skills/statuses/OverTimeStatuses.h"
#include "skills/statuses/ProtectiveStatuses.h"
