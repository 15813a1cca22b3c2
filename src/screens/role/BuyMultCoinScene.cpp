/*
 * Lets the player pick how many gold purchases to make at once, with the total price and total
 * gold shown for the count. Every change goes through showCount(), which keeps _count and the
 * three labels in step. open() sets the first count within what is left today, the plus and minus
 * buttons move it by one, and onOk() sends it and remembers it for the next opening.
 */
#include "screens/role/BuyMultCoinScene.h"

#include <algorithm>
#include <string>

#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/HelperLayout.h"
#include "framework/WindowCtrl.h"
#include "model/role/CharacterDataProxy.h"
#include "model/role/CharacterNetTask.h"
#include "model/role/RoleKeys.h"

namespace screens {

namespace {

constexpr char kBuyMultCoinSceneLayout[] = "ui/main_scene/buyMultCoin.ExportJson";
constexpr float kRowsFromX = 336;

int leftToday() {
    auto& proxy = model::CharacterDataProxy::getInstance();
    return proxy.getBuyCoinMax() - proxy.getBuyCoinSceneVo().hadBuyNum;
}

}  // namespace

void BuyMultCoinScene::init() {
    framework::ComResMgr::getInstance().loadOtherRes();
    _layout = engine::ui::loadLayout(kBuyMultCoinSceneLayout);
    createUiLayer().addWidget(_layout);
    lab_cout = _layout->get<engine::ui::Label>("lab_cout");
    lab_diamon = _layout->get<engine::ui::Label>("lab_diamon");
    lab_coin = _layout->get<engine::ui::Label>("lab_coin");
    _layout->get<engine::ui::Button>("btn_min")->onTap(this, &BuyMultCoinScene::onMin);
    _layout->get<engine::ui::Button>("btn_add")->onTap(this, &BuyMultCoinScene::onAdd);
    _layout->get<engine::ui::Button>("btn_ok")->onTap(this, &BuyMultCoinScene::onOk);
    _layout->get<engine::ui::Button>("btn_cancel")->onTap(this, &BuyMultCoinScene::onCancel);
}

void BuyMultCoinScene::open() {
    // The last confirmed count is offered again, capped by today's remainder: 10 confirmed earlier
    // with 4 left opens at 4. With none left it opens at 0, which onOk() refuses.
    showCount(std::min(_confirmed.value_or(kDefaultCount), leftToday()));
    // The two total rows stand from x 336 of the window, label, icon and number without gaps.
    auto fixDiamon = _layout->get<engine::ui::Label>("lab_fixdiamon");
    // The start is given in the layout's space but the labels are placed in their parent's, hence
    // the conversion. It follows showCount() so the rows are laid with the current numbers.
    const float x = fixDiamon->parent()
                        ? fixDiamon->parent()->convertToNodeSpace(_layout->convertToWorldSpace({kRowsFromX, 0})).x
                        : kRowsFromX;
    framework::Helper::adjustPosX({fixDiamon, _layout->get<engine::ui::ImageView>("img_diamon"), lab_diamon}, x);
    framework::Helper::adjustPosX(
        {_layout->get<engine::ui::Label>("lab_fixcoin"), _layout->get<engine::ui::ImageView>("img_coin"), lab_coin}, x);
    addOpenAnim();
}

std::int64_t BuyMultCoinScene::totalPrice(int hadBuyNum, int n) {
    auto& proxy = model::CharacterDataProxy::getInstance();
    std::int64_t total = 0;
    // Each purchase has its own price, looked up by the number bought before it: with 3 bought and
    // n = 2 the prices for 3 and 4 are added. A count of 0 costs 0.
    for (int i = 1; i <= n; ++i)
        total += proxy.getBuyCoutDiamonCoin(hadBuyNum + i - 1);
    return total;
}

void BuyMultCoinScene::showCount(int n) {
    _count = n;
    auto& proxy = model::CharacterDataProxy::getInstance();
    lab_cout->setText(std::to_string(n));
    lab_diamon->setText(std::to_string(totalPrice(proxy.getBuyCoinSceneVo().hadBuyNum, n)));
    // Widened before the multiplication, so a large product cannot overflow an int.
    lab_coin->setText(std::to_string(static_cast<std::int64_t>(n) * proxy.getLevCoinAdd()));
}

void BuyMultCoinScene::onMin() {
    if (_count > 1) showCount(_count - 1);
}

void BuyMultCoinScene::onAdd() {
    auto& proxy = model::CharacterDataProxy::getInstance();
    // With 7 bought of 10, a count of 2 may still grow to 3, but 3 stays, since 3 + 7 is no longer
    // below 10.
    if (_count + proxy.getBuyCoinSceneVo().hadBuyNum < proxy.getBuyCoinMax()) showCount(_count + 1);
}

void BuyMultCoinScene::onOk() {
    if (_count <= 0) return;
    // Remembered on sending, so the count is offered again even if the server refuses.
    _confirmed = _count;
    // The reply closes the window, whether the server granted the purchases or not.
    model::CharacterNetTask::getInstance().requestMultBuyCoin(_count);
}

void BuyMultCoinScene::onCancel() {
    framework::WindowCtrl::getInstance().close(CmdName::Character_buyMultCoin);
}

}  // namespace screens
