/*
 * Turns each row of the packed shop table into one of the model's records and hands it to
 * ShopDataProxy. The general goods and the Black Market rows write their level limits as text in
 * two different forms, each with its own parser, while the three exchange sheets hold plain
 * numbers and share one template. ShopNetTask later matches the server's entries to these records
 * by row id, so the table has to be read before replies are applied.
 */
#include "model/shop/ShopLocalReader.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "base/LiteralTable.h"
#include "framework/FileUtils.h"
#include "framework/HelperLiteral.h"
#include "framework/HelperTime.h"
#include "model/shop/ShopDataProxy.h"
#include "model/shop/ShopKeys.h"
#include "tables/ziv_shop_data.pb.h"

namespace model {

namespace {

// The lowest and highest team level of a literal table "{12, 40}"; a missing entry keeps the default.
void readLimitTable(const std::string& text, NormalItemVo& vo) {
    auto parsed = framework::Helper::stringToTable(text);
    // Text without its outer braces gets a second try: "12, 40" is parsed as "{12, 40}". If that
    // fails too, both limits keep their defaults.
    if (!parsed || parsed->table() == nullptr) parsed = framework::Helper::stringToTable("{" + text + "}");
    if (!parsed || parsed->table() == nullptr) return;
    const auto& table = *parsed->table();
    if (const auto low = table.get(1).integer()) vo.limitMin = static_cast<int>(*low);
    if (const auto high = table.get(2).integer()) vo.limitMax = static_cast<int>(*high);
}

// Spaces at both ends are dropped, then the whole piece has to be one int: " 10 " gives 10, while
// "10a", an empty piece or a number too large for int gives nothing, so the caller keeps its
// default.
std::optional<int> wholeNumber(std::string_view piece) {
    while (!piece.empty() && piece.front() == ' ')
        piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ')
        piece.remove_suffix(1);
    int value = 0;
    const auto* end = piece.data() + piece.size();
    const auto [at, error] = std::from_chars(piece.data(), end, value);
    if (error != std::errc{} || at != end || piece.empty()) return std::nullopt;
    return value;
}

// "10;99": the pieces between ";" in turn; a piece that is missing or not a number keeps the default.
void readLimitLev(std::string_view text, NormalItemVo& vo) {
    const auto cut = text.find(';');
    // Without a ";" the cut is npos and substr takes the whole text, so "10" sets only the lower
    // limit. ";99" leaves the lower limit alone and sets the upper to 99.
    if (const auto low = wholeNumber(text.substr(0, cut))) vo.limitMin = *low;
    if (cut == std::string_view::npos) return;
    const auto rest = text.substr(cut + 1);
    if (const auto high = wholeNumber(rest.substr(0, rest.find(';')))) vo.limitMax = *high;
}

// A template because the three exchange sheets have separate row types with the same accessors.
// The limits are copied as they stand, so a 0 in the row replaces the default upper limit of 100.
template <class Row>
NormalItemVo exchangeGoods(const Row& row) {
    NormalItemVo vo = ShopDataProxy::createNormalItemVo();
    vo.id = row.id();
    vo.bid = row.item_base_id();
    vo.name = row.name();
    vo.price = row.price();
    vo.currency = row.currency();
    vo.limitMin = row.limit_min();
    vo.limitMax = row.limit_max();
    vo.personLimit = row.buy_num_limit();
    return vo;
}

}  // namespace

void ShopLocalReader::loadInProxy() {
    if (_loaded) return;
    // Set before the read, so a call made while the table is loading returns at once. The overload
    // below neither checks nor sets this flag.
    _loaded = true;
    loadInProxy(framework::FileUtils::loadConfigTable<tbl::ziv_shop_data>());
}

void ShopLocalReader::loadInProxy(const tbl::ziv_shop_data& table) {
    auto& shop = ShopDataProxy::getInstance();
    for (const auto& row : table.normal_goods_rows()) {
        NormalItemVo vo = ShopDataProxy::createNormalItemVo();
        vo.id = row.id();
        vo.bid = row.item_base_id();
        vo.name = row.name();
        vo.currency = row.currency();
        vo.price = row.price();
        readLimitTable(row.limit(), vo);
        vo.personLimit = row.buy_num_limit();
        shop.setNormalItemVo(vo);
    }
    for (const auto& row : table.climbing_goods_rows())
        shop.setTowerItemVo(exchangeGoods(row));
    for (const auto& row : table.glory_goods_rows())
        shop.setGloryItemVo(exchangeGoods(row));
    for (const auto& row : table.arena_goods_rows())
        shop.setArenaItemVo(exchangeGoods(row));
    for (const auto& row : table.mysticism_goods_rows()) {
        NormalItemVo vo = ShopDataProxy::createNormalItemVo();
        vo.id = row.id();
        vo.bid = row.base_id();
        vo.name = row.name();
        vo.price = row.price();
        // The Black Market is the one sheet whose rows set the number of items per purchase.
        vo.buyNum = row.num();
        vo.currency = row.currency();
        readLimitLev(row.limit_lev(), vo);
        shop.setMysteryCfgVo(vo);
    }
    for (const auto& row : table.mysticism_refresh_loss_rows()) {
        MysteryItemCostVo vo = ShopDataProxy::createMysteryCostVo();
        vo.count = row.count();
        vo.cost = row.cost_gold();
        shop.setMysteryCostVo(vo);
    }
    for (const auto& row : table.open_panic_buy_rows()) {
        ShopQuotaItemVo vo = ShopDataProxy::createQuotaItemVo();
        vo.type = ShopCfg::QuotaType::OpenServer;
        vo.id = row.id();
        vo.bid = row.base_id();
        vo.name = row.name();
        vo.price = row.price();
        vo.total_num = row.total_num();
        vo.personLimit = row.person_limit();
        vo.currency = row.currency();
        // Open-server offers are bounded by the zone's opening days, holiday offers below by clock
        // times; each kind fills only its own pair of fields.
        vo.start_day = row.open_day();
        vo.end_day = row.end_day();
        shop.setOpenQuotaDataVo(vo);
    }
    for (const auto& row : table.holiday_panic_buy_rows()) {
        ShopQuotaItemVo vo = ShopDataProxy::createQuotaItemVo();
        vo.type = ShopCfg::QuotaType::Festival;
        vo.id = row.id();
        vo.bid = row.base_id();
        vo.name = row.name();
        vo.price = row.price();
        vo.personLimit = row.buy_limit_num();
        vo.currency = row.currency();
        vo.total_num = row.total_num();
        // A time that getNewTime cannot give is stored as 0, and the rest of the row is still
        // loaded.
        vo.start_time = framework::Helper::getNewTime(row.start_time()).value_or(0);
        vo.end_time = framework::Helper::getNewTime(row.end_time()).value_or(0);
        shop.setFestivalQuotaData(vo);
    }
}

}  // namespace model
