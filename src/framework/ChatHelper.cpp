#include "framework/ChatHelper.h"

#include <nlohmann/json.hpp>

#include "base/Utf8.h"
#include "framework/ChatCfg.h"
#include "framework/ChatLocalReader.h"
#include "framework/HelperText.h"

namespace framework::ChatHelper {
namespace {

constexpr std::size_t kCodeChars = 3;
constexpr int kChatFontSize = 22;
constexpr double kFacePlayTime = 0.5;
constexpr int kFaceLoop = -1;

// A piece of a chat line: a face, or one character of text. Only a code of ChatFace makes a face, so whatever
// else a player types ("|", "/100") stays the text it is.
struct Token {
    std::string text;  // the characters, or the face id ("/001") of a face
    double width = 0;
    bool face = false;
    bool space = false;
};

// The length of the UTF-8 character that starts at `pos` (the text is valid UTF-8).
std::size_t charLength(std::string_view text, std::size_t pos) {
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

std::vector<Token> tokensOf(std::string_view text) {
    std::vector<Token> tokens;
    for (std::size_t pos = 0; pos < text.size();) {
        if (text[pos] == '/' && pos + kCodeChars < text.size()) {
            const std::string_view code = text.substr(pos + 1, kCodeChars);
            if (auto id = ChatCfg::faceIdOf(code)) {
                tokens.push_back({*id, double(ChatCfg::faceWidthOf(code)), true, false});
                pos += 1 + kCodeChars;
                continue;
            }
        }
        const std::size_t length = charLength(text, pos);
        Token token{std::string(text.substr(pos, length)), 0, false, false};
        if (length > 1)
            token.width = Helper::kWideCharWidth;
        else if (text[pos] != '/')
            token.width = Helper::kNarrowCharWidth;
        token.space = text[pos] == ' ';
        tokens.push_back(std::move(token));
        pos += length;
    }
    return tokens;
}

// Text pieces and faces alternate on a line, beginning and ending with a text piece that may be empty.
std::string lineJson(const std::vector<Token>& line, const std::optional<std::string>& color, bool ellipsis) {
    if (line.empty()) return {};
    nlohmann::json elements = nlohmann::json::array();
    std::string piece;
    auto addText = [&] {
        nlohmann::json e{{"type", "txt"}, {"txt", piece}, {"fontSize", kChatFontSize}};
        if (color) e["color"] = *color;
        elements.push_back(std::move(e));
        piece.clear();
    };
    for (const auto& token : line) {
        if (!token.face) {
            piece += token.text;
            continue;
        }
        addText();
        nlohmann::json face{{"type", "anim"},
                            {"name", ChatCfg::faceFramePrefix(token.text)},
                            {"playTime", kFacePlayTime},
                            {"isLoop", kFaceLoop}};
        if (token.text.rfind("/0", 0) == 0) face["param"] = {{"normalFace", 1}};
        elements.push_back(std::move(face));
    }
    if (ellipsis) piece += "...";
    addText();
    return elements.dump();
}

void removeLiteralNewlines(std::string& text) {
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at))
        text.erase(at, 2);
}

}  // namespace

const std::vector<std::string>& sensitiveTbl() {
    return ChatLocalReader::getInstance().sensitiveTbl();
}

std::string maskSensitiveWords(std::string_view text) {
    std::string masked(text);
    for (const auto& word : sensitiveTbl()) {
        std::string next;
        std::size_t from = 0;
        for (std::size_t at = masked.find(word); at != std::string::npos; at = masked.find(word, from)) {
            next.append(masked, from, at - from).push_back('*');
            from = at + word.size();
        }
        masked = next.append(masked, from);
    }
    return masked;
}

ChatLines getJsonFromChatTxt(std::string_view typed, const std::optional<std::string>& color, double firstWidth,
                             double secondWidth, bool noMask) {
    // Whatever the keyboard sent, the lines hold valid UTF-8 only.
    std::string text = base::utf8::sanitize(typed);
    if (!noMask) text = maskSensitiveWords(text);
    removeLiteralNewlines(text);

    std::vector<Token> lines[2];
    const double limits[2] = {firstWidth, secondWidth};
    double counts[2] = {0, 0};
    int current = 0;
    bool ellipsis = false;
    for (auto& token : tokensOf(text)) {
        if (token.space && counts[current] >= limits[current]) {
            if (current == 1) {
                ellipsis = true;
                break;
            }
            current = 1;  // the space that ended the first line begins the second
        }
        counts[current] += token.width;
        lines[current].push_back(std::move(token));
    }
    return {lineJson(lines[0], color, false), lineJson(lines[1], color, ellipsis)};
}

}  // namespace framework::ChatHelper
