/*
 * Turns element lists and rich-text JSON into widgets by two routes. createRtf, createTextRtf and
 * createTextRtfs fill engine RichText widgets, the last one per notice line; createNodeRtf places
 * labels and sprites itself on an RtfNode, and createRtfFormTxt uses it for the two rows of a chat
 * line. The unnamed helpers supply the common outline, the sprites and the text replacement. A
 * picture or face that cannot be made comes back as a null pointer and is skipped, while JSON that
 * cannot be decoded still gives a widget, only without elements.
 */
#include "widgets/rich/ChatHelper.h"

#include <string>

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "framework/ChatCfg.h"
#include "framework/ChatHelper.h"
#include "framework/DisplayUtil.h"
#include "framework/HelperText.h"

namespace widgets {
namespace {

using engine::ui::RichText;
using framework::RtfJsonElement;

constexpr float kChatRowWidth = 650;
constexpr float kChatRowHeight = 50;
constexpr float kNoticeLineWidth = 700;
constexpr float kEmptyNoticeLine = 44;
constexpr engine::Color4 kOutline{0x1b, 0x12, 0x20};
constexpr float kOutlineWidth = 1.5F;

engine::SpriteFrameCache& frames() {
    return engine::Director::getInstance().spriteFrames();
}

// The face of an "anim" element: a sprite looping over the frames "<prefix>1.png" ..., or nothing.
std::shared_ptr<engine::Sprite> faceSprite(const std::string& prefix, double playTime, double isLoop) {
    // isLoop arrives as a double and is cut to a whole number: 1.0 becomes 1, 0.5 becomes 0.
    return framework::DisplayUtil::createAnimWithPlayTime(prefix, playTime, int(isLoop));
}

// Null when the cache finds no frame of that name, so callers test the result before they use it.
std::shared_ptr<engine::Sprite> frameSprite(const std::string& name) {
    auto frame = frames().find(name);
    return frame ? engine::Sprite::create(frame) : nullptr;
}

// Above width 0 the box is fixed to the given size; otherwise the height is ignored and the widget
// keeps its own way of sizing. The outline goes into the default look because the text elements
// added later carry only colour, font and size.
std::shared_ptr<RichText> newRichText(float width, float height, engine::Vec2 anchor) {
    auto rich = RichText::create();
    engine::ui::TextLook look;
    look.outline = kOutline;
    look.outlineWidth = kOutlineWidth;
    rich->setDefaultLook(look);
    rich->setAnchorPoint(anchor);
    if (width > 0) {
        rich->ignoreContentAdaptWithSize(false);
        rich->setContentSize({width, height});
    }
    return rich;
}

// The text of a "txt" element as it is shown: the stand-ins for a double quote and a space put back.
std::string shownText(std::string text, bool convert) {
    if (convert) text = framework::Helper::muliStrConvUtf8(text);
    auto replaceAll = [&](std::string_view from, std::string_view to) {
        // Positions count bytes, and the search resumes behind the inserted text: after a hit at 4
        // replaced by one byte it goes on from 5.
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
            text.replace(at, from.size(), to);
    };
    replaceAll("┌", "\"");
    replaceAll("┬", " ");
    return text;
}

// Adds the JSON elements to a rich text; the joined text of its "txt" elements is returned.
std::string addElements(RichText& rich, const std::vector<RtfJsonElement>& elements, bool convert, bool scaleFaces) {
    std::string plain;
    int tag = 0;
    for (const auto& e : elements) {
        // Counted before a sprite is known to exist, so a skipped element still uses up its
        // number: with the second of three missing, the tags are 1 and 3.
        ++tag;
        switch (e.type) {
            case RtfJsonElement::Type::txt: {
                std::string text = shownText(e.txt, convert);
                // Has to come before the push, which moves the text away. createTextRtfs measures
                // its lines by this joined text.
                plain += text;
                rich.pushBackElement(RichText::Text{tag, e.color, 255, std::move(text), e.fontName, e.fontSize});
                break;
            }
            case RtfJsonElement::Type::img:
                if (auto sprite = frameSprite(e.path))
                    rich.pushBackElement(RichText::Custom{tag, engine::Color3::white(), 255, sprite});
                break;
            case RtfJsonElement::Type::anim:
                if (auto sprite = faceSprite(e.name, e.playTime.value_or(0), e.isLoop.value_or(0))) {
                    // createTextRtfs passes scaleFaces as false, so faces in notices are left
                    // unscaled.
                    if (scaleFaces && e.normalFace) sprite->setScale(framework::ChatCfg::kNormalFaceScale);
                    rich.pushBackElement(RichText::Custom{tag, engine::Color3::white(), 255, sprite});
                }
                break;
        }
    }
    return plain;
}

// The advance of the spaces that end a text. A label's measured width leaves trailing spaces out, but the next
// element of a row must stand after them.
float trailingSpaceWidth(const std::string& text, const engine::ui::TextLook& look) {
    const std::size_t kept = text.find_last_not_of(' ');
    // For "Hi" and two spaces the size is 4 and the last other character is at 1, which leaves 2.
    // A text of nothing but spaces counts whole.
    const std::size_t spaces = kept == std::string::npos ? text.size() : text.size() - kept - 1;
    if (spaces == 0) return 0;
    // Leading spaces are measured: the space is the difference that one makes before a letter.
    const float one = engine::ui::Label::create(" x", look)->contentSize().width;
    // If the two labels measure 18 and 12, one space is 6 wide and two trailing ones add 12. The
    // max keeps a negative difference from pulling the next element back.
    const float none = engine::ui::Label::create("x", look)->contentSize().width;
    return float(spaces) * std::max(0.0F, one - none);
}

}  // namespace

namespace ChatHelper {

std::shared_ptr<RichText> createRtf(const framework::RtfElementList& elements, float width, float height,
                                    engine::Vec2 anchor) {
    auto rich = newRichText(width, height, anchor);
    if (width <= 0) {  // a fixed box even when no width was given
        rich->ignoreContentAdaptWithSize(false);
        rich->setContentSize({width, height});
    }
    int tag = 0;
    for (const auto& element : elements) {
        ++tag;
        if (const auto* text = std::get_if<framework::RtfText>(&element)) {
            rich->pushBackElement(RichText::Text{tag, text->color, 255, text->txt, text->fontName, text->fontSize});
        } else if (const auto* image = std::get_if<framework::RtfImage>(&element)) {
            if (auto sprite = frameSprite(image->path))
                rich->pushBackElement(RichText::Custom{tag, engine::Color3::white(), 255, sprite});
        } else if (const auto* anim = std::get_if<framework::RtfAnim>(&element)) {
            if (auto sprite = faceSprite(anim->name, anim->playTime, anim->isLoop))
                rich->pushBackElement(RichText::Custom{tag, engine::Color3::white(), 255, sprite});
        }
    }
    return rich;
}

std::shared_ptr<RichText> createTextRtf(std::string_view json, float width, float height, engine::Vec2 anchor,
                                        bool convert) {
    auto rich = newRichText(width, height, anchor);
    // When decoding fails the rich text is returned without elements. The joined text is of no use
    // here, since nothing is measured.
    if (auto elements = framework::decodeRtfJson(json)) addElements(*rich, *elements, convert, true);
    return rich;
}

// Each line is filled first and sized afterwards: addElements returns its text, makeStrSize
// measures that text within the notice width, and the result replaces the starting box. Pictures
// and faces add nothing to the text, so a line made of them alone counts as one without text.
RtfLines createTextRtfs(std::string_view json, float width, float /*height*/, engine::Vec2 anchor) {
    auto container = engine::ui::Widget::create();
    container->setContentSize({width, 0});
    float y = 0;
    const auto lines = framework::decodeRtfJsonLines(json);
    if (!lines) return {container, y};
    for (const auto& line : *lines) {
        auto rich = newRichText(kNoticeLineWidth, framework::Helper::kLineHeight, anchor);
        const std::string plain = addElements(*rich, line, false, false);
        const auto size = framework::Helper::makeStrSize(plain, kNoticeLineWidth);
        rich->setContentSize({float(size.width), float(size.height)});
        y += plain.empty() ? kEmptyNoticeLine : float(size.height);
        // y already includes this line: with lines of 22 and 44 the first is placed at -22, the
        // second at -66, and the returned height is 66.
        rich->setPosition({0, -y});
        container->setContentSize({width, container->contentSize().height + float(size.height)});
        container->addChildWidget(rich);
    }
    return {container, y};
}

// Walks the elements with a cursor x that marks the left edge of the next child. The given width
// and height only set the node's content size; a row that grows longer is neither wrapped nor cut
// here.
std::shared_ptr<RtfNode> createNodeRtf(std::string_view json, float width, float height, engine::Vec2 anchor) {
    auto node = std::make_shared<RtfNode>();
    node->setAnchorPoint(anchor);
    node->setContentSize({width, height});
    const auto elements = framework::decodeRtfJson(json);
    if (!elements) return node;
    float x = 0;
    for (const auto& e : *elements) {
        std::shared_ptr<engine::Node> child;
        float after = 0;
        switch (e.type) {
            case RtfJsonElement::Type::txt: {
                engine::ui::TextLook look;
                look.font = e.fontName;
                look.size = e.fontSize;
                look.color = e.color;
                look.outline = kOutline;
                look.outlineWidth = kOutlineWidth;
                child = engine::ui::Label::create(e.txt, look);
                after = trailingSpaceWidth(e.txt, look);
                break;
            }
            case RtfJsonElement::Type::img:
                child = frameSprite(e.path);
                break;
            case RtfJsonElement::Type::anim:
                if (auto sprite = faceSprite(e.name, e.playTime.value_or(0), e.isLoop.value_or(0))) {
                    if (e.normalFace) sprite->setScale(framework::ChatCfg::kNormalFaceScale);
                    // Stored with the same values the sprite was made with, so that
                    // RtfNode::refresh can restart it alike.
                    node->addFace({sprite, e.name, e.playTime.value_or(0), e.isLoop.value_or(0)});
                    child = sprite;
                }
                break;
        }
        // A missing picture takes no room: x stays where it is and the next child closes the gap.
        if (!child) continue;
        // The lower left anchor makes x the child's left edge: after a label 40 wide with 6 of
        // trailing space, the next child starts at 46.
        child->setAnchorPoint({0, 0});
        child->setPosition({x, 0});
        // Each next element follows the unscaled width of the one before, as chat rows always have.
        x += child->contentSize().width + after;
        node->addChild(child);
    }
    return node;
}

ChatRows createRtfFormTxt(std::string_view text, const std::optional<std::string>& color, bool noMask) {
    // This is the ChatHelper of framework, not the namespace around this function, so the
    // qualifier has to stay. It splits the text into two JSON lines, one for each row.
    const auto lines = framework::ChatHelper::getJsonFromChatTxt(text, color, framework::ChatHelper::kFirstLineWidth,
                                                                 framework::ChatHelper::kSecondLineWidth, noMask);
    ChatRows rows;
    // A row without JSON stays null instead of becoming an empty node, so callers must test both
    // pointers.
    if (!lines.first.empty()) rows.first = createNodeRtf(lines.first, kChatRowWidth, kChatRowHeight, {0, 0});
    if (!lines.second.empty()) rows.second = createNodeRtf(lines.second, kChatRowWidth, kChatRowHeight, {0, 0});
    return rows;
}

}  // namespace ChatHelper
}  // namespace widgets
