#pragma once
// An off-screen picture of any size in design units, drawn at the art's own density (two pixels a unit): the
// director's surface is sized to it and the content is scaled so that its units stay square whatever the
// picture's proportions. Sizing the surface drops every texture and sprite frame, so a view makes its canvas
// first and loads what it draws afterwards.
//
//   viewer::Canvas canvas({1200, 900}, background);
//   engine::Director::getInstance().spriteFrames().addSheet("ui/common/common.plist");
//   canvas.content().addChild(sheetGrid);
//   canvas.save("sheet.png");

#include <memory>
#include <string>

#include "engine/scene/Color.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace viewer {

class Canvas {
public:
    static constexpr float kPixelsPerUnit = 2;

    Canvas(engine::Size area, engine::Color4 background);
    // Where the drawing goes: a node of the canvas's size, origin at its lower left.
    [[nodiscard]] engine::Node& content() { return *_content; }
    void setBackground(engine::Color4 color);
    // Lets actions and armatures run for the given time, one frame at a time.
    void run(double seconds);
    // Draws and writes a PNG; false when the file cannot be written.
    bool save(const std::string& path);

private:
    std::shared_ptr<engine::Scene> _scene;
    std::shared_ptr<engine::Node> _content;
    std::shared_ptr<engine::Node> _background;
};

}  // namespace viewer
