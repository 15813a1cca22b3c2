/*
 * Shows what a plunder took and leads on to stationing guards. open() takes the dungeon id and the
 * amount from the window's parameters, looks up the dungeon's record to choose the resource
 * picture, and keeps the id in _dunId. The dispatch button later hands that id to the guard
 * window.
 */
#include "screens/rescontend/ResContendOTView.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/ComResMgr.h"
#include "framework/HelperLayout.h"
#include "framework/WindowCtrl.h"
#include "model/dungeon/DungeonManager.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/rescontend/ResContendManager.h"
#include "screens/rescontend/ResContendPopupParts.h"

namespace screens {

std::shared_ptr<framework::WindowBase> ResContendOTView::create() {
    return std::make_shared<ResContendOTView>();
}

void ResContendOTView::init() {
    framework::ComResMgr::getInstance().loadResWithPlist(contendpopup::kPopupSheet);
    framework::ComResMgr::getInstance().loadOtherRes();
    _initWidget("ui/res_contend/res_contend_ot.json");
    _image = _getWidget<engine::ui::ImageView>("image_res");
    _amount = _getWidget<engine::ui::Label>("label_res");
    auto close = _getWidget<engine::ui::Button>("button_close");
    // Hidden and made deaf to touch, which leaves the dispatch button as the way on.
    close->setVisible(false);
    close->setTouchEnabled(false);
    _getWidget<engine::ui::Button>("button_dispatch")->onTap(this, &ResContendOTView::onDispatch);
}

void ResContendOTView::open() {
    const auto params = paramsOr<model::ResContendPlunderParams>();
    _dunId = params.dunId;
    const auto* base = model::DungeonManager::getInstance().getResDungeonData(_dunId);
    // A dungeon without a record falls back to produce type 0; if that yields no asset name, the
    // picture already on the widget stays.
    const std::string asset(model::ResContendEnum::REWARD_ASSET(base ? base->produceType : 0));
    if (!asset.empty()) _image->loadTexture(asset);
    _amount->setText(std::to_string(params.res.num));
    framework::Helper::adjustPosX({_image, _amount}, _image->position().x - _image->contentSize().width / 2, 10);
    addOpenAnim();
}

void ResContendOTView::onDispatch() {
    auto& windows = framework::WindowCtrl::getInstance();
    windows.close(CmdName::RES_CONTEND_OT_VIEW);
    windows.open(CmdName::RES_CONTEND_GUARD_VIEW, {.dunId = _dunId, .tag = 1});
}

}  // namespace screens
