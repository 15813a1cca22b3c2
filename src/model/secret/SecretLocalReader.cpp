/*
 * Turns the configuration rows into the model that SecretDataProxy serves. Open rows become cells;
 * each difficulty then gets its start cell, size and cell places. Stage rows become stages with
 * their hints, after which floor cells are linked to stages and the thresholds are copied. The
 * linking has to follow the stages, because the lookup gives null for one not yet stored. In the
 * lattice a place with odd line and odd column is floor, and one with an even line or column is a
 * wall slot.
 */
#include "model/secret/SecretLocalReader.h"

#include <array>
#include <set>
#include <string>

#include "common/tables/Cells.h"
#include "framework/FileUtils.h"
#include "model/secret/SecretCfg.h"
#include "model/secret/SecretDataProxy.h"
#include "tables/ziv_puzzle_dungeon_data.pb.h"

namespace model {

namespace {

constexpr int kSecretSegmentColumns = 12;
constexpr int kSecretLines = 7;

// Copies each piece into a string of its own, so a stage's lists do not depend on the table row.
std::vector<std::string> secretPieces(const std::string& text) {
    std::vector<std::string> pieces;
    for (const auto piece : common::tables::split(text, ","))
        pieces.emplace_back(piece);
    return pieces;
}

// A hint's price text, "currency;cost"; an empty one is a free hint in diamonds.
void secretPrice(const std::string& text, SecretPromptVo& hint) {
    // "1;50" gives currency 1 and cost 50, while "1" alone gives cost 0. A piece that can't be
    // read as a number counts as 0.
    const auto pieces = common::tables::split(text.empty() ? std::string_view("2;0") : std::string_view(text), ";");
    hint.currency = common::tables::toNumber(pieces[0]).value_or(0);
    hint.cost = pieces.size() > 1 ? common::tables::toNumber(pieces[1]).value_or(0) : 0;
}

}  // namespace

void SecretLocalReader::loadInProxy() {
    // Later calls return here, so setHasBeenDone can ask for the load with each record it handles.
    if (_loaded) return;
    _loaded = true;
    loadInProxy(framework::FileUtils::loadConfigTable<tbl::ziv_puzzle_dungeon_data>());
}

void SecretLocalReader::loadInProxy(const tbl::ziv_puzzle_dungeon_data& table) {
    auto& puzzle = SecretDataProxy::getInstance();
    auto& map = puzzle.getMapVo();
    std::map<int, int> segments;
    for (const auto& row : table.puzzle_dungeon_open_cfg_rows()) {
        const int diff = row.diff_id();
        const std::array<int, kSecretSegmentColumns> values{row.grid1(), row.grid2(),  row.grid3(),  row.grid4(),
                                                            row.grid5(), row.grid6(),  row.grid7(),  row.grid8(),
                                                            row.grid9(), row.grid10(), row.grid11(), row.grid12()};
        for (int k = 1; k <= kSecretSegmentColumns; ++k) {
            const int value = values[static_cast<std::size_t>(k - 1)];
            auto cell = SecretDataProxy::createMapGridVo();
            cell.row = row.line();
            // Segments lie side by side and count from 1: value 3 of segment 2 lands in column 3 +
            // 12 = 15. As 12 is even, k and the column are odd or even together, which
            // makeMapGridPos relies on.
            cell.col = k + (row.map_id() - 1) * kSecretSegmentColumns;
            cell.map_id = row.map_id();
            // In a wall slot 1 is a standing wall, which makes isRunAble refuse the step, and 0
            // leaves the way open.
            cell.isView = value > 0 ? 1 : 0;
            if (row.line() % 2 == 0) {
                cell.blockType = SecretBlockType::Board;
                // On a wall line an odd place lies between two floor cells and gets a picture; an
                // even one is a corner and gets none.
                cell.boardSrc = k % 2 == 1 ? "secret_board_2.png" : "";
            } else if (k % 2 == 0) {
                cell.blockType = SecretBlockType::Board;
                cell.boardSrc = "secret_board_1.png";
            } else {
                cell.blockType = SecretBlockType::Normal;
                cell.dunId = value;
                cell.diff = diff;
                cell.boardSrc = "secret_grid.png";
            }
            puzzle.setMapGridVo(cell, diff);
        }
        // init_line is only a flag; the start line is the line number of the row that carries it.
        if (row.init_line() > 0) map.initLineTbl[diff] = row.line();
        // Each row overwrites the value, so a difficulty's last row has to belong to its highest
        // segment for this to be the segment count.
        segments[diff] = row.map_id();
    }
    for (const auto& [diff, count] : segments) {
        auto start = SecretDataProxy::createMapGridVo();
        start.blockType = SecretBlockType::Start;
        start.row = map.initLineTbl.contains(diff) ? map.initLineTbl[diff] : 1;
        start.col = 0;
        start.diff = diff;
        puzzle.setMapGridVo(start, diff);
        map.colRowTbl[diff] = {kSecretLines, kSecretSegmentColumns * count};
        // Runs after the start cell is stored, so that it is placed along with the others.
        puzzle.makeMapGridPos(diff);
    }
    for (const auto& row : table.puzzle_dungeon_cfg_rows()) {
        auto stage = SecretDataProxy::createDungeonVo();
        stage.id = row.dun_id();
        stage.battleId = row.combat_id();
        stage.diff = row.diff();
        stage.type = row.dun_type();
        stage.cost_physical = row.loss_physical();
        stage.team_lev = row.join_lev();
        stage.title = row.dun_name();
        stage.gridSrc = std::string(SecretGridStyle(row.style()));
        stage.rewardList = secretPieces(row.reward());
        stage.monstorList = secretPieces(row.monstor());
        const std::array<std::pair<const std::string*, const std::string*>, 3> hints{
            std::pair{&row.cost1(), &row.prompt1()}, {&row.cost2(), &row.prompt2()}, {&row.cost3(), &row.prompt3()}};
        for (int n = 1; n <= 3; ++n) {
            const auto& [price, text] = hints[static_cast<std::size_t>(n - 1)];
            // A hint without text is left out and the rest keep their numbers, so a stage can hold
            // hints 1 and 3 alone.
            if (text->empty()) continue;
            SecretPromptVo hint;
            hint.prompt = *text;
            secretPrice(*price, hint);
            stage.promptList[n] = hint;
        }
        puzzle.setDungeonVo(stage);
    }
    for (const auto& [diff, count] : segments)
        puzzle.makeMapDungeonVo(diff);
    for (const auto& row : table.puzzle_open_next_cfg_rows())
        puzzle.getDiffCondList()[row.diff()] = row.num();
}

}  // namespace model
