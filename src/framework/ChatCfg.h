#pragma once
// The chat channels, the kinds of GM feedback, and the emoticon tables that the chat window's face panel and the
// chat converter share. An emoticon is written in chat as "/" and a three-character code ("/a07", "/b03"); the
// code names a face, which is drawn from the frames "face/<three digits><n>.png".
//
//   ChatCfg::faceIdOf("a07")     // "/007"
//   ChatCfg::faceWidthOf("b15")  // 87 units on a chat line

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework::ChatCfg {

enum class ChatArea { WORLD = 1, ORGANIZ = 2, PRIVATE = 3, GM = 4 };
enum class ChatGMType { Suggest = 11, Bug = 12 };

inline constexpr std::string_view ForbitTip = "You haven't joined any Guild. Please tap [Guild] to join.";

// Code to face id, 54 rows: "a01" to "a30" give "/001" to "/030", "b01" to "b24" give "/100" to "/123".
[[nodiscard]] const std::map<std::string, std::string, std::less<>>& ChatFace();
// Code to the width that line fitting counts, for the codes that were given one ("b18" to "b24" were not).
[[nodiscard]] const std::map<std::string, int, std::less<>>& ChatFaceWidth();

// The face id of a code of ChatFace; nothing for any other text.
[[nodiscard]] std::optional<std::string> faceIdOf(std::string_view code);

// The width that line fitting counts for a code of ChatFace. The codes "b18" to "b24" have a face but were never
// given a width; they count as wide as an ordinary face, so a line of them still ends where it should.
[[nodiscard]] int faceWidthOf(std::string_view code);
inline constexpr int kOrdinaryFaceWidth = 40;

// The codes that the face panel's buttons insert, by button from 1: "/a01" to "/a40" (ChatFaceSet) and
// "/b01" to "/b24" (ChatVipFaceSet). The panel shows the first 24 and 16 of them.
[[nodiscard]] const std::vector<std::string>& ChatFaceSet();
[[nodiscard]] const std::vector<std::string>& ChatVipFaceSet();
inline constexpr int kPanelFaces = 24;
inline constexpr int kPanelVipFaces = 16;

// The frame-name prefix of a face id ("/001" -> "face/001"): its frames are "face/0011.png", "face/0012.png" ...
[[nodiscard]] std::string faceFramePrefix(std::string_view faceId);
// Ordinary faces (ids "/0..") are drawn at this scale on chat lines.
inline constexpr float kNormalFaceScale = 0.8F;
inline constexpr double kFaceFrameDelay = 0.15;

}  // namespace framework::ChatCfg
