// The shops: the Black Market's news in the attached changes, the grid's refresh that the replies ask for, and the
// shop window and its buy dialog.

#include "framework/ComSender.h"
#include "framework/WindowRegistry.h"
#include "model/shop/ShopDataProxy.h"
#include "model/shop/ShopKeys.h"
#include "model/shop/ShopNetTask.h"
#include "screens/Registrations.h"
#include "screens/shop/ShopGoodsInfo.h"
#include "screens/shop/ShopRenderMgr.h"
#include "screens/shop/ShopScene.h"

namespace screens {

void registerShop(const Registration& /*r*/) {
    auto& shop = model::ShopDataProxy::getInstance();
    framework::ComSender::getInstance().extSteps().add(framework::ExtPlace::notify_mystery, "isCanFreshMystery",
                                                       {&shop, &model::ShopDataProxy::applyExtMystery});
    model::ShopNetTask::setSteps(
        {.updateAllGoods = {shop, "updateAllGoods", [] { ShopRenderMgr::getInstance().updateAllGoods(); }}});

    using framework::ContainerType;
    using framework::WindowHelper::WinType;
    auto& rows = framework::WindowRegistry::getInstance();
    rows.add<ShopScene>(CmdName::Shop_View, ContainerType::right, WinType::second_full);
    rows.add<ShopGoodsInfo>(CmdName::Shop_View_GoodsInfo, ContainerType::right, WinType::second_unfull);
}

}  // namespace screens
