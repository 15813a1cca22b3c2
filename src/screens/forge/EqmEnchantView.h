#pragma once
// The forge's Enchant tab (EqmEnchantView): bag items fed to a worn piece fill its enchant bar, and each full bar
// raises its enchant level by one star, as far as the team level and the table allow. The player picks units in
// a grid of the bag's enchantable items, one a tap, or lets auto-fill pick just enough for the level shown; the
// bar moves toward the preview 20 energy a tick, and Enchant sends the choice. A removal takes out what its unit
// was counted at, and only the energy of it that the bar took in.

#include <map>
#include <memory>
#include <vector>

#include "model/item/ItemManager.h"
#include "screens/forge/ForgeSuccessAnim.h"
#include "screens/forge/ForgeTabPanel.h"
#include "widgets/BatchItemIcon.h"
#include "widgets/guide/GuideHooks.h"

namespace engine::ui {
class Button;
class ImageView;
class Label;
class LoadingBar;
}  // namespace engine::ui

namespace screens {

class EqmEnchantView : public ForgeTabPanel {
public:
    static constexpr const char* kLayout = "ui/equip/eqm_enchant/eqm_enchant.ExportJson";
    static constexpr const char* kSuccessFile = "ui/effects_ui/fumo/fumo.ExportJson";
    static constexpr const char* kFullFile = "ui/effects_ui/fumoman/fumoman.ExportJson";
    static constexpr int kTickMs = 10;
    static constexpr int kStep = 20;
    static constexpr float kIconScale = 0.8F;

    EqmEnchantView();
    static std::shared_ptr<ForgeTabPanel> create();

    void setData(std::shared_ptr<const model::Item> item, int location) override;
    void open() override;
    void close() override;
    void changeExtInfo();
    void changeLvInfo(bool isMax);
    void freshFeedItem();
    [[nodiscard]] int calcRealSubEnergy(int energy);
    void findAutoFeedItems(int need);
    void isShowProgBarAnim(bool show);
    [[nodiscard]] bool isFull() const { return is_show_prog_anim; }

    // The preview, for tests.
    [[nodiscard]] int curLv() const { return cur_lv; }
    [[nodiscard]] int extEg() const { return ext_eg; }
    [[nodiscard]] int remainEnergy() const { return remain_enegry; }
    [[nodiscard]] int itemTotal() const { return item_total_enegry; }
    [[nodiscard]] int realTotal() const { return real_total_enegry; }
    [[nodiscard]] bool ticking() const { return _adding || _removing; }
    [[nodiscard]] const std::shared_ptr<widgets::BatchItemIcon>& grid() const { return _grid; }
    [[nodiscard]] const std::shared_ptr<const model::Item>& item() const { return _item; }
    // Runs a running tick to its end at once.
    void settle();

private:
    void build();
    void onEnergy(const widgets::EnchantEnergyChange& change);
    void onSuccess(const int& itemId);
    void onEnchant();
    void onAutoAdd();
    void send();
    void addTick();
    void subTick();
    void startAdding();
    void startRemoving();
    void stopTicks();
    void showBar();
    [[nodiscard]] bool canReach(int level) const;
    [[nodiscard]] int teamLev() const;
    std::optional<widgets::GuideSpot> cellSpot(int column) const;

    widgets::GuideHooks _guide;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Label> cur_lev_label, cur_attr_name_label, cur_attr_num_label, next_lev_label,
        next_attr_name_label, next_attr_num_label, tips_label, locading_bar_label;
    std::shared_ptr<engine::ui::ImageView> img_arrow;
    std::shared_ptr<engine::ui::LoadingBar> loading_bar;
    std::shared_ptr<engine::ui::Button> enchant_btn, auto_add_btn;
    std::shared_ptr<widgets::BatchItemIcon> _grid;
    std::shared_ptr<const model::Item> _item;
    int location = 0;
    int cur_lv = 0;
    int cur_lv_max_enegry = 0;
    int ext_eg = 0;
    int remain_enegry = 0;
    int item_total_enegry = 0;
    int real_total_enegry = 0;
    bool is_show_prog_anim = false;
    bool _adding = false;
    bool _removing = false;
    std::vector<std::shared_ptr<const model::Item>> feed_item_list;
    // The energies at which each cell's chosen units were counted, last chosen last, by bag item id.
    std::map<int, std::vector<int>> _counted;
    ForgeSuccessAnim success_animation{kSuccessFile, "fumo"};
    std::shared_ptr<engine::Armature> prog_bar_animation;
};

}  // namespace screens
