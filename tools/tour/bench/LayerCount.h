#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace Quorin {

/// Splits the pixels of each frame by the picture that covers them, as the window draws the frame: behind the last
/// opaque picture over the whole screen nothing, and the still ground, once it holds still, as one copy. Says too how
/// much of each picture was drawn just as in the frame before.
class LayerCount {
public:
    /// Frames are told apart by what lies under everything: the composed ground, or a picture over all of it.
    enum class Kind { Board, Covered, Other };

    void Count(const DrawList& frame, Vector2 screen);
    /// Averages over the frames of each kind, in screens, largest first.
    void Print() const;

private:
    struct Layer {
        double Pixels = 0;
        /// Of those, drawn in a frame where the layer was the same as in the frame before.
        double Unchanged = 0;
        int Frames = 0;
    };
    struct Drawn {
        std::vector<DrawList::Vertex> Vertices;
        std::vector<int> Indices;
    };

    std::map<std::string, Layer> layers[3];
    int frames[3] = {};
    std::map<std::string, Drawn> before;
};

} // namespace Quorin
