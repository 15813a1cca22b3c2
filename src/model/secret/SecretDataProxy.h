#pragma once
// The client's copy of the puzzle dungeon: each difficulty's grid of floor cells, wall slots and start cell, the
// stages with their done marks, bought hints and fog, the thresholds that open the next difficulties, and the map
// record with the visited cells and stand positions. The configuration fills it once per run
// (SecretLocalReader); the replies change it (SecretNetTask); the map and the windows read it.
//
//   auto& puzzle = model::SecretDataProxy::getInstance();
//   if (puzzle.isRunAble({3, 0}, {3, 1}, {3, 0})) ...   // from the start cell onto the first floor cell

#include <map>
#include <optional>
#include <string>

#include "base/Run.h"
#include "model/secret/SecretVo.h"

namespace model {

class SecretDataProxy : public base::Singleton<SecretDataProxy> {
public:
    using Grid = std::map<int, std::map<int, SecretMapGridVo>>;  // line -> column -> cell

    [[nodiscard]] static SecretMapGridVo createMapGridVo() { return {}; }
    [[nodiscard]] static SecretDungonVo createDungeonVo() { return {}; }

    // Stores the cell in the difficulty's grid and under its stage id.
    void setMapGridVo(const SecretMapGridVo& cell, int diff);
    [[nodiscard]] SecretMapGridVo* getMapGridVo(int line, int col, std::optional<int> diff = std::nullopt);
    [[nodiscard]] SecretMapGridVo* getMapGridVoById(int id);
    // The grid of the difficulty on show; none for a difficulty without a map.
    [[nodiscard]] Grid* getMapGridList();
    [[nodiscard]] Grid* gridOf(int diff);
    [[nodiscard]] SecretMapVo& getMapVo() { return _map; }

    void setDungeonVo(const SecretDungonVo& stage);
    [[nodiscard]] SecretDungonVo* getDungeonVoById(int id, int diff);
    [[nodiscard]] std::map<std::string, SecretDungonVo>& getDungeonVoList() { return dungeonListVo; }
    [[nodiscard]] std::map<int, int>& getDiffCondList() { return diffCondList; }
    [[nodiscard]] int diffCondOf(int diff) const;

    // The won monster stages of a difficulty (of the one on show when none is given).
    [[nodiscard]] int getPassDiffNum(std::optional<int> diff = std::nullopt);
    // The monster stages of a difficulty.
    [[nodiscard]] int getTotalDiffNum(std::optional<int> diff = std::nullopt);
    // How many of difficulties 1 and 2 have reached their own threshold.
    [[nodiscard]] int getCurMaxDiff();
    // The first of difficulties 1 and 2 that has not reached the next one's threshold, or 0.
    [[nodiscard]] int getPassMaxDiff();

    // The cells' places on the map, and the floor cells' stages.
    void makeMapGridPos(int diff);
    void makeMapDungeonVo(int diff);
    // Whether a step from one position to a target past a wall slot is allowed in the difficulty on show.
    [[nodiscard]] bool isRunAble(SecretRowCol from, SecretRowCol target, SecretRowCol wall);
    // Marks done the stages of the four done lists of an info record.
    template <class Record>
    void setHasBeenDone(const Record& record);
    void markDone(int diff, int id);

    std::map<int, Grid> mapGrids;  // difficulty 1 to 3
    std::map<int, SecretMapGridVo*> mapGridDic;
    std::map<std::string, SecretDungonVo> dungeonListVo;
    std::map<int, int> diffCondList;

    void destoryInstance();

private:
    friend base::Singleton<SecretDataProxy>;
    SecretDataProxy() = default;

    SecretMapVo _map;
};

}  // namespace model
