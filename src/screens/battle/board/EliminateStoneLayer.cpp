/*
 * Draws the stone board and passes the finger on to the board's model, which decides everything
 * about the chain and calls back through the view methods. Stones are found by the model's id,
 * bonus logos by the stone's key, and chain lines by their order in the chain. Stones, lines and
 * logos lie on three layers that always shift together, and touches are read in the stone layer's
 * space, so drawing and input agree wherever the board stands. The preview hangs on the board
 * itself and stays put while those layers shift.
 */
#include "screens/battle/board/EliminateStoneLayer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "framework/effect/EffectManager.h"
#include "model/core/BattleStoneType.h"
#include "screens/battle/board/Stone.h"

namespace screens {

namespace {
using namespace model::BattleStoneType;
using ::battle::board::BoardStone;
using ::battle::board::EliminateStone;
namespace act = engine::action;

constexpr const char* kBoardSheet = "ui/battle/board.plist";
constexpr const char* kLineArmature = "UInenglianglianxian";
// The preview stands over the middle of the field, between the two sides and under the round header, where no
// fighter stands while the player drags (everyone waits at home then). The board lies at its home in the scene's
// lower right corner, so this is the field's centre line in the board's own space.
constexpr engine::Vec2 kPreviewAt{77, 466};
// How far the count line rises while a bonus line shows under it, and the caption's gap after the digits.
constexpr float kCountLineRise = 40;
constexpr float kCaptionGap = 5;
constexpr float kLogoGap = 2;
// How long a board that a refill widens takes to move back toward the left.
constexpr double kCentreSeconds = 0.15;

struct TierDigits {
    int tier;
    engine::Size cell;
};
// The size of one digit differs by tier, as each tier has a strip of its own. buildPreview makes
// one pair for each word and tier here, and refreshPreview reads them with at(), which throws on a
// name that was not built.
constexpr TierDigits kTierDigits[] = {{3, {20, 25}}, {6, {23, 29}}, {9, {30, 34}}};
constexpr const char* kWords[] = {"red", "blue", "purple"};

// Whatever is neither RED nor BLUE comes out as purple, so the result is one of the three words in
// kWords for any input.
std::string wordOf(int color) {
    if (color == colorType::RED) return "red";
    if (color == colorType::BLUE) return "blue";
    return "purple";
}

engine::Vec2 vec(EliminateStoneLayer::BoardPoint p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

// The anchor at the left middle makes a label's x its left edge, so a row can be laid out by
// adding up widths. spriteOf does the same for pictures.
std::shared_ptr<engine::ui::DigitLabel> digitsOf(const std::string& strip, engine::Size cell) {
    auto digits = engine::ui::DigitLabel::create({}, strip, cell, U'0');
    digits->setAnchorPoint({0, 0.5F});
    return digits;
}

std::shared_ptr<engine::Node> spriteOf(const std::string& frame) {
    auto sprite = engine::Sprite::createWithFrame(frame);
    sprite->setAnchorPoint({0, 0.5F});
    return sprite;
}
}  // namespace

std::shared_ptr<EliminateStoneLayer> EliminateStoneLayer::create(::battle::board::GemSource& gems,
                                                                 base::Random& random) {
    return engine::Node::create<EliminateStoneLayer>(gems, random);
}

// The order matters: the sheet is added before buildPreview asks for its frames, and the model
// comes last because it is given this object as its view, whose layers and preview must exist by
// then.
EliminateStoneLayer::EliminateStoneLayer(::battle::board::GemSource& gems, base::Random& random) {
    auto& frames = engine::Director::getInstance().spriteFrames();
    frames.addSheet(kBoardSheet);
    setContentSize(kBoardSize);

    _stoneLayer = engine::Node::create();
    addChild(_stoneLayer, 1);
    _lineLayer = engine::Node::create();
    addChild(_lineLayer, 2);
    _logoLayer = engine::Node::create();
    addChild(_logoLayer, 3);
    buildPreview();

    _touch = engine::TouchListener::create();
    _touch->onBegan = {this, &EliminateStoneLayer::onTouchBegan};
    _touch->onMoved = {this, &EliminateStoneLayer::onTouchMoved};
    _touch->onEnded = {this, &EliminateStoneLayer::onTouchEnded};
    _touch->onCancelled = {this, &EliminateStoneLayer::onTouchCancelled};
    _touch->setPriority(0);
    _touch->setSwallows(false);
    _stoneLayer->addTouchListener(_touch);

    _board = std::make_unique<EliminateStone>(gems, *this, random);
}

EliminateStoneLayer::~EliminateStoneLayer() {
    // The model goes first: it may still tell the view to drop its stones.
    _board.reset();
}

// --- stones -----------------------------------------------------------------------------------------------------

Stone* EliminateStoneLayer::nodeOf(const BoardStone& stone) const {
    const auto at = _stones.find(stone.id());
    return at == _stones.end() ? nullptr : at->second.get();
}

// Goes from the cell to the model's stone and from its id to the node, so an empty cell and a
// stone without a node both give null.
std::shared_ptr<Stone> EliminateStoneLayer::stoneNode(int row, double col) const {
    const BoardStone* stone = _board->stoneAt(row, col);
    if (stone == nullptr) return nullptr;
    const auto at = _stones.find(stone->id());
    return at == _stones.end() ? nullptr : at->second;
}

// Converted through the stone layer, so the point includes the present shift of a board that
// stands off its home.
engine::Vec2 EliminateStoneLayer::cellWorldPoint(int row, double col) const {
    return _stoneLayer->convertToWorldSpace(vec(EliminateStone::cellPosition(row, col)));
}

void EliminateStoneLayer::addStone(const BoardStone& stone, BoardPoint at) {
    auto node = Stone::create(stone.getStoneType());
    node->setKey(stone.key());
    node->setPosition(vec(at));
    node->setStatus(stone.getStatus());
    _stoneLayer->addChild(node);
    _stones[stone.id()] = node;
    // Called for each stone added, so the filled span is up to date after every one of a deal.
    centreOn(stone);
}

// Widens the filled span by this stone and shifts the layers so that the span's middle falls on
// the board's middle, x 252. With stones from x 84 to 336 the shift is (504 - 84 - 336) / 2 = 42,
// and the span then runs from 126 to 378. Stones that reach both ends, 0 and 504, give a shift of
// 0. The starting span is inside out (left 504, right 0), so the first stone sets both ends.
void EliminateStoneLayer::centreOn(const BoardStone& stone) {
    const auto* cell = stone.data();
    if (cell == nullptr) return;
    const auto x = static_cast<float>(EliminateStone::cellPosition(cell->row(), cell->col()).x);
    _filledLeft = std::min(_filledLeft, x);
    _filledRight = std::max(_filledRight, x);
    const float shift = (kBoardSize.width - _filledLeft - _filledRight) / 2;
    // An unchanged shift leaves a running glide alone instead of starting it again.
    if (shift == _shift) return;
    _shift = shift;
    // The stones of one deal come in one frame: the board takes its place at once on the first, and glides there
    // when a later refill reaches further.
    const auto frame = engine::Director::getInstance().stats().frames;
    const bool glide = _centredAt && *_centredAt != frame;
    if (!_centredAt) _centredAt = frame;
    for (const auto& layer : {_stoneLayer, _lineLayer, _logoLayer}) {
        // A glide still under way would go on pulling the layer to its old target. All three
        // layers get the same move, or lines and logos would part from their stones.
        layer->stopAllActions();
        if (glide)
            layer->runAction(act::easeOut(act::moveTo(kCentreSeconds, {shift, 0}), 2));
        else
            layer->setPosition(shift, 0);
    }
}

void EliminateStoneLayer::showStatus(const BoardStone& stone) {
    if (Stone* node = nodeOf(stone)) node->setStatus(stone.getStatus());
}

// The node takes over the stone's present key before it sets off. For a stone without a node,
// onArrive is never called; disappearStone and crushStone treat their callbacks the same way.
void EliminateStoneLayer::moveStone(const BoardStone& stone, BoardPoint to, double seconds, Done onArrive) {
    Stone* node = nodeOf(stone);
    if (node == nullptr) return;
    node->setKey(stone.key());
    node->moveTo(vec(to), seconds, std::move(onArrive));
}

// Only plays the effect and reports its end; the node stays in _stones until removeStone is
// called.
void EliminateStoneLayer::disappearStone(const BoardStone& stone, Done onDone) {
    if (Stone* node = nodeOf(stone))
        node->disappear([onDone = std::move(onDone)](Stone&, int) { onDone(); }, stone.id());
}

void EliminateStoneLayer::crushStone(const BoardStone& stone, Done onDone) {
    if (Stone* node = nodeOf(stone)) node->playCrush([onDone = std::move(onDone)](const std::string&) { onDone(); });
}

// The map entry goes last, since it holds the node while it is disposed of and taken off the
// layer. A second call for the same stone finds nothing and does nothing.
void EliminateStoneLayer::removeStone(const BoardStone& stone) {
    const auto at = _stones.find(stone.id());
    if (at == _stones.end()) return;
    at->second->dispose();
    at->second->removeFromParent();
    _stones.erase(at);
}

// The screen's right edge in the stones' own coordinates, so it depends on the shift: with the
// layer 42 to the right, the result is 42 smaller.
double EliminateStoneLayer::screenRightX() const {
    const float right = engine::Director::getInstance().screen().designSize.width;
    return _stoneLayer->convertToNodeSpace({right, 0}).x;
}

// --- chain lines ------------------------------------------------------------------------------------------------

void EliminateStoneLayer::_createLine(BoardPoint from, BoardPoint to) {
    // A pooled line is already a child of the line layer and only needs to be shown again; a new
    // one is added once and stays there for good.
    std::shared_ptr<engine::Armature> line;
    if (!_lineList.empty()) {
        line = _lineList.back();
        _lineList.pop_back();
        line->setVisible(true);
    } else {
        line = framework::EffectManager::getInstance().createUIAnimate(kLineArmature);
        _lineLayer->addChild(line);
    }
    line->getAnimation().playWithIndex(0);
    _currentLineList.push_back(line);
    line->setPosition(vec(from));
    // The y difference is taken as from minus to, so a rising line gets a negative angle. From (0,
    // 82) to (42, 164) the angle is about -62.9 degrees and the length about 92.1; with columns 84
    // apart the scale is about 1.10, which stretches the line to reach the next stone.
    const double degrees = std::atan2(from.y - to.y, to.x - from.x) * 180 / std::numbers::pi;
    line->setRotation(static_cast<float>(degrees));
    line->setScale(static_cast<float>(std::hypot(to.x - from.x, to.y - from.y) / EliminateStone::kColumnWidth));
}

// Does not touch _currentLineList: the callers take the line out of it themselves, or it would be
// in both lists and could be drawn twice.
void EliminateStoneLayer::_recycleLine(const std::shared_ptr<engine::Armature>& line) {
    line->getAnimation().stop();
    line->setVisible(false);
    line->setScale(1);
    _lineList.push_back(line);
}

void EliminateStoneLayer::recycleLastLine() {
    if (_currentLineList.empty()) return;
    // Recycled before the pop, because the argument is a reference to the list's last element.
    _recycleLine(_currentLineList.back());
    _currentLineList.pop_back();
}

void EliminateStoneLayer::recycleLines() {
    for (const auto& line : _currentLineList)
        _recycleLine(line);
    _currentLineList.clear();
}

std::vector<std::string> EliminateStoneLayer::lineTiers() const {
    std::vector<std::string> tiers;
    for (const auto& line : _currentLineList)
        tiers.push_back(line->getAnimation().currentMovementId());
    return tiers;
}

// Reaches only the lines drawn so far; one created later starts with its first movement until the
// next call.
void EliminateStoneLayer::_updateLineAction(std::string_view movement) {
    for (const auto& line : _currentLineList)
        line->getAnimation().play(movement);
}

// --- bonus logos ------------------------------------------------------------------------------------------------

void EliminateStoneLayer::_createStoneEffectLogo(const BoardStone& stone, BoardPoint at) {
    // A key has one logo at most. Without this, the new map entry would replace the old one while
    // the old node stayed on the layer, out of reach of both remove methods.
    removeBonusLogo(stone.key());
    auto logo = engine::Node::create();
    logo->setPosition(vec(at));
    if (stone.getStoneType() == colorType::RED_ADD) {
        auto digits = digitsOf("ui/digit/bui_red_3_num.png", {20, 25});
        digits->setString(std::to_string(stone.getAdditionPercent()));
        auto percent = spriteOf("bui_red_percent_label.png");
        // Centres digits and sign together on the stone. The string is set first because the width
        // depends on it. With digits 40 wide and a sign 20 wide the total is 62: digits start at
        // -31, the sign at 11, and the row ends at 31.
        const float width = digits->contentSize().width + kLogoGap + percent->contentSize().width;
        digits->setPosition(-width / 2, 0);
        percent->setPosition(-width / 2 + digits->contentSize().width + kLogoGap, 0);
        logo->addChild(digits);
        logo->addChild(percent);
    } else {
        auto label = engine::Sprite::createWithFrame("i18n_bui_blue_hp_label.png");
        label->setAnchorPoint({0.5F, 0.5F});
        logo->addChild(label);
    }
    _logoLayer->addChild(logo);
    _stoneEffectDict[stone.key()] = logo;
}

void EliminateStoneLayer::removeBonusLogo(const std::string& key) {
    const auto at = _stoneEffectDict.find(key);
    if (at == _stoneEffectDict.end()) return;
    at->second->removeFromParent();
    _stoneEffectDict.erase(at);
}

void EliminateStoneLayer::removeBonusLogos() {
    for (auto& [key, logo] : _stoneEffectDict)
        logo->removeFromParent();
    _stoneEffectDict.clear();
}

// --- the chain preview ------------------------------------------------------------------------------------------

std::shared_ptr<engine::Node> EliminateStoneLayer::makeBonusLine(const std::string& caption, const std::string& percent,
                                                                 const std::string& strip,
                                                                 std::shared_ptr<engine::ui::DigitLabel>& digits) {
    auto line = engine::Node::create();
    auto label = spriteOf(caption);
    digits = digitsOf(strip, {20, 25});
    digits->setPosition(label->contentSize().width + kCaptionGap, 0);
    auto sign = spriteOf(percent);
    // The name is how refreshPreview finds the sign again; it also places it, since the sign's x
    // depends on the number shown.
    sign->setName("percent");
    line->addChild(label);
    line->addChild(digits);
    line->addChild(sign);
    line->setVisible(false);
    return line;
}

void EliminateStoneLayer::buildPreview() {
    _stoneGainContainer = engine::Node::create();
    _stoneGainContainer->setPosition(kPreviewAt);
    _stoneGainContainer->setVisible(false);
    addChild(_stoneGainContainer, 4);

    _stoneEffectContainer = engine::Node::create();
    _stoneGainContainer->addChild(_stoneEffectContainer);
    for (const char* word : kWords) {
        // Every pair is built hidden, so a drag only switches labels and makes no nodes. The name
        // must be put together as in refreshPreview.
        for (const auto& [tier, cell] : kTierDigits) {
            const std::string name = fmt::format("{}_{}", word, tier);
            auto digits = digitsOf(fmt::format("ui/digit/bui_{}_{}_num.png", word, tier), cell);
            auto caption = spriteOf(fmt::format("i18n_bui_{}_{}_label.png", word, tier));
            digits->setVisible(false);
            caption->setVisible(false);
            _stoneEffectContainer->addChild(digits);
            _stoneEffectContainer->addChild(caption);
            _stoneNumLabelDict[name] = digits;
            _stoneEffectLabelDict[name] = caption;
        }
    }

    _stoneAdditionContainer = engine::Node::create();
    _stoneGainContainer->addChild(_stoneAdditionContainer);
    _stoneRedAddContainer = makeBonusLine("i18n_bui_red_add_label.png", "bui_red_percent_label.png",
                                          "ui/digit/bui_red_3_num.png", _stoneRedAddLabel);
    _stonePurpleAddContainer = makeBonusLine("i18n_bui_purple_add_label.png", "bui_purple_percent_label.png",
                                             "ui/digit/bui_purple_3_num.png", _stonePurpleAddLabel);
    _stoneAdditionContainer->addChild(_stoneRedAddContainer);
    _stoneAdditionContainer->addChild(_stonePurpleAddContainer);
}

// Sets up the whole preview for the chain as it stands: picks the pair by colour and tier, writes
// the count, centres the row, then shows or hides the bonus line. A chain with no colour (-1) or
// one that is too short hides everything.
void EliminateStoneLayer::refreshPreview(int color, int length, int bonusSum) {
    if (color == -1 || length < EliminateStone::kShortestChain) {
        hidePreview();
        return;
    }
    _stoneGainContainer->setVisible(true);
    const std::string name = fmt::format("{}_{}", wordOf(color), tierOf(length));
    // Hides the old pair only when the name changes. hidePreview keeps the name and the labels, so
    // the same pair can come back without a switch.
    if (name != _shownPair) {
        if (_lastNumStoneLabel) _lastNumStoneLabel->setVisible(false);
        if (_lastEffectStoneLabel) _lastEffectStoneLabel->setVisible(false);
        _shownPair = name;
        _lastNumStoneLabel = _stoneNumLabelDict.at(name);
        _lastEffectStoneLabel = _stoneEffectLabelDict.at(name);
    }
    _lastNumStoneLabel->setVisible(true);
    _lastNumStoneLabel->setString(std::to_string(length));
    _lastEffectStoneLabel->setVisible(true);
    // Follows setString, as the digits' width changes with the count. With digits 20 wide and a
    // caption 75 wide, the caption starts at 25, the row is 100 wide, and its container moves to
    // -50.
    _lastEffectStoneLabel->setPositionX(_lastNumStoneLabel->contentSize().width + kCaptionGap);
    // Both lines are centred on the preview's place, whatever their length.
    const float countWidth = _lastEffectStoneLabel->position().x + _lastEffectStoneLabel->contentSize().width;
    _stoneEffectContainer->setPositionX(-countWidth / 2);

    // The preview counts every stone beyond three; the board hands on less from six stones on.
    const int bonus = (length - level::LEVEL1) * EliminateStone::kPercentPerStone + bonusSum;
    // Fills and centres one bonus line. A hidden line keeps its old digits, which is why
    // redBonusShown and purpleBonusShown check visibility first. The row is measured from the
    // caption's left edge at 0 to the sign's right edge, after the sign has moved up to the new
    // digits.
    auto show = [&](engine::Node& line, engine::ui::DigitLabel& digits, bool shown) {
        line.setVisible(shown);
        if (!shown) return;
        digits.setString(std::to_string(bonus));
        if (auto sign = line.childByName("percent")) {
            sign->setPositionX(digits.position().x + digits.contentSize().width + kLogoGap);
            line.setPositionX(-(sign->position().x + sign->contentSize().width) / 2);
        }
    };
    // At most one of the two lines shows, so they can share one place. Blue has none, and a chain
    // of three with a bonusSum of 0 has nothing to show.
    const bool red = bonus > 0 && color == colorType::RED;
    const bool purple = bonus > 0 && color == colorType::PURPLE;
    show(*_stoneRedAddContainer, *_stoneRedAddLabel, red);
    show(*_stonePurpleAddContainer, *_stonePurpleAddLabel, purple);
    _stoneEffectContainer->setPositionY(red || purple ? kCountLineRise : 0);
}

void EliminateStoneLayer::hidePreview() {
    _stoneGainContainer->setVisible(false);
}

// The name outlives hidePreview, so the container's visibility decides whether a pair counts as
// shown.
std::string EliminateStoneLayer::shownPair() const {
    if (!_stoneGainContainer->isVisible() || !_lastNumStoneLabel || !_lastNumStoneLabel->isVisible()) return {};
    return _shownPair;
}

std::string EliminateStoneLayer::redBonusShown() const {
    return _stoneGainContainer->isVisible() && _stoneRedAddContainer->isVisible() ? _stoneRedAddLabel->string()
                                                                                  : std::string{};
}

std::string EliminateStoneLayer::purpleBonusShown() const {
    return _stoneGainContainer->isVisible() && _stonePurpleAddContainer->isVisible() ? _stonePurpleAddLabel->string()
                                                                                     : std::string{};
}

// --- the finger -------------------------------------------------------------------------------------------------

EliminateStoneLayer::BoardPoint EliminateStoneLayer::local(const engine::Touch& touch) const {
    const engine::Vec2 at = _stoneLayer->convertToNodeSpace(touch.location);
    return {at.x, at.y};
}

// The model's answer goes back to the listener as its own.
bool EliminateStoneLayer::onTouchBegan(const engine::Touch& touch) {
    return _board->touchBegan(local(touch));
}

void EliminateStoneLayer::onTouchMoved(const engine::Touch& touch) {
    _board->touchMoved(local(touch));
}

void EliminateStoneLayer::onTouchEnded(const engine::Touch& /*touch*/) {
    _board->touchEnded();
}

// Kept apart from onTouchEnded, so the model can tell a broken-off drag from a lifted finger.
void EliminateStoneLayer::onTouchCancelled(const engine::Touch& /*touch*/) {
    _board->touchCancelled();
}

}  // namespace screens
