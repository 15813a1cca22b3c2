#pragma once
// The hero roster (Hero_List_View): every catalogue hero as a tile, the owned ones first and, below a divider, the
// ones not owned yet; four tabs filter by stand. A tap opens an owned hero's window, or offers to unlock a hero
// whose soul stones are enough. Opened with a potion (func_type 1), a tap feeds one potion to an owned hero and
// a hold feeds a growing batch with a live preview of the level it would reach; the batch goes as one request
// when the finger lifts. The window and its tiles are made once and kept.

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/ScrollView.h"
#include "framework/WindowBase.h"
#include "model/hero/HeroInfo.h"
#include "model/hero/HeroKeys.h"
#include "widgets/HeroIcon.h"
#include "widgets/guide/GuideHooks.h"

namespace pb {
class bag_use_item_rsp;
}  // namespace pb

namespace engine {
class Armature;
struct MovementEvent;
}  // namespace engine
namespace engine::ui {
class ImageView;
class Label;
class LoadingBar;
}  // namespace engine::ui
namespace widgets {
class CustomMenu;
}

namespace screens {

// One hero's tile: portrait, name, stand, level and the EXP bar (owned), or the soul stones towards the unlock.
class HeroItem : public engine::ui::Widget {
public:
    static constexpr int kHoldMs = 1000;  // a hold this long starts a batch
    static constexpr int kStepMs = 20;    // then one potion a step
    static constexpr float kMoveBand = 120;

    static std::shared_ptr<HeroItem> create(const engine::ui::Widget& tileTemplate);
    void setData(model::HeroInfo* hero);
    void setFuncType(int funcType, int useItemId);
    void changeBaseInfo();
    void refresh(bool owned);
    void checkShowTipsPoint();
    void isShowTipsPoint(bool show);
    void setHeroStatusFlag(int flag);
    // The glowing frame of a hero that can be unlocked.
    void isShowActiEffect(bool show);
    // Stops the hold and step timers of a touch.
    void clearTimer();
    // One potion of the batch preview.
    void showVirualExp(double potionExp);

    [[nodiscard]] model::HeroInfo* data() const { return _data; }
    [[nodiscard]] int previewLevel() const { return virual_lv; }
    [[nodiscard]] int previewExp() const { return virual_exp; }
    [[nodiscard]] int batchCount() const { return _use_item_num; }
    [[nodiscard]] int statusFlag() const { return _statusFlag; }
    [[nodiscard]] double soulPercent() const { return solu_gem_perc; }
    [[nodiscard]] bool showsActiEffect() const;

private:
    void onTouch(engine::ui::Widget& sender, engine::ui::TouchEventType type);
    void onTapNormal();
    void startBatch();
    void batchStep();
    void sendBatch(int count);
    void onUseReply(const pb::bag_use_item_rsp& reply);
    void onUseFailed();
    void clearBatch();
    void onGreenTips(const std::vector<int>& ids);
    void showBar(int level, int exp);
    void showPortrait();

    model::HeroInfo* _data = nullptr;
    int func_type = 0;
    int use_item_id = 0;
    double script_args = 0;
    int virual_lv = 1;
    int virual_exp = 0;
    int _use_item_num = 0;
    bool is_batch = false;
    double solu_gem_perc = 0;
    int _statusFlag = -1;
    engine::Vec2 _touchStart;
    std::shared_ptr<engine::ui::Widget> _content;
    std::shared_ptr<widgets::HeroIcon> _icon;
    std::shared_ptr<engine::ui::ImageView> _badge;
    std::shared_ptr<engine::ui::ImageView> _dot;
    std::shared_ptr<engine::Armature> _actiAnim;
    std::string cur_path;  // the badge's frame
    std::string _barFrame;
};

class HeroListView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<HeroListView>(); }

    static constexpr float kColumnStep = 322;
    static constexpr float kRowStep = 146;
    static constexpr float kMinHeight = 475;

    void init() override;
    void open() override;
    void close() override;
    void extTouch(bool flag) override;
    void extTouchPriority(int priority) override;
    // Lists the heroes of a stand (0: all).
    void changeConentByPosType(int stand);
    void setScrollHeight(int ownedCount, int otherCount);
    void checkUpdateTips(const std::vector<int>& baseIds);

    [[nodiscard]] HeroItem* tileOf(int baseId) const;
    [[nodiscard]] int funcType() const { return func_type; }
    // The level-up (1) or EXP-gain (2) effect, when it is playing on a tile.
    [[nodiscard]] engine::Armature* playingExpAnim(int playType) const;

private:
    void placeOwned();
    void placeOthers();
    void place(HeroItem& tile, int index, float top);
    std::shared_ptr<HeroItem> tileFor(model::HeroInfo* hero);
    void onTab(int position);
    void listAll();
    void onNewHero(const int& baseId);
    void onHeroInfo(const int& baseId);
    void onAddExp(const model::HeroAddExp& payload);
    void onGreenTips(const std::vector<int>& ids);
    void onExpAnimMovement(const engine::MovementEvent& event);
    void clearExpAnims();
    [[nodiscard]] float contentHeight() const;

    int func_type = 0;
    int use_item_id = 0;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Widget> one_item_widget;
    std::shared_ptr<engine::ui::ScrollView> hero_sc_view;
    std::shared_ptr<engine::ui::Widget> hero_div_line;
    std::shared_ptr<widgets::CustomMenu> cus_menu;
    std::map<int, std::shared_ptr<HeroItem>> card_item_dic;
    std::vector<model::HeroInfo*> _owned;
    std::vector<model::HeroInfo*> _others;
    std::size_t _ownedPlaced = 0;
    std::size_t _othersPlaced = 0;
    int _stand = 0;
    std::shared_ptr<engine::Armature> lv_up_anim;
    std::shared_ptr<engine::Armature> add_exp_anim;
    widgets::GuideHooks _guide;
};

}  // namespace screens
