#pragma once
// What the client knows of the five shop areas: the goods of the general, tower, Sky Altar and arena shops, the
// Black Market's rows and live listings, its refresh prices, the limited offers (as configured and as the server
// last listed them), the player's refreshes left and the zone's opening day. The shop table fills it once per
// run (ShopLocalReader); the shop's replies (ShopNetTask) change it.
//
//   auto& shop = model::ShopDataProxy::getInstance();
//   for (auto* goods : shop.getNormalItemVos()) ...   // the general goods of the player's team level, by id

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Owner.h"
#include "base/Run.h"
#include "model/shop/ShopVo.h"

namespace pb {
class ext_info;
}

namespace model {

class ShopDataProxy : public base::Singleton<ShopDataProxy>, public base::Owner {
public:
    using Goods = std::map<int, NormalItemVo>;
    using Quotas = std::map<int, ShopQuotaItemVo>;

    // The goods (or live listings) whose level range holds the player's team level, by ascending key.
    [[nodiscard]] std::vector<NormalItemVo*> getNormalItemVos() { return ofTeamLevel(_normal); }
    [[nodiscard]] std::vector<NormalItemVo*> getTowerItemVos() { return ofTeamLevel(_tower); }
    [[nodiscard]] std::vector<NormalItemVo*> getGloryItemVos() { return ofTeamLevel(_glory); }
    [[nodiscard]] std::vector<NormalItemVo*> getArenaItemVos() { return ofTeamLevel(_arena); }
    [[nodiscard]] std::vector<NormalItemVo*> getMysteryVos() { return ofTeamLevel(_mysteryLive); }
    // Every live open-server or holiday offer.
    [[nodiscard]] std::vector<ShopQuotaItemVo*> getOpenQuotaItemVos() { return all(_openLive); }
    [[nodiscard]] std::vector<ShopQuotaItemVo*> getFestivalQuotaVos() { return all(_festivalLive); }

    [[nodiscard]] NormalItemVo* getNormalItemVoById(int id) { return find(_normal, id); }
    [[nodiscard]] NormalItemVo* getTowerItemVoById(int id) { return find(_tower, id); }
    [[nodiscard]] NormalItemVo* getGloryItemVoById(int id) { return find(_glory, id); }
    [[nodiscard]] NormalItemVo* getArenaItemVoById(int id) { return find(_arena, id); }
    [[nodiscard]] NormalItemVo* getMysteryCfgVo(int goodsId) { return find(_mysteryCfg, goodsId); }
    [[nodiscard]] NormalItemVo* getMysteryVoById(int column) { return find(_mysteryLive, column); }
    [[nodiscard]] MysteryItemCostVo* getMysteryCostVoById(int count) { return find(_costs, count); }
    [[nodiscard]] ShopQuotaItemVo* getOpenQuotaDataById(int id) { return find(_openCfg, id); }
    [[nodiscard]] ShopQuotaItemVo* getFestivalQuotaDataById(int id) { return find(_festivalCfg, id); }
    // A live offer; nothing in the windows asks for one by id.
    [[nodiscard]] ShopQuotaItemVo* getOpenQuotaItemVoById(int id) { return find(_openLive, id); }
    [[nodiscard]] ShopQuotaItemVo* getFestivalQuotaItemVoById(int id) { return find(_festivalLive, id); }

    void setNormalItemVo(const NormalItemVo& vo) { _normal[vo.id] = vo; }
    void setTowerItemVo(const NormalItemVo& vo) { _tower[vo.id] = vo; }
    void setGloryItemVo(const NormalItemVo& vo) { _glory[vo.id] = vo; }
    void setArenaItemVo(const NormalItemVo& vo) { _arena[vo.id] = vo; }
    void setMysteryCfgVo(const NormalItemVo& vo) { _mysteryCfg[vo.id] = vo; }
    void setMysteryVo(const NormalItemVo& vo) { _mysteryLive[vo.id] = vo; }
    void setMysteryCostVo(const MysteryItemCostVo& vo) { _costs[vo.count] = vo; }
    void setOpenQuotaDataVo(const ShopQuotaItemVo& vo) { _openCfg[vo.id] = vo; }
    void setOpenQuotaItemVo(const ShopQuotaItemVo& vo) { _openLive[vo.id] = vo; }
    void setFestivalQuotaData(const ShopQuotaItemVo& vo) { _festivalCfg[vo.id] = vo; }
    void setFestivalQuotaItemVo(const ShopQuotaItemVo& vo) { _festivalLive[vo.id] = vo; }

