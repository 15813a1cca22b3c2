#pragma once
// The two forms of formatted text. An element list (RtfElementList) is built in code: message boxes, item tips,
// VIP texts. The rich-text JSON (RtfJson) is a text that can be stored or sent: chat lines, the server's rolling
// notices and, as an array of such arrays, notice contents:
//
//   [{"type": "txt", "txt": "Gold ", "color": "FFD700", "fontSize": 22},
//    {"type": "anim", "name": "face/001", "playTime": 0.5, "isLoop": -1, "param": {"normalFace": 1}}]
//
// Both are turned into widgets by the builders of widgets/rich/ChatHelper.h. Inside "txt" of the JSON, "┌" stands
// for a double quote and "┬" for a space.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/scene/Color.h"

namespace framework {

// The common label colour, (251, 241, 160).
inline constexpr engine::Color3 kRtfDefaultColor{251, 241, 160};
inline constexpr std::string_view kRtfDefaultColorHex = "FBF1A0";

struct RtfText {
    std::string txt;
    engine::Color3 color = kRtfDefaultColor;
    std::string fontName;  // empty: the default font
    float fontSize = 22;
};
// A sprite frame of a loaded sheet.
struct RtfImage {
    std::string path;
};
// A looping frame animation of the frames "<name>1.png", "<name>2.png" ...
struct RtfAnim {
    std::string name;
    double playTime = 0;
    int isLoop = 0;
};
using RtfElement = std::variant<RtfText, RtfImage, RtfAnim>;
using RtfElementList = std::vector<RtfElement>;
// A rich-text JSON text, as chat lines and notices are stored and sent.
using RtfJson = std::string;

// One element of an RtfJson text, with the defaults filled in.
struct RtfJsonElement {
    enum class Type { txt, img, anim };
    Type type = Type::txt;
    std::string txt;
    engine::Color3 color = kRtfDefaultColor;
    std::string fontName;
    float fontSize = 20;
    std::string path;
    std::string name;
    std::optional<double> playTime;
    std::optional<double> isLoop;
    bool normalFace = false;  // param.normalFace is 1: the face is drawn at 0.8
};

// The elements of an RtfJson text, in order; elements of another type, or that are no JSON object, are left out.
// Nothing, and a log line, when the text is not a JSON array. A colour that is not six hexadecimal digits is the
// default colour.
[[nodiscard]] std::optional<std::vector<RtfJsonElement>> decodeRtfJson(std::string_view json);  // an RtfJson text
// The lines of a notice text (a JSON array of RtfJson arrays); a line that is not an array is an empty line.
[[nodiscard]] std::optional<std::vector<std::vector<RtfJsonElement>>> decodeRtfJsonLines(std::string_view json);

// The colour of six hexadecimal digits "RRGGBB"; nothing for any other text.
[[nodiscard]] std::optional<engine::Color3> rtfColorOf(std::string_view hex);

}  // namespace framework
