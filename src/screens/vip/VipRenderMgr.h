#pragma once
// What the VIP window draws from the tables: a level's privilege page (its title line, its privilege lines, the
// level gift's button with its claimed mark or, while the gift can be claimed, a chest that glows), and the gift
// list of the level gift window, one row of two cells every 0.05 s. The rich texts of a page are built once per
// level and line, and kept.

#include <map>
#include <memory>
#include <string>

#include "base/Owner.h"
#include "base/Run.h"

namespace engine {
class Armature;
}
namespace engine::ui {
class ListView;
class RichText;
class ScrollView;
}  // namespace engine::ui

namespace screens {

class VipRenderMgr : public base::Singleton<VipRenderMgr>, public base::Owner {
public:
    void renderVipContent(engine::ui::ScrollView& scrollView, int level);
    void renderVipGift(const std::shared_ptr<engine::ui::ListView>& listView, int level);

    // The chest shown on a page whose gift can be claimed; nothing otherwise.
    [[nodiscard]] const std::shared_ptr<engine::Armature>& chest() const { return _chest; }
    // The rich texts built so far, under "vip_rtf_level<level>_<line>" (line 0 is the title).
    [[nodiscard]] const std::map<std::string, std::shared_ptr<engine::ui::RichText>>& texts() const { return _texts; }

    void destoryInstance();

private:
    friend base::Singleton<VipRenderMgr>;
    VipRenderMgr() = default;
    void pushGiftRow();

    std::map<std::string, std::shared_ptr<engine::ui::RichText>> _texts;
    std::shared_ptr<engine::Armature> _chest;
    // The gift list being filled.
    std::shared_ptr<engine::ui::ListView> _giftList;
    int _giftLevel = 0;
    std::size_t _nextGiftItem = 0;
};

}  // namespace screens
