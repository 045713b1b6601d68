#pragma once

// Everything in namespace FC, for code that uses several of its families.
#include "framework/Assert.h"
#include "framework/RelativePath.h"
#include "framework/collections/Reshape.h"
#include "framework/collections/Search.h"
#include "framework/collections/Split.h"
#include "framework/grid/Walks.h"
#include "framework/random/Picks.h"
