#pragma once
// The rich-text builders: element lists (framework::RtfElementList) and rich-text JSON (framework::RtfJson texts)
// become widgets. Texts are shown as the text they are: nothing in a text is read as markup, and pictures and
// faces come only from sprite frames of the sheets already loaded, never from files that a text names.
//
//   auto box = widgets::ChatHelper::createRtf({framework::RtfText{"Spend "}, framework::RtfImage{"diamond.png"}},
//                                             400, 60);
//   auto notice = widgets::ChatHelper::createTextRtf(json, 0, 0);          // one line, sized to its content
//   auto [first, second] = widgets::ChatHelper::createRtfFormTxt("hi /a01"); // a chat line's two rows

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Vec2.h"
#include "engine/ui/RichText.h"
#include "framework/Rtf.h"
#include "widgets/rich/RtfNode.h"

namespace widgets::ChatHelper {

// A rich text of the fixed size width x height that wraps within the width. Each element's tag is its number
// from 1; an image whose frame is not loaded and a face whose first frame is missing are left out.
[[nodiscard]] std::shared_ptr<engine::ui::RichText> createRtf(const framework::RtfElementList& elements, float width,
                                                              float height, engine::Vec2 anchor = {0, 0.5F});

// A rich text from an RtfJson text: with width 0 one line sized to its content, else width x height, wrapping.
// With convert, "|" and four hexadecimal digits stand for that character (the server's notices). A text that is
// not valid JSON gives an empty rich text, and a log line.
[[nodiscard]] std::shared_ptr<engine::ui::RichText> createTextRtf(std::string_view json, float width, float height,
                                                                  engine::Vec2 anchor = {0, 1}, bool convert = false);

struct RtfLines {
    std::shared_ptr<engine::ui::Widget> container;
    float height = 0;  // the running total: each line's rows at 22, a line without text 44
};
// One rich text per line of a notice text (a JSON array of RtfJson arrays), stacked downwards in a container of
// the given width.
[[nodiscard]] RtfLines createTextRtfs(std::string_view json, float width, float height, engine::Vec2 anchor = {0, 1});

// A plain node of size width x height holding the elements side by side in one row, without wrapping; texts are
// shown as written ("┌" stays "┌").
[[nodiscard]] std::shared_ptr<RtfNode> createNodeRtf(std::string_view json, float width, float height,
                                                     engine::Vec2 anchor = {0, 0});

struct ChatRows {
    std::shared_ptr<RtfNode> first;   // nothing for an empty line
    std::shared_ptr<RtfNode> second;  // likewise
};
// The two rows of a chat line (framework::ChatHelper::getJsonFromChatTxt with its default widths), each 650 by 50.
[[nodiscard]] ChatRows createRtfFormTxt(std::string_view text, const std::optional<std::string>& color = {},
                                        bool noMask = false);

}  // namespace widgets::ChatHelper
