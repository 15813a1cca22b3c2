#include "screens/festival/FestivalViews.h"

#include <vector>

#include "engine/action/Actions.h"
#include "engine/ui/LayoutCache.h"
#include "framework/DisplayUtil.h"
#include "framework/StrokeLabel.h"
#include "model/festival/FestivalDataProxy.h"
#include "screens/festival/FestivalRenderMgr.h"

namespace screens {

namespace {

constexpr char kFestivalListLayout[] = "reward/RewardLoginView.ExportJson";
constexpr char kFestivalRuleCaption[] = "活动规则：";
constexpr char kFestivalTimeCaption[] = "活动时间：";
// An entry of an information-only kind may have no reward rows at all: the list then says so.
constexpr char kFestivalNoRewards[] = "暂无奖励";
constexpr float kFestivalFontSize = 22;
constexpr engine::Size kFestivalDescBox{254, 195};
// The rules text starts a line under its caption; the time caption follows the rules text's box.
constexpr float kFestivalLine = 30;
constexpr float kFestivalBoxGap = 12;
constexpr double kFestivalRowPause = 0.2;
constexpr double kFestivalTickSeconds = 1;
constexpr int kFestivalTickTag = 9102;
constexpr float kFestivalCullMargin = 142;
// A holiday's rules text and countdown take more of the well than a reward tab's: its banner sits at the foot.
constexpr float kFestivalBannerY = 120;

std::shared_ptr<engine::ui::Label> festivalLabel(const std::string& text) {
    engine::ui::TextLook look;
    look.font = "body";
    look.size = kFestivalFontSize;
    auto label = engine::ui::Label::create(text, look);
    label->setAnchorPoint({0, 0.5F});
    return framework::Utils::createStrokeLabel(label, 1, {0x1b, 0x12, 0x20});
}

}  // namespace

void FestivalListView::init(int entryId, bool cull) {
    viewVo = entryId;
    _layout = engine::ui::loadLayout(kFestivalListLayout);
    setContentSize(_layout->contentSize());
    addChildWidget(_layout);
    list_view = _layout->get<engine::ui::ListView>("list_view");
    _noRewards = widgets::EmptyListLine::over(*list_view, kFestivalNoRewards);
    if (auto banner = _layout->find<engine::ui::Widget>("img_banner")) banner->setPositionY(kFestivalBannerY);
    // The band is the height that the list shows, so that a row whose lower part shows at the list's top is drawn.
    if (cull)
        framework::DisplayUtil::makeVisibleListView(list_view, kFestivalCullMargin, list_view->contentSize().height);
    const auto ruleAt = _layout->get<engine::ui::Widget>("p_desc")->position();
    lab_rule = festivalLabel(kFestivalRuleCaption);
    lab_rule->setName("lab_rule");
    lab_rule->setPosition(ruleAt);
    auto wrapped = lab_rule->look();
    wrapped.wrap = true;
    wrapped.vAlign = engine::ui::VAlign::Top;
    const auto* vo = entry();
    lab_desc = engine::ui::Label::create(vo ? vo->desc : "", wrapped);
    lab_desc->setName("lab_desc");
    lab_desc->setAnchorPoint({0, 1});
    lab_desc->setTextAreaSize(kFestivalDescBox);
    lab_desc->setTextColor({0xff, 0xff, 0xff, 0xff});
    const engine::Vec2 descAt{ruleAt.x, ruleAt.y - kFestivalLine / 2};
    lab_desc->setPosition(descAt);
    lab_time = festivalLabel(kFestivalTimeCaption);
    lab_time->setName("lab_time");
    const engine::Vec2 timeAt{ruleAt.x, descAt.y - kFestivalDescBox.height - kFestivalBoxGap};
    lab_time->setPosition(timeAt);
    lab_time_val = festivalLabel("");
    lab_time_val->setName("lab_time_val");
    lab_time_val->setTextColor({0xff, 0xff, 0xff, 0xff});
    lab_time_val->setPosition(timeAt.x, timeAt.y - kFestivalLine);
    for (const auto& label : {lab_rule, lab_desc, lab_time, lab_time_val})
        _layout->addChildWidget(label);
}

model::FestivalMenuVo* FestivalListView::entry() const {
    return model::FestivalDataProxy::getInstance().getMenuItemVoById(viewVo);
}

void FestivalListView::enter() {
    list_view->stopAllActions();
    list_view->removeAllItems();
    const auto* vo = entry();
    _noRewards.show(!vo || model::FestivalDataProxy::getInstance().getRewardListById(vo->act_id).empty());
    if (vo) {
        auto& manager = FestivalRenderMgr::getInstance();
        const int festivalId = vo->festival_id;
        const int kindId = vo->act_id;
        std::vector<engine::ActionPtr> steps;
        // The records come in ascending id: the map keeps them so.
        for (const auto& [id, record] : model::FestivalDataProxy::getInstance().getRewardListById(kindId)) {
            const int recordId = id;
            if (!manager.row(festivalId, kindId, recordId)) steps.push_back(engine::action::delay(kFestivalRowPause));
            steps.push_back(engine::action::call([this, festivalId, kindId, recordId] {
                auto& rows = FestivalRenderMgr::getInstance();
                auto row = rows.row(festivalId, kindId, recordId);
                if (!row) {
                    const auto* shown = entry();
                    const auto found = model::FestivalDataProxy::getInstance().getRewardListItemById(kindId, recordId);
                    if (!shown || !found) return;
                    row = makeRow(found, *shown);
                    rows.cache(FestivalRenderMgr::rowKey(festivalId, kindId, recordId), row);
                }
                row->update();
                // The list starts again from its top: a row hidden at its last scroll is drawn until it scrolls again.
                row->setVisible(true);
                list_view->pushBackItem(row);
            }));
        }
        if (!steps.empty()) list_view->runAction(engine::action::sequence(std::move(steps)));
    }
    lab_time_val->stopActionsByTag(kFestivalTickTag);
    auto ticker = engine::action::forever(engine::action::sequence(
        {engine::action::delay(kFestivalTickSeconds), engine::action::call([this] { tick(); })}));
    ticker->setTag(kFestivalTickTag);
    lab_time_val->runAction(ticker);
}

void FestivalListView::tick() {
    const auto* vo = entry();
    const auto [text, running] = vo ? vo->getLeftTime() : std::pair<std::string, bool>{"", false};
    lab_time_val->setText(text);
    if (!running) lab_time_val->stopActionsByTag(kFestivalTickTag);
}

}  // namespace screens
