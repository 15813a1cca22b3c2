#pragma once
// The reward rows of the holiday views, one per reward record of an entry: the record's title, its items in one
// line (each shows its tooltip while held, a highlighted one glows), and for the kinds that are claimed a claim
// button whose glow follows the player's progress in the entry, or the claimed mark. The button stays touchable
// while it shows: whether a claim is earned is the server's to say. The exchange row shows what the exchange takes
// before what it gives; the information row has no button.

#include <memory>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "model/festival/FestivalVo.h"
#include "screens/festival/FestivalCell.h"

namespace widgets {
class ItemIcon;
}

namespace screens {

class FestivalRowItem : public FestivalCell {
public:
    static constexpr int kFocusTag = 5514;

    // The claim glow; on the enchant and repeated-recharge rows also the count badge.
    void setBtnEffect(bool on, int count = 0);
    [[nodiscard]] bool hasBtnEffect() const { return btn_effect != nullptr; }
    [[nodiscard]] bool hasBadge() const { return _badge != nullptr; }
    [[nodiscard]] std::string badgeText() const;
    [[nodiscard]] bool isClaimed() const;
    [[nodiscard]] const std::vector<std::shared_ptr<widgets::ItemIcon>>& icons() const { return _icons; }

    model::FestivalRewardPtr rewardVo;
    int menuVo = 0;  // the entry's id
    std::shared_ptr<engine::ui::Label> labTitle;
    std::shared_ptr<engine::ui::Button> btnOk;
    std::shared_ptr<engine::ui::ImageView> imgHasget;
    std::shared_ptr<engine::Armature> btn_effect;

    // Copies the template, sizes the row, adds the title and the reward icons from rewardX on; wires the claim
    // button when the template has one.
    void init(const model::FestivalRewardPtr& record, const model::FestivalMenuVo& entry,
              const engine::ui::Widget& rowTemplate, float rewardX);

protected:
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& content() const { return _content; }
    // Adds one icon of an item, in the row's line of icons.
    std::shared_ptr<widgets::ItemIcon> addIcon(const model::RewardEntry& reward, float x);
    // The claimed look: the button hidden and untouchable, the mark shown, the glow off.
    void showClaimed();
    void showClaimable();
    [[nodiscard]] model::FestivalMenuVo* entry() const;
    virtual void onClaim() {}
    // Whether the row carries the count badge with its glow.
    bool _withBadge = false;

private:
    void onIconTouch(engine::ui::Widget& widget, engine::ui::TouchEventType type);

    std::shared_ptr<engine::ui::Widget> _content;
    std::vector<std::shared_ptr<widgets::ItemIcon>> _icons;
    std::shared_ptr<engine::ui::ImageView> _badge;
    std::shared_ptr<engine::ui::Label> _badgeCount;
};

class FestivalFirstchargeItem : public FestivalRowItem {
public:
    static std::shared_ptr<FestivalFirstchargeItem> create(const model::FestivalRewardPtr& record,
                                                           const model::FestivalMenuVo& entry);
    void update() override;

private:
    void onClaim() override;
};

class FestivalRechargeItem : public FestivalRowItem {
public:
    static std::shared_ptr<FestivalRechargeItem> create(const model::FestivalRewardPtr& record,
                                                        const model::FestivalMenuVo& entry);
    void update() override;

private:
    void onClaim() override;
};

class FestivalCircRechargeItem : public FestivalRowItem {
public:
    static std::shared_ptr<FestivalCircRechargeItem> create(const model::FestivalRewardPtr& record,
                                                            const model::FestivalMenuVo& entry);
    void update() override;

private:
    void onClaim() override;
};

class FestivalRecostItem : public FestivalRowItem {
public:
    static std::shared_ptr<FestivalRecostItem> create(const model::FestivalRewardPtr& record,
                                                      const model::FestivalMenuVo& entry);
    void update() override;

private:
    void onClaim() override;
};

class FestivalEnchantItem : public FestivalRowItem {
public:
    static std::shared_ptr<FestivalEnchantItem> create(const model::FestivalRewardPtr& record,
                                                       const model::FestivalMenuVo& entry);
    void update() override;

private:
    void onClaim() override;
};

class FestivalExchangeItem : public FestivalRowItem {
public:
    static std::shared_ptr<FestivalExchangeItem> create(const model::FestivalRewardPtr& record,
                                                        const model::FestivalMenuVo& entry);
    void update() override;
    [[nodiscard]] const std::vector<std::shared_ptr<widgets::ItemIcon>>& costIcons() const { return icon_list; }

private:
    void onClaim() override;

    std::vector<std::shared_ptr<widgets::ItemIcon>> icon_list;
    // Whether the bag held enough of the first cost item at the last update.
    bool _enough = false;
};

class FestivalPhysicalItem : public FestivalRowItem {
public:
    static std::shared_ptr<FestivalPhysicalItem> create(const model::FestivalRewardPtr& record,
                                                        const model::FestivalMenuVo& entry);
};

}  // namespace screens
