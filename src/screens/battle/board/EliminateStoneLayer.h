#pragma once
// The stone board on screen: the stones under the finger, the chain lines, the bonus marks and the chain
// preview above the board. It owns the board's model (battle::board::EliminateStone), feeds it the finger in the
// stone layer's space and shows what the model asks. The battle scene places it in the lower right and hands the
// accepted chains on.
//
//   auto board = screens::EliminateStoneLayer::create(gems, random);
//   board->board().registPlayCallFunc(...);
//   scene->addChild(board);
//   board->board().enterBattle();

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Random.h"
#include "battle/board/BoardView.h"
#include "battle/board/EliminateStone.h"
#include "battle/board/GemSource.h"
#include "engine/armature/Armature.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Node.h"
#include "engine/ui/DigitLabel.h"

namespace screens {

class Stone;

class EliminateStoneLayer : public engine::Node, public ::battle::board::BoardView {
public:
    using BoardPoint = ::battle::board::BoardPoint;

    // The span of the stones' centres: the centre of cell 1_1.5 is at (42, 0), that of 3_6.5 at (462, 164). The
    // stone layer, the line layer and the logo layer lie on the node's origin, with the centre of cell 2_1 at
    // (0, 82); the scene puts the node on its panel.
    static constexpr engine::Size kBoardSize{504, 164};

    static std::shared_ptr<EliminateStoneLayer> create(::battle::board::GemSource& gems, base::Random& random);
    EliminateStoneLayer(::battle::board::GemSource& gems, base::Random& random);
    ~EliminateStoneLayer() override;

    [[nodiscard]] ::battle::board::EliminateStone& board() { return *_board; }
    // The stone node on a cell, or null.
    [[nodiscard]] std::shared_ptr<Stone> stoneNode(int row, double col) const;
    // The world point of a cell's centre: where a finger presses that stone.
    [[nodiscard]] engine::Vec2 cellWorldPoint(int row, double col) const;
    [[nodiscard]] engine::Node& stoneLayer() { return *_stoneLayer; }
    [[nodiscard]] engine::Node& preview() { return *_stoneGainContainer; }
    [[nodiscard]] std::size_t drawnLines() const { return _currentLineList.size(); }
    // The movement that each drawn line plays, in chain order.
    [[nodiscard]] std::vector<std::string> lineTiers() const;
    [[nodiscard]] std::size_t pooledLines() const { return _lineList.size(); }
    [[nodiscard]] std::size_t bonusLogos() const { return _stoneEffectDict.size(); }
    // The preview's pair now shown ("red_6"), empty when none.
    [[nodiscard]] std::string shownPair() const;
    [[nodiscard]] std::string redBonusShown() const;
    [[nodiscard]] std::string purpleBonusShown() const;

    // --- BoardView ----------------------------------------------------------------------------------------------
    void addStone(const ::battle::board::BoardStone& stone, BoardPoint at) override;
    void showStatus(const ::battle::board::BoardStone& stone) override;
    void moveStone(const ::battle::board::BoardStone& stone, BoardPoint to, double seconds, Done onArrive) override;
    void disappearStone(const ::battle::board::BoardStone& stone, Done onDone) override;
    void crushStone(const ::battle::board::BoardStone& stone, Done onDone) override;
    void removeStone(const ::battle::board::BoardStone& stone) override;
    void _createLine(BoardPoint from, BoardPoint to) override;
    void recycleLastLine() override;
    void recycleLines() override;
    void _updateLineAction(std::string_view movement) override;
    void _createStoneEffectLogo(const ::battle::board::BoardStone& stone, BoardPoint at) override;
    void removeBonusLogo(const std::string& key) override;
    void removeBonusLogos() override;
    void refreshPreview(int color, int length, int bonusSum) override;
    void hidePreview() override;
    [[nodiscard]] double screenRightX() const override;

private:
    void buildPreview();
    // A bonus line of the preview: caption, digits and percent sign; its digits land in `digits`.
    std::shared_ptr<engine::Node> makeBonusLine(const std::string& caption, const std::string& percent,
                                                const std::string& strip,
                                                std::shared_ptr<engine::ui::DigitLabel>& digits);
    [[nodiscard]] Stone* nodeOf(const ::battle::board::BoardStone& stone) const;
    void _recycleLine(const std::shared_ptr<engine::Armature>& line);
    bool onTouchBegan(const engine::Touch& touch);
    void onTouchMoved(const engine::Touch& touch);
    void onTouchEnded(const engine::Touch& touch);
    void onTouchCancelled(const engine::Touch& touch);
    [[nodiscard]] BoardPoint local(const engine::Touch& touch) const;
    // A board dealt fewer stones than its cells (the opening battle's lessons) stands in the middle of its place:
    // the stone, line and logo layers move right by half the width that its stones leave empty. The width only
    // grows, so the board moves back toward the left as refills reach further, never away from them.
    void centreOn(const ::battle::board::BoardStone& stone);

    std::shared_ptr<engine::Node> _stoneLayer;
    std::shared_ptr<engine::Node> _lineLayer;
    std::shared_ptr<engine::Node> _logoLayer;
    std::map<int, std::shared_ptr<Stone>> _stones;  // by the model's stone id
    std::vector<std::shared_ptr<engine::Armature>> _lineList;
    std::vector<std::shared_ptr<engine::Armature>> _currentLineList;
    std::map<std::string, std::shared_ptr<engine::Node>> _stoneEffectDict;
    // "red_3" -> the count digits and the tier caption of that colour word and tier.
    std::map<std::string, std::shared_ptr<engine::ui::DigitLabel>> _stoneNumLabelDict;
    std::map<std::string, std::shared_ptr<engine::Node>> _stoneEffectLabelDict;
    std::string _shownPair;  // the name of the pair now shown, empty when none
    std::shared_ptr<engine::ui::DigitLabel> _lastNumStoneLabel;
    std::shared_ptr<engine::Node> _lastEffectStoneLabel;
    std::shared_ptr<engine::Node> _stoneGainContainer;
    std::shared_ptr<engine::Node> _stoneEffectContainer;
    std::shared_ptr<engine::Node> _stoneAdditionContainer;
    std::shared_ptr<engine::Node> _stoneRedAddContainer;
    std::shared_ptr<engine::Node> _stonePurpleAddContainer;
    std::shared_ptr<engine::ui::DigitLabel> _stoneRedAddLabel;
    std::shared_ptr<engine::ui::DigitLabel> _stonePurpleAddLabel;
    engine::TouchListenerPtr _touch;
    std::unique_ptr<::battle::board::EliminateStone> _board;
    float _filledLeft = kBoardSize.width;
    float _filledRight = 0;
    float _shift = 0;
    std::optional<std::uint64_t> _centredAt;  // the frame of the first deal
};

}  // namespace screens
