#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "engine/application/Application.h"
#include "engine/scene/Canvas.h"
#include "engine/scene/Scene.h"
#include "framework/TemporaryFolder.h"
#include "support/common/CapturedLog.h"
#include "support/engine/EngineDriver.h"

namespace Quorin {

inline void PrintTo(Vector2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << testing::PrintToString(rect.Min) << " to " << testing::PrintToString(rect.Max);
}

/// A headless application at 1920×1080 with one canvas. A logged error fails the test unless the test clears it.
class HeadlessTest : public testing::Test {
protected:
    ~HeadlessTest() override { EXPECT_THAT(log.Errors, testing::IsEmpty()); }

    TemporaryFolder folder;
    CapturedLog log;
    Application application{{.DataFolder = folder.Path, .Headless = true}};
    Scene& scene = Scene::Instance();
    Node& canvas = scene.Root().AddChild("Canvas").Add<Canvas>().GetNode();
};

} // namespace Quorin
