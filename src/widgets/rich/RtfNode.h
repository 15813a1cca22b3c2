#pragma once
// A row of rich-text elements made by ChatHelper::createNodeRtf. It remembers its faces, so that a list whose
// rows were moved (which stops their animations) can start them again.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace widgets {

class RtfNode : public engine::Node {
public:
    struct Face {
        std::weak_ptr<engine::Sprite> sprite;
        std::string name;  // the frame-name prefix
        double playTime = 0;
        double isLoop = 0;
    };

    void addFace(Face face) { _faces.push_back(std::move(face)); }
    [[nodiscard]] const std::vector<Face>& faces() const { return _faces; }
    // Runs every face again from its first frame.
    void refresh();

private:
    std::vector<Face> _faces;
};

}  // namespace widgets
