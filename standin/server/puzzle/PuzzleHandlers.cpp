// The puzzle dungeon: its entry, a step on the map, the cell stood on, a hint bought and a chest opened.

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/tables/Cells.h"
#include "protocol/dungeon.pb.h"
#include "protocol/error_code.pb.h"
#include "standin/server/Core.h"
#include "standin/server/Registry.h"
#include "standin/server/Request.h"
#include "standin/server/bag/Bag.h"
#include "standin/server/puzzle/Puzzles.h"
#include "standin/server/role/Role.h"
#include "standin/server/role/RoleState.h"
#include "tables/ziv_puzzle_dungeon_data.pb.h"

namespace standin {

namespace {

using PuzzleTable = tbl::ziv_puzzle_dungeon_data;
using PuzzleStage = PuzzleTable::ziv_puzzle_dungeon_cfg_unit;

// The number of grid values in one table row, and so the width of one map piece.
constexpr int kPuzzleColumns = 12;
constexpr int kPuzzleReward = 1;
constexpr int kPuzzleMonster = 2;
constexpr int kPayInGold = 1;
constexpr int kPayInDiamonds = 2;

// One difficulty's lattice: line -> column -> value, and its start line.
struct PuzzleMap {
    // Lines and columns with odd numbers cross at the floor cells, whose value is the id that
    // requests name. The cells between two floor cells are walls, and 0 there means the way is
    // open.
    std::map<int, std::map<int, int>> cells;
    int startLine = 0;
};

PuzzleMap puzzleMapOf(Request& request, int diff) {
    PuzzleMap map;
    for (const auto& row : request.core().tables.get<PuzzleTable>().puzzle_dungeon_open_cfg_rows()) {
        if (row.diff_id() != diff) continue;
        const std::array<int, kPuzzleColumns> values{row.grid1(), row.grid2(),  row.grid3(),  row.grid4(),
                                                     row.grid5(), row.grid6(),  row.grid7(),  row.grid8(),
                                                     row.grid9(), row.grid10(), row.grid11(), row.grid12()};
        // Pieces with a higher map_id lie further right: grid1 of map_id 1 is column 1, while
        // grid1 of map_id 2 is column 13 and its grid12 is column 24.
        for (int k = 1; k <= kPuzzleColumns; ++k)
            map.cells[row.line()][k + (row.map_id() - 1) * kPuzzleColumns] = values[static_cast<std::size_t>(k - 1)];
        if (row.init_line() > 0) map.startLine = row.line();
    }
    return map;
}

std::optional<std::pair<int, int>> puzzlePlaceOf(const PuzzleMap& map, int id) {
    // The start cell is at column 0, left of the lattice and not among the cells. It is found even
    // on an empty map.
    if (id == 0) return std::pair{map.startLine, 0};
    for (const auto& [line, columns] : map.cells)
        if (line % 2 == 1)
            for (const auto& [col, value] : columns)
                if (col % 2 == 1 && value == id) return std::pair{line, col};
    return std::nullopt;
}

// Outside the lattice the answer is -1 and not 0, so that puzzleStep() takes it for a closed wall.
int puzzleValueAt(const PuzzleMap& map, int line, int col) {
    const auto row = map.cells.find(line);
    if (row == map.cells.end()) return -1;
    const auto cell = row->second.find(col);
    return cell == row->second.end() ? -1 : cell->second;
}

const PuzzleStage* puzzleStageOf(Request& request, int id, int diff) {
    for (const auto& row : request.core().tables.get<PuzzleTable>().puzzle_dungeon_cfg_rows())
        if (row.dun_id() == id && row.diff() == diff) return &row;
    return nullptr;
}

// Fills in whatever part is missing, so a role new to the dungeon can be read like any other. The
// reference leads into the role's state, and writing through it changes the role.
nlohmann::json& puzzleOf(Role& role) {
    auto& puzzle = objectAt(role.state, "puzzle");
    for (const char* key : {"stand", "visited", "done", "hints"})
        objectAt(puzzle, key);
    if (!puzzle.contains("last_diff")) puzzle["last_diff"] = 1;
    return puzzle;
}

// Reading a list also creates it, empty, when the difficulty has none yet. JSON object keys are
// text, hence the number as a string.
nlohmann::json& puzzleList(nlohmann::json& puzzle, const char* key, int diff) {
    auto& list = puzzle[key][std::to_string(diff)];
    if (!list.is_array()) list = nlohmann::json::array();
    return list;
}

bool puzzleHas(const nlohmann::json& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Without an entry the answer is 0, which puzzlePlaceOf() takes for the start cell.
int puzzleStand(nlohmann::json& puzzle, int diff) {
    return puzzle["stand"].value(std::to_string(diff), 0);
}

void puzzleAdd(nlohmann::json& list, int value) {
    if (!puzzleHas(list, value)) list.push_back(value);
}

// Stage 12 on difficulty 3 gives "12_3". puzzleInfo() and puzzleHint() must build the same key to
// see the same count.
std::string hintKey(int id, int diff) {
    return std::to_string(id) + "_" + std::to_string(diff);
}

pb::dungeon_puzzle_rsp puzzleInfo(Request& request, const pb::dungeon_puzzle_req& /*req*/) {
    auto& puzzle = puzzleOf(request.role());
    pb::dungeon_puzzle_rsp response;
    const int last = puzzle["last_diff"].get<int>();
    response.set_last_diff(last);
    for (const auto& [diff, stand] : puzzle["stand"].items()) {
        auto& entry = *response.add_coordinate();
        entry.set_diff(std::stoi(diff));
        entry.set_now_lattice_id(stand.get<int>());
        // puzzleList() may add an entry here, but under "visited", so the walk over "stand" is not
        // disturbed.
        for (const auto& id : puzzleList(puzzle, "visited", std::stoi(diff)))
            entry.add_mobile()->set_id(id.get<int>());
    }
    // The order matters: difficulty d fills the list at d - 1, so 1 goes to introduction and 4 to
    // detective.
    const std::array<google::protobuf::RepeatedPtrField<pb::puzzle_dungeon_id>*, 4> done{
        response.mutable_introduction(), response.mutable_sage(), response.mutable_master(),
        response.mutable_detective()};
    for (int d = 1; d <= 4; ++d)
        for (const auto& id : puzzleList(puzzle, "done", d))
            done[static_cast<std::size_t>(d - 1)]->Add()->set_id(id.get<int>());
    const int stand = puzzleStand(puzzle, last);
    // Only the hints of the stage stood on, on the last difficulty, are counted; the start cell
    // has none.
    response.set_prompt_num(stand > 0 ? puzzle["hints"].value(hintKey(stand, last), 0) : 0);
    return response;
}

// The cell stood on, reached from the last one (or a stage that a battle won). The difficulty becomes the last
// one shown.
pb::puzzle_dungeon_mobile_lists_rsp puzzleStandOn(Request& request, const pb::puzzle_dungeon_mobile_lists_req& req) {
    auto& puzzle = puzzleOf(request.role());
    const auto map = puzzleMapOf(request, req.diff());
    // The test for an empty map is needed because id 0 has a place on any map, so an unknown
    // difficulty would pass with it.
    if (map.cells.empty() || !puzzlePlaceOf(map, req.id())) throw Refused(pb::msg_ret::err_cfg_illegal);
    if (req.id() > 0) {
        const auto* stage = puzzleStageOf(request, req.id(), req.diff());
        // A monster stage is stood on only once it is won.
        if (stage && stage->dun_type() == kPuzzleMonster &&
            !puzzleHas(puzzleList(puzzle, "done", req.diff()), req.id()))
            throw Refused(pb::msg_ret::err_dungeon_leapfrog);
    }
    puzzle["stand"][std::to_string(req.diff())] = req.id();
    puzzleAdd(puzzleList(puzzle, "visited", req.diff()), req.id());
    puzzle["last_diff"] = req.diff();
    pb::puzzle_dungeon_mobile_lists_rsp response;
    response.set_id(req.id());
    response.set_diff(req.diff());
    return response;
}

// A step from the cell stood on to the next floor cell in its direction, past no wall.
pb::puzzle_change_direction_rsp puzzleStep(Request& request, const pb::puzzle_change_direction_req& req) {
    auto& puzzle = puzzleOf(request.role());
    const auto map = puzzleMapOf(request, req.diff());
    // The step starts from the cell kept in the state; the message names only the direction and
    // the cell it expects to reach.
    const auto from = puzzlePlaceOf(map, puzzleStand(puzzle, req.diff()));
    const auto to = puzzlePlaceOf(map, req.id());
    if (!from || !to) throw Refused(pb::msg_ret::err_cfg_illegal);
    const auto [line, col] = *from;
    std::pair<int, int> target{line, col};
    std::pair<int, int> wall{line, col};
    switch (req.direction()) {
        case 1:
            target = {line - 2, col};
            wall = {line - 1, col};
            break;
        case 2:
            target = {line + 2, col};
            wall = {line + 1, col};
            break;
        case 3:
            // From column 1 the step goes to the start column 0, as two columns back would be -1.
            // Direction 4 mirrors this, from 0 to 1.
            target = {line, col == 1 ? 0 : col - 2};
            wall = {line, col - 1};
            break;
        case 4:
            target = {line, col == 0 ? 1 : col + 2};
            wall = {line, col + 1};
            break;
        default:
            throw Refused(pb::msg_ret::err_cfg_illegal);
    }
    const bool fromStart = col == 0;
    const bool toStart = target.second == 0 && target.first == map.startLine;
    // The id asked for must lie just where the direction leads, so a cell further off or to
    // another side is refused.
    if (target != *to) throw Refused(pb::msg_ret::err_dungeon_leapfrog);
    // Between columns 0 and 1 there is no wall cell, so steps out of the start cell or back into
    // it skip this test. Elsewhere any value but 0 blocks the way, also the -1 of a cell outside
    // the map.
    if (!fromStart && !toStart && puzzleValueAt(map, wall.first, wall.second) != 0)
        throw Refused(pb::msg_ret::err_dungeon_leapfrog);
    // The step is only checked here and "stand" keeps its value; puzzleStandOn() records the new
    // cell.
    pb::puzzle_change_direction_rsp response;
    return response;
}

pb::dungeon_puzzle_gain_prompt_rsp puzzleHint(Request& request, Role& role,
                                              const pb::dungeon_puzzle_gain_prompt_req& req) {
    auto& puzzle = puzzleOf(role);
    const auto* stage = puzzleStageOf(request, req.id(), req.diff());
    if (!stage || req.prompt() < 1 || req.prompt() > 3) throw Refused(pb::msg_ret::err_cfg_illegal);
    const std::array<const std::string*, 3> prices{&stage->cost1(), &stage->cost2(), &stage->cost3()};
    const std::array<const std::string*, 3> texts{&stage->prompt1(), &stage->prompt2(), &stage->prompt3()};
    // A stage may have fewer than three hints; an empty text means that this one does not exist.
    if (texts[static_cast<std::size_t>(req.prompt() - 1)]->empty()) throw Refused(pb::msg_ret::err_cfg_illegal);
    const int bought = puzzle["hints"].value(hintKey(req.id(), req.diff()), 0);
    // Hints are sold in order and once each: with one bought, only prompt 2 is accepted, and
    // asking for 1 again is refused before any payment.
    if (req.prompt() != bought + 1) throw Refused(pb::msg_ret::err_cfg_illegal);
    const std::string& price = *prices[static_cast<std::size_t>(req.prompt() - 1)];
    // A price reads "currency;amount", so "1;200" costs 200 in gold. An empty price counts as
    // "2;0", no diamonds, and a missing amount as 0. A currency that is not a number becomes 0 and
    // is refused below.
    const auto pieces = common::tables::split(price.empty() ? std::string_view("2;0") : std::string_view(price), ";");
    const int currency = common::tables::toNumber(pieces[0]).value_or(0);
    const int cost = pieces.size() > 1 ? common::tables::toNumber(pieces[1]).value_or(0) : 0;
    if (currency == kPayInGold)
        role.payCoin(cost);
    else if (currency == kPayInDiamonds)
        role.payDiamonds(cost);
    else
        throw Refused(pb::msg_ret::err_cfg_illegal);
    // Set only after the payment, so a payment that throws leaves the count as it was. The highest
    // hint bought is stored, which is also their number.
    puzzle["hints"][hintKey(req.id(), req.diff())] = req.prompt();
    pb::dungeon_puzzle_gain_prompt_rsp response;
    *response.mutable_assets() = role.fullAssets();
    auto& info = *response.mutable_prompt_info();
    info.set_id(req.id());
    info.set_diff(req.diff());
    info.set_prompt(req.prompt());
    return response;
}

// A chest stage opened from the cell next to it, once.
pb::puzzle_dungeon_box_reward_rsp puzzleChest(Request& request, Role& role,
                                              const pb::puzzle_dungeon_box_reward_req& req) {
    auto& puzzle = puzzleOf(role);
    const auto* stage = puzzleStageOf(request, req.id(), req.diff());
    if (!stage || stage->dun_type() != kPuzzleReward) throw Refused(pb::msg_ret::err_cfg_illegal);
    auto& done = puzzleList(puzzle, "done", req.diff());
    // Chests share the "done" list with won monster stages, and an id found there is refused, so a
    // chest gives its reward once.
    if (puzzleHas(done, req.id())) throw Refused(pb::msg_ret::err_cfg_illegal);
    done.push_back(req.id());
    pb::puzzle_dungeon_box_reward_rsp response;
    response.set_id(req.id());
    response.set_diff(req.diff());
    // The reward lists base ids without amounts, and the amounts are fixed here: 500 gold, 5 skill
    // points, one of anything else. The first two are counters in the role's assets, so they are
    // added there and named in the reply by hand, while giveItems() returns the entries for the
    // rest.
    for (const auto baseId : common::tables::idList(stage->reward(), ",")) {
        if (baseId == kGoldItem) {
            role.assets().set_coin(role.assets().coin() + 500);
            auto& item = *response.add_items();
            item.set_base_id(baseId);
            item.set_quantity(500);
        } else if (baseId == kSkillPointItem) {
            role.assets().set_skill_point(role.assets().skill_point() + 5);
            auto& item = *response.add_items();
            item.set_base_id(baseId);
            item.set_quantity(5);
        } else {
            for (auto& given : giveItems(request, role, static_cast<std::int32_t>(baseId), 1))
                *response.add_items() = std::move(given);
        }
    }
    *response.mutable_assets() = role.fullAssets();
    return response;
}

const Handlers puzzleHandlers([](Registry& r) {
    r.on(puzzleInfo);
    r.on(puzzleStandOn);
    r.on(puzzleStep);
    r.on(puzzleHint);
    // The client takes no attached changes from a chest's reply: what the role is owed waits for its next one.
    r.on(puzzleChest).holdsExt();
});

}  // namespace

// Called from the battle kind in PuzzleBattleKind.cpp, hence outside the unnamed namespace. The
// mark it sets is what puzzleStandOn() asks for before a monster stage can be stood on.
void settlePuzzleBattle(Request& request, Role& role, int battleId, bool won) {
    if (!won) return;
    // The loop does not stop at the first match, since several rows may name the same battle and
    // each of them is marked for its own difficulty. Winning again adds nothing, because
    // puzzleAdd() keeps each id once.
    for (const auto& row : request.core().tables.get<PuzzleTable>().puzzle_dungeon_cfg_rows())
        if (row.combat_id() == battleId && row.dun_type() == kPuzzleMonster)
            puzzleAdd(puzzleList(puzzleOf(role), "done", row.diff()), row.dun_id());
}

}  // namespace standin
