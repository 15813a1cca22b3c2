#include "screens/festival/FestivalMenuItem.h"

#include "base/Format.h"
#include "model/festival/FestivalDataProxy.h"
#include "screens/festival/FestivalRenderMgr.h"
#include "screens/festival/FestivalTemplates.h"
#include "screens/town/NewsTipPoint.h"

namespace screens {

namespace {

constexpr engine::Size kFestivalMenuSize{230, 116};
constexpr engine::Vec2 kFestivalMenuTip{210, 100};
constexpr engine::Insets kFestivalMenuInsets{14, 14, 14, 14};

}  // namespace

std::shared_ptr<FestivalMenuItem> FestivalMenuItem::create(int entryId) {
    auto item = std::make_shared<FestivalMenuItem>();
    item->init(entryId);
    return item;
}

void FestivalMenuItem::init(int entryId) {
    key = entryId;
    setName(base::formatText("festival_menu_%d", entryId));
    setContentSize(kFestivalMenuSize);
    _content = FestivalTemplates::getInstance().getWidgetMenuItem().clone();
    _content->setPosition(0, 0);
    addChildWidget(_content);
    img_bg = _content->get<engine::ui::ImageView>("img_bg");
    img_icon = _content->get<engine::ui::ImageView>("img_icon");
    lab_title = _content->get<engine::ui::Label>("lab_title");
    img_bg->setName(base::formatText("festival_tab_%d", entryId));
    img_bg->setTouchEnabled(true);
    img_bg->addTouchEventListener(this, &FestivalMenuItem::onTouch);
}

void FestivalMenuItem::onTouch(engine::ui::Widget& /*widget*/, engine::ui::TouchEventType type) {
    if (type != engine::ui::TouchEventType::Ended) return;
    FestivalRenderMgr::getInstance().showView(key, false);
    model::FestivalDataProxy::getInstance().curShowViewKey = key;
}

void FestivalMenuItem::update(int entryId) {
    key = entryId;
    auto& festivals = model::FestivalDataProxy::getInstance();
    if (!is_init) {
        is_init = true;
        if (const auto* entry = festivals.getMenuItemVoById(entryId)) {
            lab_title->setText(entry->title);
            img_icon->loadTexture(entry->res_icon + ".png");
        }
    }
    if (festivals.isCanGet(entryId))
        showNewsTip();
    else
        hideNewsTip();
}

void FestivalMenuItem::setBright(bool picked) {
    img_bg->loadTexture(picked ? "bg_10.png" : "btn_up_7.png", kFestivalMenuInsets);
}

void FestivalMenuItem::showNewsTip() {
    auto tip = std::dynamic_pointer_cast<NewsTipPoint>(childByTag(kTipTag));
    if (!tip) {
        tip = NewsTipPoint::create();
        tip->setTag(kTipTag);
        tip->setPosition(kFestivalMenuTip);
        addChild(tip, 2);
    }
    tip->playAct();
}

void FestivalMenuItem::hideNewsTip() {
    if (auto tip = childByTag(kTipTag)) tip->removeFromParent();
}

bool FestivalMenuItem::hasNewsTip() const {
    return childByTag(kTipTag) != nullptr;
}

}  // namespace screens
