/*
 * Fills LotteryDataProxy from the packed chest table: every row becomes a record made by the
 * proxy's own factory and is handed back through its setter. The instance call guards against a
 * second load, while the static overload has no guard and fills the proxy each time it is called.
 */
#include "model/lottery/LotteryLocalReader.h"

#include <string>

#include "framework/FileUtils.h"
#include "model/lottery/LotteryDataProxy.h"
#include "model/shop/MoneyType.h"
#include "tables/ziv_boxdraw_data.pb.h"

namespace model {

void LotteryLocalReader::loadInProxy() {
    if (_loaded) return;
    _loaded = true;
    loadInProxy(framework::FileUtils::loadConfigTable<tbl::ziv_boxdraw_data>());
}

void LotteryLocalReader::loadInProxy(const tbl::ziv_boxdraw_data& table) {
    auto& lottery = LotteryDataProxy::getInstance();
    for (const auto& row : table.reward_type_rows()) {
        LotteryBoxVo vo = LotteryDataProxy::createBoxVo();
        vo.id = row.id();
        vo.type = row.box_type();
        vo.buyType = row.type();
        vo.currency = row.loss_type();
        // The price is read from the column that fits the currency; with any other currency the
        // cost stays as createBoxVo made it.
        if (vo.currency == MoneyType::Coin) vo.cost = row.loss_coin();
        if (vo.currency == MoneyType::Diamond) vo.cost = row.loss_gold();
        lottery.setBoxVo(vo);
    }
    for (const auto& row : table.view_box_rows()) {
        LotteryBoxViewVo vo = LotteryDataProxy::createBoxViewVo();
        vo.id = row.sort();
        vo.boxId = row.box_id();
        std::string rest = row.rewards();
        while (!rest.empty()) {
            const auto cut = rest.find(',');
            const std::string piece = rest.substr(0, cut);
            if (!piece.empty()) vo.rewards.push_back(piece);
            // This break ends the loop on the last piece: npos + 1 wraps to 0, so the erase below
            // would remove nothing and the loop would never finish. "a,,b" gives "a" and "b".
            if (cut == std::string::npos) break;
            rest.erase(0, cut + 1);
        }
        // The fifth cell starts with its bonus used: it is drawn again after every treasure draw.
        if (vo.id == 5) vo.isFirstBuy = 1;
        lottery.setBoxViewVo(vo);
    }
    for (const auto& row : table.have_hero_id_rows()) {
        LotteryStoneHeroVo vo = LotteryDataProxy::createLotteryStoneHeroVo();
        vo.baseId = row.base_id();
        vo.goodsId = row.goods_id();
        lottery.setLotteryStoneHeroVo(vo);
    }
}

}  // namespace model