    [[nodiscard]] static NormalItemVo createNormalItemVo() { return {}; }
    [[nodiscard]] static ShopQuotaItemVo createQuotaItemVo() { return {}; }
    [[nodiscard]] static MysteryItemCostVo createMysteryCostVo() { return {}; }

    void cleanNormalSellOut() { cleanSellOut(_normal); }
    void cleanTowerSellOut() { cleanSellOut(_tower); }
    void cleanGlorySellOut() { cleanSellOut(_glory); }
    void cleanArenaSellOut() { cleanSellOut(_arena); }
    void cleanMysterySellOut() { cleanSellOut(_mysteryLive); }
    void cleanOpenQuotaItemVoList() { _openLive.clear(); }
    void cleanFestivalQuotaItemVoList() { _festivalLive.clear(); }
    void clearMysteryVoList() { _mysteryLive.clear(); }

    // Copies what a configured offer says onto a live one.
    static void makeQuotaItem(ShopQuotaItemVo& live, const ShopQuotaItemVo& configured);
    // A live offer from a reply's entry: total_num is what the zone has sold. False when the id is not configured.
    bool makeLiveOffer(int quotaType, int id, int sold);

    [[nodiscard]] ShopVo& getShopSceneVo() { return shopSceneVo; }
    [[nodiscard]] int getOpenDay() const { return open_day; }
    void setOpenDay(int day) { open_day = day; }

    // The seconds to the next Black Market slot start, beside the slot number (1 to 4) that it starts.
    [[nodiscard]] std::pair<std::int64_t, int> getCurRefreshTimeIdx() const;
    [[nodiscard]] std::string getNextRefreshTimeStr() const;
    // Refreshes left set to the VIP level's whole allowance; nothing calls it.
    void refreshShop();

    // The server's news that the Black Market merchant has new listings (notify_info.mysticism).
    void applyExtMystery(const pb::ext_info& ext);

    // The goods of an area's own sheet (the general, tower, Sky Altar or arena goods), or nullptr.
    [[nodiscard]] Goods* goodsOfShopType(int shopType);

    // 1 while the Black Market must be asked for at its next opening.
    int isCanFreshMystery = 1;

private:
    friend base::Singleton<ShopDataProxy>;
    ShopDataProxy() = default;

    template <class Map>
    static typename Map::mapped_type* find(Map& map, int key) {
        const auto found = map.find(key);
        return found == map.end() ? nullptr : &found->second;
    }
    static std::vector<NormalItemVo*> ofTeamLevel(Goods& goods);
    static std::vector<ShopQuotaItemVo*> all(Quotas& quotas);
    static void cleanSellOut(Goods& goods) {
        for (auto& [id, vo] : goods)
            vo.isSellOut = 0;
    }

    Goods _normal, _tower, _glory, _arena, _mysteryCfg, _mysteryLive;
    std::map<int, MysteryItemCostVo> _costs;
    Quotas _openCfg, _openLive, _festivalCfg, _festivalLive;
    ShopVo shopSceneVo;
    int open_day = 0;
};

// The calendar fields of a server time as the shop's clocks read them: the device's zone, or on the channel whose
// wall clock runs four hours behind UTC, that clock.
struct ShopClock {
    [[nodiscard]] static bool onChannelWallClock();
    // Seconds since midnight of the server time t, on the shop's calendar.
    [[nodiscard]] static std::int64_t secondsOfDay(std::int64_t t);
    // The shop's "now": the server time, or on the wall-clock channel that clock's time read as a local time.
    [[nodiscard]] static std::int64_t now();
};

}  // namespace model
