#pragma once
// The rows of the reward centre's list tabs, one for each reward record: a title, the reward's item icons in one
// line (each shows its tooltip while held), and, where the reward is claimed from the client, a claim button that
// glows while the claim is open, or the claimed mark. A row shares its record with the model, so a reply that
// marks the record claimed shows at the row's next update.

#include <memory>
#include <string>
#include <vector>

#include "engine/armature/Armature.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "model/reward/RewardVo.h"
#include "screens/reward/RewardCell.h"

namespace widgets {
class ItemIcon;
}

namespace screens {

class RewardRowItem : public RewardCell {
public:
    void setBtnEffect(bool on);
    [[nodiscard]] bool hasBtnEffect() const { return btn_effect != nullptr; }
    [[nodiscard]] const std::vector<std::shared_ptr<widgets::ItemIcon>>& icons() const { return _icons; }

    std::shared_ptr<engine::ui::Label> labTitle;
    std::shared_ptr<engine::ui::Button> btnOk;
    std::shared_ptr<engine::ui::ImageView> imgHasGet;
    std::shared_ptr<engine::Armature> btn_effect;

protected:
    // Copies the template, sizes the row, adds the title and the icons; wires the claim button when the template
    // has one.
    void build(const engine::ui::Widget& rowTemplate, const std::string& title, const model::RewardList& rewards);
    // The claimed look, or the glow while open: the rows of the claimed kinds.
    void showClaim(int isGet, bool open);
    virtual void onClaim() {}

private:
    std::shared_ptr<engine::ui::Widget> _content;
    std::vector<std::shared_ptr<widgets::ItemIcon>> _icons;
};

class RewardRegistItem : public RewardRowItem {
public:
    static std::shared_ptr<RewardRegistItem> create(model::RewardLoginItemVo* vo);
    model::RewardLoginItemVo* rewardVo = nullptr;

private:
    void onClaim() override;
};

class RewardLoginItem : public RewardRowItem {
public:
    static std::shared_ptr<RewardLoginItem> create(model::RewardLoginItemVo* vo);
    void update() override;
    model::RewardLoginItemVo* rewardVo = nullptr;

private:
    void onClaim() override;
};

class RewardLevupItem : public RewardRowItem {
public:
    static std::shared_ptr<RewardLevupItem> create(model::RewardLevupItemVo* vo);
    void update() override;
    model::RewardLevupItemVo* rewardVo = nullptr;

private:
    void onClaim() override;
};

class RewardQuickupItem : public RewardRowItem {
public:
    static std::shared_ptr<RewardQuickupItem> create(model::RewardQuickupItemVo* vo);
    model::RewardQuickupItemVo* rewardVo = nullptr;
};

class RewardArenaItem : public RewardRowItem {
public:
    static std::shared_ptr<RewardArenaItem> create(model::RewardArenaItemVo* vo);
    // "Arena Rank %d to %d", or "Arena Rank %d" for a band of one rank.
    [[nodiscard]] static std::string titleOf(const model::RewardArenaItemVo& vo);
    model::RewardArenaItemVo* rewardVo = nullptr;
};

class RewardInvesItem : public RewardRowItem {
public:
    static constexpr int kDiamondItem = 50003;
    static constexpr int kGoldItem = 50002;

    static std::shared_ptr<RewardInvesItem> create(model::RewardFundItemVo* vo);
    void update() override;
    model::RewardFundItemVo* rewardVo = nullptr;

private:
    void onClaim() override;
};

}  // namespace screens
