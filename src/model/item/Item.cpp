/*
 * Fills an item instance from server records and works out how long a gift pack stays valid.
 * setItemInfo comes first, since it attaches the catalogue row in mode that the validity queries
 * read; the other setters then overwrite single parts. The static converters turn protocol records
 * into plain lists and maps that fit setIdentifyAttrs and setGems. getGiftStateStr builds on
 * getLeftTime, which asks getEndTime for packs counted from their creation, so those need
 * setGiftInfo as well.
 */
#include "model/item/Item.h"

#include "framework/HelperTime.h"
#include "framework/ServerTimerManager.h"
#include "model/item/ItemHelper.h"
#include "model/item/ItemManager.h"
#include "protocol/common.pb.h"

namespace model {
namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr engine::Color3 kBadgeAmber{255, 177, 9};
constexpr engine::Color3 kBadgeRed{255, 9, 9};

// A date text of an interval pack; one that cannot be read counts as the start of time, so such a pack reads as
// expired rather than as valid for ever.
std::int64_t timeOf(const std::optional<std::string>& text) {
    if (!text) return 0;
    return framework::Helper::getNewTime(*text).value_or(0);
}

}  // namespace

void Item::setItemInfo(int itemId, int baseId, int count) {
    id = itemId;
    quantity = count;
    mode = ItemManager::getInstance().getItemModel(baseId);
    if (!gems) gems.emplace();
    if (!identify_attrs) identify_attrs.emplace();
}

void Item::setHeroId(int heroBaseId) {
    hero_id = heroBaseId;
    is_eqm_on = heroBaseId > 0;
}

void Item::setIdentifyInfo(int left, int lucky) {
    identify_left_num = left;
    identify_lucky = lucky;
}

void Item::setIdentifyAttrs(std::optional<std::vector<IdentifyAttr>> lines) {
    identify_attrs = lines ? std::move(*lines) : std::vector<IdentifyAttr>{};
    // The sum starts again at 0 because the lines are replaced, not added to: lines with 2 and 3
    // stars give 5, whatever stood before.
    total_identify_stars = 0;
    for (const IdentifyAttr& line : *identify_attrs)
        total_identify_stars += line.stars;
}

std::vector<IdentifyAttr> Item::identifyLinesOf(const pb::item_eqm_info& eqm) {
    std::vector<IdentifyAttr> lines;
    lines.reserve(static_cast<std::size_t>(eqm.identify_attrs_size()));
    for (const pb::attr_info& line : eqm.identify_attrs()) {
        lines.push_back({.flag = static_cast<int>(line.name()),
                         .value = line.val(),
                         .stars = line.stars(),
                         .attr_id = line.attr_id(),
                         .is_locked = line.is_locked()});
    }
    return lines;
}

std::map<int, int> Item::gemsOf(const pb::item_eqm_info& eqm) {
    std::map<int, int> slots;
    // Two gems reported for one position leave the later one, as the assignment overwrites.
    for (const pb::embed_gem_info& gem : eqm.gems())
        slots[gem.pos()] = gem.item_base_id();
    return slots;
}

void Item::setGems(std::optional<std::map<int, int>> slots) {
    gems = slots ? std::move(*slots) : std::map<int, int>{};
}

void Item::setGiftInfo(const pb::item_info& info) {
    if (!gift) gift = GiftInfo{};  // not emplace(): clang judges the nested type before the class is complete
    gift->create_time = info.create_time();
}

std::pair<std::int64_t, int> Item::getLeftTime() const {
    return getLeftTime(framework::ServerTimerManager::getInstance().getCurTime());
}

// A row without an expiry type, or no row at all, counts as forever. The seconds mean something
// only together with the state: {0, running} is also the answer for a pack without an end.
std::pair<std::int64_t, int> Item::getLeftTime(std::int64_t now) const {
    const int kind = mode && mode->expire_type ? *mode->expire_type : ItemHelper::expire_type::forever;
    if (kind == ItemHelper::expire_type::couttime) {
        const std::int64_t remaining = getEndTime() - now;
        // The end second itself still counts as running. Created at 1000 with 2 hours gives an end
        // of 8200: at 8200 the result is {0, running}, at 8201 {0, expired}.
        if (remaining < 0) return {0, expired};
        return {remaining, running};
    }
    if (kind == ItemHelper::expire_type::interval) {
        const std::int64_t start = timeOf(mode->expire_beg);
        const std::int64_t end = timeOf(mode->expire_end);
        // A pack that has not started reports 0 seconds, not the wait until its start.
        if (now < start) return {0, notStarted};
        if (now < end) return {end - now, running};
        return {0, expired};
    }
    return {0, running};
}

std::int64_t Item::getEndTime() const {
    if (!mode || !mode->expire_type) return 0;
    if (*mode->expire_type == ItemHelper::expire_type::couttime) {
        // Without gift data the count starts at 0, the start of time, so setGiftInfo has to run
        // before the result means anything.
        const std::int64_t created = gift ? gift->create_time : 0;
        return created + static_cast<std::int64_t>(mode->expire_time.value_or(0) * kSecondsPerHour);
    }
    if (*mode->expire_type == ItemHelper::expire_type::interval) return timeOf(mode->expire_end);
    return 0;
}

Item::GiftBadge Item::getGiftStateStr() const {
    return getGiftStateStr(framework::ServerTimerManager::getInstance().getCurTime());
}

Item::GiftBadge Item::getGiftStateStr(std::int64_t now) const {
    switch (getLeftTime(now).second) {
        case notStarted:
            return {"Ineffective", kBadgeAmber};
        case expired:
            return {"Expired", kBadgeRed};
        default:
            break;
    }
    // Running covers both packs with an end and those without, so the type is looked at again to
    // leave the latter without a text.
    const bool forever = mode && mode->expire_type == ItemHelper::expire_type::forever;
    return {forever ? "" : "Limited", kBadgeAmber};
}

}  // namespace model
