/*
 * Carries a three-row board of coloured stones through repeated turns: a chain is picked, handed
 * on and made to vanish, the gaps close, the rows are balanced, new stones slide in and the board
 * is searched for a next chain. The cells are built once and stay; stoneList owns the stones,
 * while the cells, visitedList and touchStone hold plain pointers to them. Each animated step
 * passes a callback to the view, and the next step starts from that callback. A few flags say
 * which phase is running and decide whether a touch or a refill may go ahead. enterBattle comes
 * before beginPlay, and the play callback must be registered before the first chain ends, or that
 * chain is handed to nobody.
 */
#include "battle/board/EliminateStone.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <utility>

#include <fmt/format.h>
#include "framework/Log.h"
#include "framework/Notifier.h"
#include "model/battle/BattleKeys.h"

namespace battle::board {

namespace {

using namespace model::BattleStoneType;

// Draws of a new board in a row that give no colour or no chain before the board is dealt from the initial gems,
// which the server makes to hold a chain.
constexpr int kMaxFailedDraws = 8;

// The tier movements of the chain lines.
std::string_view lineMovement(int length) {
    const int tier = tierOf(length);
    if (tier == level::LEVEL3) return "03";
    if (tier == level::LEVEL2) return "02";
    return "01";
}

// Counts the ends of a group of movements and runs the next step once, when the last has ended.
BoardView::Done countDown(int count, BoardView::Done next) {
    // The counter is shared, so copies of the returned callback all lower the same number. A count
    // of 0 would never run the next step, because the first call already takes it to -1; callers
    // therefore handle an empty group themselves before they come here.
    auto left = std::make_shared<int>(count);
    return [left, next = std::move(next)] {
        if (--*left == 0) next();
    };
}

}  // namespace

EliminateStone::EliminateStone(GemSource& gems, BoardView& view, base::Random& random)
    : _gems(gems), _view(view), _random(random) {
    initStoneData();
}

// The board's listeners are bound to it as their owner: they go with it.
EliminateStone::~EliminateStone() = default;

// This text is the key of stoneList, so it must differ for each cell: row 1, column 1.5 gives
// "1_1.5".
std::string EliminateStone::cellKey(int row, double col) {
    return fmt::format("{}_{}", row, col);
}

// Cell (1, 1) would be the origin. Row 2, column 1 lies at (0, 82) and row 1, column 1.5 at (42,
// 0), so the short rows sit half a column in from the long one.
BoardPoint EliminateStone::cellPosition(int row, double col) {
    return {(col - 1) * kColumnWidth, (row - 1) * kRowHeight};
}

// Cells are stored row by row with rising columns: 1.5 to 6.5 in rows 1 and 3, 1 to 7 in row 2.
// The steps that close gaps rely on this order.
void EliminateStone::initStoneData() {
    _stoneDataList.reserve(kLongRow + 2 * kShortRow);
    for (int row = 1; row <= kRows; ++row) {
        const bool longRow = row == 2;
        const int cells = longRow ? kLongRow : kShortRow;
        for (int c = 1; c <= cells; ++c) {
            const double col = longRow ? c : c + kHalfColumn;
            _stoneDataList.push_back(StoneVO::create(row, col, cellKey(row, col)));
        }
    }
    // Neighbours are linked in a second pass, when the list has its final size: the links are
    // addresses of its elements, and growing the vector could move them. For the same reason the
    // list must not be resized later.
    for (StoneVO& a : _stoneDataList) {
        for (const StoneVO& b : _stoneDataList) {
            if (&a == &b) continue;
            // Cell (2, 3) gets six neighbours: (1, 2.5), (1, 3.5), (2, 2), (2, 4), (3, 2.5) and
            // (3, 3.5). Rows 1 and 3 are two apart and so never touch each other.
            if (std::abs(a.row() - b.row()) <= 1 && std::abs(a.col() - b.col()) <= 1) a.addAdjacency(&b);
        }
    }
}

// Comparing the columns with == is exact here, since they are whole or half numbers, which a
// double holds without rounding. A column worked out in any other way might not match.
const StoneVO* EliminateStone::cell(int row, double col) const {
    for (const StoneVO& c : _stoneDataList) {
        if (c.row() == row && c.col() == col) return &c;
    }
    return nullptr;
}

StoneVO* EliminateStone::mutableCell(int row, double col) {
    // The const search is reused. Casting const away is allowed because the cells belong to this
    // board, which is not const in this method.
    return const_cast<StoneVO*>(std::as_const(*this).cell(row, col));
}

// Null means either that there is no such cell or that the cell is empty.
const BoardStone* EliminateStone::stoneAt(int row, double col) const {
    const StoneVO* c = cell(row, col);
    return c == nullptr ? nullptr : c->bindStone();
}

std::vector<const BoardStone*> EliminateStone::stones() const {
    std::vector<const BoardStone*> out;
    for (const StoneVO& c : _stoneDataList) {
        if (c.bindStone() != nullptr) out.push_back(c.bindStone());
    }
    return out;
}

std::vector<const BoardStone*> EliminateStone::chain() const {
    return {visitedList.begin(), visitedList.end()};
}

// The refill and the balancing also read this count as the place of the last stone, which holds
// only while the row has no gap. _fillStone2 sees to that before they run.
int EliminateStone::rowCount(int row) const {
    int n = 0;
    for (const StoneVO& c : _stoneDataList) {
        if (c.row() == row && c.bindStone() != nullptr) ++n;
    }
    return n;
}

// The step holds a weak reference to _alive, whose one strong owner is the board. When dispose
// replaces the token, or the board is destroyed, steps wrapped earlier find it expired and do
// nothing. Any callback that uses this board and may arrive late should be wrapped here.
BoardView::Done EliminateStone::guard(std::function<void()> step) {
    return [alive = std::weak_ptr<char>(_alive), step = std::move(step)] {
        if (!alive.expired()) step();
    };
}

// --- life ------------------------------------------------------------------------------------------------------

void EliminateStone::enterBattle() {
    // A second call during the same battle would deal the board again and register the listener
    // twice.
    if (_isBattling) return;
    framework::Notifier::getInstance().regist(
        CmdName::BATTLE_CONTROL_STONE, framework::Notifier::Stays<bool>(*this, "control", [this](const bool& on) {
            // A chain under the finger when the guide takes the board away
            // is dropped rather than left half drawn.
            if (!on && isTouched) dropChain();
            setEnableSelect(on);
        }));
    _isBattling = true;
    onRspBattleStart();
}

void EliminateStone::onRspBattleStart() {
    _isRspBattleStart = true;
    _initStoneList();
}

// A board that is already complete, as after enterBattle, needs no refill. Otherwise the request
// is noted in _isNeedAddRemainStone before the attempt, because _appendRemainStone returns at once
// while stones are still vanishing or closing up; _collectStoneComplete then finds the note and
// makes the refill.
void EliminateStone::beginPlay() {
    setBeginPlay(true);
    if (_isFillComplete) {
        if (_isAutoPlay) _autoHelpPlay();
        return;
    }
    _isNeedAddRemainStone = true;
    _appendRemainStone();
}

// Switching on in the middle of a turn plays at once if a chain is allowed. If not, the flag is
// read again in beginPlay or at the end of the next fill.
void EliminateStone::setAutoPlay(bool flag) {
    _isAutoPlay = flag;
    if (flag && enableSelect_) _autoHelpPlay();
}

// enableSelect_ starts as true so that the first fill, which ends before the player's turn, counts
// as a change and greys out the stones that were laid as NORMAL.
void EliminateStone::setEnableSelect(bool flag) {
    if (flag == enableSelect_) return;
    enableSelect_ = flag;
    for (auto& [key, stone] : stoneList)
        setStatus(*stone, flag ? stoneStatus::NORMAL : stoneStatus::DISABLE);
}

void EliminateStone::dispose() {
    _alive = std::make_shared<char>(0);  // pending movements no longer reach the board
    // The view is given each stone by reference, so it must let go of them before
    // stoneList.clear() destroys them. The cells, visitedList and touchStone are emptied as well,
    // or they would point at freed stones.
    for (auto& [key, stone] : stoneList)
        _view.removeStone(*stone);
    for (StoneVO& c : _stoneDataList)
        c.bindStoneView(nullptr);
    stoneList.clear();
    visitedList.clear();
    touchStone = nullptr;
    _view.recycleLines();
    _view.removeBonusLogos();
    auto& bus = framework::Notifier::getInstance();
    // These listeners carry the same owner and names as those registered in enterBattle and
    // waitForGems; their bodies have no work to do.
    bus.remove(CmdName::BATTLE_CONTROL_STONE, framework::Notifier::Stays<bool>(*this, "control", [](const bool&) {}));
    bus.remove(CmdName::BATTLE_RSP_GET_GEM, framework::Notifier::MayLeave<void>(*this, "gems", [] { return true; }));
    _waitingForGems = false;
    _playCallFunc = nullptr;
}

void EliminateStone::setStatus(BoardStone& stone, int status) {
    if (stone.setStatus(status)) _view.showStatus(stone);
}

void EliminateStone::setFillComplete(bool flag) {
    _isFillComplete = flag;
    _checkEnabelSelect();
}

void EliminateStone::setBeginPlay(bool flag) {
    _isBeginPlay = flag;
    _checkEnabelSelect();
}

// Three conditions must hold together: the turn has begun, the board is filled and no chain is
// vanishing. The check runs when one of the first two is set, not when _isShowResult changes, so
// after a chain selection opens again through setFillComplete or setBeginPlay.
void EliminateStone::_checkEnabelSelect() {
    if (_isBeginPlay && _isFillComplete && !_isShowResult) {
        // Under a tutorial step only the guide's event allows a chain.
        if (!_gems.isPlotControlStone()) setEnableSelect(true);
        return;
    }
    setEnableSelect(false);
}

// One wait is held at a time. A call made while another is pending is ignored, and the first retry
// stays the one that runs.
void EliminateStone::waitForGems(std::function<void()> retry) {
    if (_waitingForGems) return;
    _waitingForGems = true;
    framework::Notifier::getInstance().regist(
        CmdName::BATTLE_RSP_GET_GEM,
        framework::Notifier::MayLeave<void>(*this, "gems", [this, retry = std::move(retry)] {
            // Cleared before the retry, since the retry may find no gems again and call
            // waitForGems; with the flag still set that new wait would be ignored and the board
            // would stand still.
            _waitingForGems = false;
            retry();
            return true;
        }));
}

// --- filling ---------------------------------------------------------------------------------------------------

BoardStone& EliminateStone::initStone(const model::CombatGemMsg& gem, StoneVO& cell, int status) {
    // Stone and cell point at each other, while ownership goes to stoneList under the cell's key.
    // The cell must be empty: storing under a key in use would destroy the stone that was there.
    auto stone = std::make_unique<BoardStone>(++_nextStoneId, gem.gemType);
    BoardStone& ref = *stone;
    ref.setData(&cell);
    ref.setStatus(status);
    cell.bindStoneView(&ref);
    stoneList[cell.key()] = std::move(stone);
    return ref;
}

void EliminateStone::_initStoneList() {
    removeAllStones();
    _initFillStone(_gems.getInitGemList());
}

// Gems are dealt round the rows 2, 1, 3, so the first four go to (2, 1), (1, 1.5), (3, 1.5) and
// (2, 2). Any three gems in succession therefore lie as a chain, because one of them touches the
// other two. Fewer than 19 gems leave cells empty at the right, and gems beyond 19 are not placed.
void EliminateStone::_initFillStone(const std::vector<model::CombatGemMsg>& gems) {
    static constexpr int kCycle[] = {2, 1, 3};
    std::map<int, int> next{{1, 1}, {2, 1}, {3, 1}};
    std::size_t gem = 0;
    for (int step = 0; gem < gems.size(); ++step) {
        if (next[1] > kShortRow && next[2] > kLongRow && next[3] > kShortRow) break;
        const int row = kCycle[step % 3];
        const int c = next[row]++;
        StoneVO* found = nullptr;
        if (row == 2 && c <= kLongRow) found = mutableCell(2, c);
        if (row != 2 && c <= kShortRow) found = mutableCell(row, c + kHalfColumn);
        if (found == nullptr) continue;
        BoardStone& stone = initStone(gems[gem++], *found, stoneStatus::NORMAL);
        _view.addStone(stone, cellPosition(found->row(), found->col()));
    }
    _fillStoneComplete();
}

// Does nothing while a chain vanishes or the gaps close, since the row counts are not final then.
// If the source has no gems yet, the same method runs again when they arrive.
void EliminateStone::_appendRemainStone() {
    if (_isShowResult || _isNeedCollectStone) return;
    auto refill = _gems.getWaitNextSeqGem();
    if (!refill) {
        waitForGems(guard([this] { _appendRemainStone(); }));
        return;
    }
    const int s1 = rowCount(1);
    const int s2 = rowCount(2);
    const int s3 = rowCount(3);
    std::array<int, 3> cycle{2, 3, 1};
    // Balancing leaves rows 1 and 3 each equal to row 2 or one shorter, which makes the four cases
    // below. A shorter row is served first: with 5, 6 and 5 stones the gems go to rows 3, 1, 2 and
    // round again.
    if (s1 == s2 && s2 == s3) {
        cycle = {2, 3, 1};
    } else if (s1 == s3 && s2 > s1) {
        cycle = {3, 1, 2};
    } else if (s1 == s2 && s3 < s1) {
        cycle = {3, 2, 1};
    } else if (s2 == s3 && s1 < s2) {
        cycle = {1, 2, 3};
    }
    // Each row goes on just after its last stone, which is right because the rows have no gaps at
    // this point.
    std::map<int, int> next{{1, s1 + 1}, {2, s2 + 1}, {3, s3 + 1}};
    // New stones take the look of the current phase; setEnableSelect changes them with the others
    // when the chain is allowed.
    const int status = enableSelect_ ? stoneStatus::NORMAL : stoneStatus::DISABLE;
    std::vector<BoardStone*> added;
    std::size_t gem = 0;
    for (int step = 0; gem < refill->size(); ++step) {
        if (next[1] > kShortRow && next[2] > kLongRow && next[3] > kShortRow) break;  // the rest is dropped
        const int row = cycle[static_cast<std::size_t>(step % 3)];
        const int c = next[row]++;
        StoneVO* found = nullptr;
        if (row == 2 && c <= kLongRow) found = mutableCell(2, c);
        if (row != 2 && c <= kShortRow) found = mutableCell(row, c + kHalfColumn);
        // The gem index is not advanced here, so a gem that meets a full row goes to the next row
        // in the cycle instead of being lost.
        if (found == nullptr || found->bindStone() != nullptr) continue;
        BoardStone& stone = initStone((*refill)[gem++], *found, status);
        // Stones enter from beyond the right edge of the screen, already at the height of their
        // row, so the movement is purely sideways.
        _view.addStone(stone, {_view.screenRightX() + stoneSize::WIDTH, cellPosition(found->row(), 1).y});
        added.push_back(&stone);
    }
    if (added.empty()) {
        _fillStoneComplete();
        return;
    }
    // Stones are first all placed in the data and then moved, because the countdown needs their
    // final number before the first movement can end.
    auto arrived = countDown(static_cast<int>(added.size()), guard([this] { _fillStoneComplete(); }));
    for (BoardStone* stone : added) {
        _view.moveStone(*stone, cellPosition(stone->data()->row(), stone->data()->col()), kMoveSeconds, arrived);
    }
}

// Both the deal and the refill end here. The neighbour lists and the colour counts must be rebuilt
// before the search, which reads both. If a chain exists the turn can go on; if not, the stones
// are crushed and a new board is drawn, which leads back here.
void EliminateStone::_fillStoneComplete() {
    _isNeedCollectStone = false;
    _isNeedAddRemainStone = false;
    _findSameTypeStone();
    countStones();
    if (!_getConnectStoneList(false).empty()) {
        // A chain was found, so the row of failed draws is broken and the count starts afresh.
        _failedDraws = 0;
        setFillComplete(true);
        if (_isBeginPlay && _isAutoPlay) _autoHelpPlay();
        return;
    }
    framework::cclog("----------------------No more happy playtime");
    _playCrushStone();
}

// The lists point at stones in their present places, so they go stale as soon as a stone moves or
// vanishes. They are cleared and filled again from the cells' fixed neighbours.
void EliminateStone::_findSameTypeStone() {
    for (const StoneVO& c : _stoneDataList) {
        BoardStone* stone = c.bindStone();
        if (stone == nullptr) continue;
        stone->clearSameTypeStones();
        for (const StoneVO* near : c.adjacencies()) {
            BoardStone* other = near->bindStone();
            if (other != nullptr && stone->isSameType(*other)) stone->addAdjacencySameStone(other);
        }
    }
}

void EliminateStone::countStones() {
    _stoneTypeNumDict.clear();
    _everyRowStoneList.clear();
    for (const StoneVO& c : _stoneDataList) {
        BoardStone* stone = c.bindStone();
        if (stone == nullptr) continue;
        ++_stoneTypeNumDict[stone->getForSkillType()];
        _everyRowStoneList[c.row()].push_back(stone);
    }
}

// --- crushing and a new board ----------------------------------------------------------------------------------

void EliminateStone::_playCrushStone() {
    std::vector<BoardStone*> all;
    for (auto& [key, stone] : stoneList)
        all.push_back(stone.get());
    // With no stones there would be no movement to wait for and the countdown would never end, so
    // the draw follows directly.
    if (all.empty()) {
        _resetStoneList();
        return;
    }
    auto crushed = countDown(static_cast<int>(all.size()), guard([this] { _resetStoneList(); }));
    for (BoardStone* stone : all)
        _view.crushStone(*stone, crushed);
}

void EliminateStone::_resetStoneList() {
    // A battle whose first board was empty is still dealt a full one.
    const int n = _gems.getInitGemLen() > 0 ? _gems.getInitGemLen() : kCells;
    auto draw = _gems.getResetGemSeq(n);
    // Waiting for gems does not count as a failed draw, since the counter below is not reached.
    if (!draw) {
        waitForGems(guard([this] { _resetStoneList(); }));
        return;
    }
    // The count covers draws that dealBoard rejects as well as boards laid without a chain. Draws
    // 1 to 8 go to dealBoard; the ninth in succession takes the branch below, which also ends the
    // mutual calls between this method and dealBoard.
    if (++_failedDraws > kMaxFailedDraws) {
        // Draw after draw left no chain: deal this draw, or when it is too short the battle's first board, with its
        // first three gems made red, which lie as a chain, so that the turn can go on.
        _failedDraws = 0;
        auto gems = draw->size() >= static_cast<std::size_t>(kShortestChain) ? *draw : _gems.getInitGemList();
        if (gems.size() < static_cast<std::size_t>(kShortestChain)) {
            framework::cclog("------------------No gems for a board: %d", static_cast<int>(gems.size()));
            return;
        }
        // Ids are kept and the type alone is replaced. These gems go to (2, 1), (1, 1.5) and (3,
        // 1.5), where the stone in row 2 touches both others.
        for (std::size_t i = 0; i < static_cast<std::size_t>(kShortestChain); ++i)
            gems[i] = model::CombatGemMsg::create(gems[i].id, colorType::RED);
        removeAllStones();
        _initFillStone(gems);
        return;
    }
    dealBoard(std::move(*draw));
}

// Picks the normal colour with the fewest gems that can still reach three with the help of the
// universal ones. With 5 red, 2 blue and 1 universal, blue qualifies since 2 + 1 = 3, and it wins
// over red because 2 is less than 5. The finished board is searched by _fillStoneComplete like any
// other.
void EliminateStone::dealBoard(std::vector<model::CombatGemMsg> draw) {
    const int n = _gems.getInitGemLen();
    int universal = 0;
    std::map<int, int> counts;
    for (const auto& gem : draw) {
        const int base = forSkillType(gem.gemType);
        if (base == colorType::UNIVERSAL) {
            ++universal;
        } else if (isNormalType(base)) {
            ++counts[base];
        }
    }
    int color = 0;
    int m = 0;
    for (const auto& [base, count] : counts) {  // ties go to the lowest colour number
        if (count + universal < kShortestChain) continue;
        if (color == 0 || count < m) {
            color = base;
            m = count;
        }
    }
    if (color == 0) {
        framework::cclog("------------------So it's you%d%d", n, static_cast<int>(draw.size()));
        _resetStoneList();  // another draw; the stones crushed stay until a board is dealt
        return;
    }
    removeAllStones();
    const auto size = static_cast<int>(draw.size());
    // r is the position at which the rearranging starts. The bound keeps r + m - 1 inside the
    // draw: with 19 gems and m = 2, r is at most 17. A draw made wholly of the chosen colour
    // leaves no room to choose, so r is 1.
    const int r = size - m >= 1 ? static_cast<int>(_random.between(1, size - m)) : 1;
    std::vector<int> fits;  // positions from 1
    for (int i = 0; i < size; ++i) {
        const int base = forSkillType(draw[static_cast<std::size_t>(i)].gemType);
        if (base == color || base == colorType::UNIVERSAL) fits.push_back(i + 1);
    }
    for (int k = 1; k <= m; ++k) {
        const int a = r + k - 1;
        const int b = fits[static_cast<std::size_t>(k - 1)];
        if (a >= 1 && a <= size)
            std::swap(draw[static_cast<std::size_t>(a - 1)], draw[static_cast<std::size_t>(b - 1)]);
    }
    _initFillStone(draw);
}

// The cell is released only if it still holds this stone, so that a newer one is not unbound by
// mistake. The erase comes last because it destroys the stone, and the caller's reference is dead
// afterwards.
void EliminateStone::removeStone(BoardStone& stone) {
    if (StoneVO* c = stone.data(); c != nullptr && c->bindStone() == &stone) c->bindStoneView(nullptr);
    _view.removeStone(stone);
    stoneList.erase(stone.key());
}

void EliminateStone::removeAllStones() {
    for (auto& [key, stone] : stoneList)
        _view.removeStone(*stone);
    for (StoneVO& c : _stoneDataList)
        c.bindStoneView(nullptr);
    stoneList.clear();
}

// --- the chain -------------------------------------------------------------------------------------------------

BoardStone* EliminateStone::stoneUnder(BoardPoint point) {
    // Neighbouring circles overlap a little between rows; the nearest centre wins.
    BoardStone* best = nullptr;
    // Half a stone's width is both the starting distance and the limit, so a point farther than
    // that from every centre hits nothing.
    double bestDistance = stoneSize::WIDTH / 2.0;
    for (const StoneVO& c : _stoneDataList) {
        BoardStone* stone = c.bindStone();
        if (stone == nullptr) continue;
        const BoardPoint at = cellPosition(c.row(), c.col());
        const double d = std::hypot(at.x - point.x, at.y - point.y);
        if (d <= bestDistance) {
            best = stone;
            bestDistance = d;
        }
    }
    return best;
}

// A touch that lands on no stone is claimed too; the chain can then begin when the finger slides
// onto one.
bool EliminateStone::touchBegan(BoardPoint point) {
    if (!enableSelect_) return false;
    visitedList.clear();
    isTouched = true;
    _lastTouchPoint = point;
    handlePoint(point);
    return true;
}

void EliminateStone::touchMoved(BoardPoint point) {
    if (!enableSelect_) {
        if (isTouched) dropChain();
        return;
    }
    if (!isTouched) return;
    // The samples of a quick drag can lie more than a stone apart: the way between them is walked, as the finger
    // went, so that no stone that it passed over is skipped.
    const BoardPoint from = _lastTouchPoint;
    const double length = std::hypot(point.x - from.x, point.y - from.y);
    // A jump of 100 with steps of at most 12 is walked in 9 parts. At least one part is taken,
    // which also avoids a division by zero when the finger has not moved.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / kTouchStep)));
    for (int i = 1; i <= steps && isTouched; ++i) {
        const double f = static_cast<double>(i) / steps;
        handlePoint({from.x + (point.x - from.x) * f, from.y + (point.y - from.y) * f});
    }
    _lastTouchPoint = point;
}

void EliminateStone::touchEnded() {
    if (!enableSelect_) {
        if (isTouched) dropChain();
        return;
    }
    if (isTouched) _endSelect();
}

void EliminateStone::touchCancelled() {
    if (isTouched) dropChain();
}

// The neighbour test asks only the last stone of the chain, so the colour test is what keeps a
// chain that went from red to UNIVERSAL from continuing in blue. Moving back onto the last stone
// but one takes the last one off: in A, B, C a return to B drops C, while touching A changes
// nothing.
void EliminateStone::handlePoint(BoardPoint point) {
    BoardStone* found = stoneUnder(point);
    if (found == nullptr) return;
    if (touchStone != nullptr) {
        if (!touchStone->isAdjacencySameType(*found) || !_validAdjacencyStone(*found)) return;
    }
    const auto at = std::find(visitedList.begin(), visitedList.end(), found);
    if (at != visitedList.end()) {
        if (visitedList.size() >= 2 && found == visitedList[visitedList.size() - 2]) _removeSelectStone();
        return;
    }
    _addSelectStone(*found);
}

// -1 means that the chain has no normal colour yet, so any stone may follow.
bool EliminateStone::_validAdjacencyStone(const BoardStone& stone) const {
    return _selectStoneType == -1 || stone.getForSkillType() == colorType::UNIVERSAL ||
           stone.getForSkillType() == _selectStoneType;
}

void EliminateStone::_addSelectStone(BoardStone& stone) {
    // The line must be drawn before touchStone moves on, as it runs from the old last stone to the
    // new one. The first stone has no line.
    if (touchStone != nullptr) {
        _view._createLine(cellPosition(touchStone->data()->row(), touchStone->data()->col()),
                          cellPosition(stone.data()->row(), stone.data()->col()));
    }
    visitedList.push_back(&stone);
    touchStone = &stone;
    _updateSelectStoneType();
    setStatus(stone, stoneStatus::SELECTED);
    if (stone.getStoneType() == colorType::RED_ADD || stone.getStoneType() == colorType::BLUE_ADD) {
        _view._createStoneEffectLogo(stone, cellPosition(stone.data()->row(), stone.data()->col()));
    }
    showLineTier();
}

// Called with at least two stones in the chain, so there is one to remove and one left to become
// touchStone. The removed stone still counts as SELECTED while the others are repainted, and is
// passed over there; its status is therefore set separately.
void EliminateStone::_removeSelectStone() {
    BoardStone* removed = visitedList.back();
    visitedList.pop_back();
    touchStone = visitedList.empty() ? nullptr : visitedList.back();
    _updateSelectStoneType();
    setStatus(*removed, stoneStatus::WAIT_SELECTED);
    _view.recycleLastLine();
    showLineTier();
    if (removed->getStoneType() == colorType::RED_ADD || removed->getStoneType() == colorType::BLUE_ADD) {
        _view.removeBonusLogo(removed->key());
    }
}

void EliminateStone::showLineTier() {
    _view._updateLineAction(lineMovement(static_cast<int>(visitedList.size())));
}

void EliminateStone::_updateSelectStoneType() {
    // Colour and bonus are worked out anew from the whole chain, not adjusted, so that stepping
    // back is also right: with UNIVERSAL then red, removing the red stone returns the colour to
    // -1.
    _selectStoneType = -1;
    for (const BoardStone* stone : visitedList) {
        if (isNormalType(stone->getForSkillType())) {
            _selectStoneType = stone->getForSkillType();
            break;
        }
    }
    _additionPercent = 0;
    _numAdditionStone = 0;
    for (const BoardStone* stone : visitedList) {
        if (stone->getStoneType() == colorType::RED_ADD || stone->getStoneType() == colorType::BLUE_ADD) {
            _additionPercent += stone->getAdditionPercent();
            ++_numAdditionStone;
        }
    }
    // Stones that cannot join are shown as STOP and the others as waiting. Selected stones and the
    // newest one, which is marked only after this call, are left alone.
    for (auto& [key, stone] : stoneList) {
        if (!_validAdjacencyStone(*stone)) {
            setStatus(*stone, stoneStatus::STOP);
        } else if (stone.get() != touchStone && stone->getStatus() != stoneStatus::SELECTED) {
            setStatus(*stone, stoneStatus::WAIT_SELECTED);
        }
    }
    _view.refreshPreview(_selectStoneType, static_cast<int>(visitedList.size()), _additionPercent);
}

// A blue chain passes on just the percent of its bonus stones. For other colours each stone above
// the number that tierOf returns adds 5: two stones above it and a bonus stone of 10 percent would
// give 2 * 5 + 10 = 20.
int EliminateStone::handedBonus() const {
    if (_selectStoneType == colorType::BLUE) return _additionPercent;
    const int length = static_cast<int>(visitedList.size());
    return (length - tierOf(length)) * kPercentPerStone + _additionPercent;
}

// A chain that is too short or has no normal colour is simply cleared by resetPlay. For an
// accepted one, selection is closed first, then colour, length and bonus are read, because
// resetPlay empties the chain and its bonus at the end.
void EliminateStone::_endSelect() {
    _view.hidePreview();
    _view.removeBonusLogos();
    const auto length = static_cast<int>(visitedList.size());
    if (length >= kShortestChain && _selectStoneType != -1) {
        disappearIndex = 0;
        visitedLen = length;
        setFillComplete(false);
        setBeginPlay(false);
        const int color = _selectStoneType;
        const int bonus = handedBonus();
        // Set before the callback runs, so that a beginPlay made from inside it leaves the refill
        // until the stones are gone. It also stops resetPlay from repainting the vanishing stones.
        _isShowResult = true;
        const std::vector<BoardStone*> vanishing = visitedList;
        for (BoardStone* stone : vanishing) {
            setStatus(*stone, stoneStatus::DISAPPEAR);
            _view.disappearStone(*stone, guard([this, stone] { disappearOne(*stone); }));
        }
        if (_playCallFunc) _playCallFunc(color, length, bonus);
    }
    resetPlay();
}

// Stones return to NORMAL only if a chain is allowed; otherwise they keep the look they have.
// _selectStoneType stays as it was, which does not affect the next chain, because its first stone
// is not tested against it.
void EliminateStone::resetPlay() {
    if (!_isShowResult && enableSelect_) {
        for (auto& [key, stone] : stoneList)
            setStatus(*stone, stoneStatus::NORMAL);
    }
    touchStone = nullptr;
    isTouched = false;
    visitedList.clear();
    _view.recycleLines();
    _numAdditionStone = 0;
    _additionPercent = 0;
}

void EliminateStone::dropChain() {
    _view.hidePreview();
    _view.removeBonusLogos();
    resetPlay();
}

// --- vanishing, closing the gaps, balancing ----------------------------------------------------------------------

void EliminateStone::disappearOne(BoardStone& stone) {
    // The movements may end in any order; the one that brings the count to visitedLen starts the
    // closing of the gaps. _isShowResult is cleared before that, since the refill at the far end
    // of this path refuses to run while it is set.
    removeStone(stone);  // the stone is gone after this
    if (++disappearIndex < visitedLen) return;
    _isShowResult = false;
    _fillStone2();
}

// The owning pointer is taken out while stone.key() still names the old place, and stored again
// under the key of the new one. The target must be empty, or the stone it holds would be destroyed
// by the last assignment.
void EliminateStone::resetStone(BoardStone& stone, StoneVO& to) {
    auto owned = std::move(stoneList[stone.key()]);
    stoneList.erase(stone.key());
    if (StoneVO* from = stone.data(); from != nullptr && from->bindStone() == &stone) from->bindStoneView(nullptr);
    stone.setData(&to);
    to.bindStoneView(&stone);
    stoneList[to.key()] = std::move(owned);
}

// Pushes each row to the left. Cells are visited by rising column, so a target has already been
// passed or emptied: stones at columns 1, 3 and 6 of row 2 end at 1, 2 and 3. _isNeedCollectStone
// holds back the refill until the balancing is done.
void EliminateStone::_fillStone2() {
    _isNeedCollectStone = true;
    std::map<int, double> nextCol{{1, 1 + kHalfColumn}, {2, 1}, {3, 1 + kHalfColumn}};
    std::vector<BoardStone*> moved;
    for (StoneVO& c : _stoneDataList) {
        BoardStone* stone = c.bindStone();
        if (stone == nullptr) continue;
        double& next = nextCol[c.row()];
        if (c.col() != next) {
            resetStone(*stone, *mutableCell(c.row(), next));
            moved.push_back(stone);
        }
        next += 1;
    }
    if (moved.empty()) {
        _collectRemainStone();
        return;
    }
    auto arrived = countDown(static_cast<int>(moved.size()), guard([this] { _collectRemainStone(); }));
    for (BoardStone* stone : moved) {
        _view.moveStone(*stone, cellPosition(stone->data()->row(), stone->data()->col()), kMoveSeconds, arrived);
    }
}

// Moves one stone per pass between row 2 and an outer row, until rows 1 and 3 are each equal to
// row 2 or one shorter. From 6, 4, 6 the first pass takes one from row 3, giving 6, 5, 5, and the
// second takes one from row 1, giving 5, 6, 5.
void EliminateStone::_collectRemainStone() {
    const int s1 = rowCount(1);
    const int s2 = rowCount(2);
    const int s3 = rowCount(3);
    if (s2 - 1 <= s1 && s1 <= s2 && s2 - 1 <= s3 && s3 <= s2) {
        _collectStoneComplete();
        return;
    }
    int targetRow = 0;
    double targetCol = 0;
    int sourceRow = 0;
    double sourceCol = 0;
    // The target is the first free cell of the row that is short, and the source is the stone half
    // a column to its right in the fuller row, so the stone makes a short diagonal move. The size
    // of the difference guarantees that the source cell is filled.
    if (s2 - s1 > 1) {
        targetRow = 1, targetCol = s1 + 1.5, sourceRow = 2, sourceCol = s1 + 2;
    } else if (s2 - s3 > 1) {
        targetRow = 3, targetCol = s3 + 1.5, sourceRow = 2, sourceCol = s3 + 2;
    } else if (s3 > s2) {
        targetRow = 2, targetCol = s2 + 1, sourceRow = 3, sourceCol = s2 + 1.5;
    } else {
        targetRow = 2, targetCol = s2 + 1, sourceRow = 1, sourceCol = s2 + 1.5;
    }
    BoardStone* source = mutableCell(sourceRow, sourceCol)->bindStone();
    StoneVO* target = mutableCell(targetRow, targetCol);
    resetStone(*source, *target);
    _view.moveStone(*source, cellPosition(targetRow, targetCol), kMoveSeconds, guard([this, sourceRow, sourceCol] {
        std::vector<BoardStone*> shifted;
        for (StoneVO& c : _stoneDataList) {
            // The stones to the right of the hole each move one column left. Going by rising
            // column means that the cell to the left has just been emptied. The rows are then
            // counted again.
            if (c.row() != sourceRow || c.col() <= sourceCol || c.bindStone() == nullptr) continue;
            BoardStone* stone = c.bindStone();
            resetStone(*stone, *mutableCell(sourceRow, c.col() - 1));
            shifted.push_back(stone);
        }
        if (shifted.empty()) {
            _collectRemainStone();
            return;
        }
        auto arrived = countDown(static_cast<int>(shifted.size()), guard([this] { _collectRemainStone(); }));
        for (BoardStone* stone : shifted) {
            _view.moveStone(*stone, cellPosition(stone->data()->row(), stone->data()->col()), kMoveSeconds, arrived);
        }
    }));
}

// If the next turn has not been asked for yet, nothing more happens here; beginPlay will then
// start the refill itself.
void EliminateStone::_collectStoneComplete() {
    _isNeedCollectStone = false;
    if (_isNeedAddRemainStone) _appendRemainStone();
}

// --- search and the automatic pick -----------------------------------------------------------------------------

std::vector<BoardStone*> EliminateStone::_getConnectStoneList(bool full) {
    // A greedy walk without backtracking: the most numerous colour is tried first, and from each
    // start the first fitting neighbour is taken until none is left. The full form thus returns
    // the first walk of three or more, not the longest one. An empty result means that every
    // colour was tried.
    std::set<int> tried;
    std::set<const BoardStone*> used;
    for (;;) {
        int color = 0;
        int most = 0;
        for (const auto& [base, count] : _stoneTypeNumDict) {  // ties go to the lowest colour number
            if (!isNormalType(base) || count <= 0 || tried.count(base) != 0) continue;
            if (count > most) {
                color = base;
                most = count;
            }
        }
        if (color == 0) return {};
        tried.insert(color);
        for (;;) {
            BoardStone* start = nullptr;
            for (const StoneVO& c : _stoneDataList) {
                BoardStone* s = c.bindStone();
                // Stones of a failed walk are not used as starts again but may still be walked
                // through. If (1, 3.5) matches just (1, 4.5) and (2, 3), a walk from it stops at
                // two; the end that was not taken then starts its own walk and reaches all three.
                if (s != nullptr && s->getForSkillType() == color && used.count(s) == 0) {
                    start = s;
                    break;
                }
            }
            if (start == nullptr) break;
            used.insert(start);
            std::vector<BoardStone*> found{start};
            BoardStone* current = start;
            for (;;) {
                if (!full && static_cast<int>(found.size()) >= kShortestChain) return found;
                BoardStone* next = nullptr;
                for (BoardStone* near : current->getAdjacencySameList()) {
                    const int base = near->getForSkillType();
                    // The colour is tested again because a UNIVERSAL stone in the walk may list
                    // neighbours of another colour.
                    if ((base == color || base == colorType::UNIVERSAL) &&
                        std::find(found.begin(), found.end(), near) == found.end()) {
                        next = near;
                        break;
                    }
                }
                if (next == nullptr) break;
                found.push_back(next);
                used.insert(next);
                current = next;
            }
            if (static_cast<int>(found.size()) >= kShortestChain) return found;
        }
    }
}

// Neighbour lists and counts are rebuilt first, so the answer fits the stones as they lie now,
// even between two fills.
std::vector<const BoardStone*> EliminateStone::findChain(bool full) {
    _findSameTypeStone();
    countStones();
    const auto found = _getConnectStoneList(full);
    return {found.begin(), found.end()};
}

// Uses the lists made by the last completed fill. The chain is put in place whole, without lines
// or selection marks, and replaces one that the finger may have begun. _updateSelectStoneType must
// run before _endSelect, which needs the colour and the bonus.
void EliminateStone::_autoHelpPlay() {
    auto found = _getConnectStoneList(true);
    if (static_cast<int>(found.size()) < kShortestChain) {
        framework::cclog("---------------Automatically help players select undiscovered selectable gems %d%d",
                         static_cast<int>(found.size()), _selectStoneType);
        return;
    }
    visitedList = std::move(found);
    _updateSelectStoneType();
    _endSelect();
}

}  // namespace battle::board
