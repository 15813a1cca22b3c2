/*
 * Builds one row of the zone list from a cached layout and turns a tap on it into the choice of a
 * server. create runs build and then update, since update fills widgets that build has loaded. The
 * row keeps just the zone's id, so onClick asks the login data for the record again. It writes the
 * choice to the bridge and the login data first and dispatches the panel command last.
 */
#include "screens/login/ZoneItem.h"

#include <string>

#include "bridge/Global.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Notifier.h"
#include "model/core/LoginDataProxy.h"
#include "model/core/LoginKeys.h"
#include "model/login/LoginCfg.h"
#include "model/login/LoginNetTask.h"

namespace screens {

std::shared_ptr<ZoneItem> ZoneItem::create(const model::ZoneVo& zone) {
    auto item = std::make_shared<ZoneItem>();
    item->build();
    item->update(zone);
    return item;
}

void ZoneItem::build() {
    setContentSize(kSize);
    _layout = engine::ui::loadLayout(kLayout);
    addChild(_layout);
    _layout->get<engine::ui::Button>("btn_click")->onTap(this, &ZoneItem::onClick);
}

void ZoneItem::update(const model::ZoneVo& zone) {
    _zoneId = zone.zoneId;
    _layout->get<engine::ui::Button>("btn_click")->setTag(static_cast<int>(zone.zoneId));
    // Zone 12 shows as "S12".
    _layout->get<engine::ui::Label>("lab_zoneid")->setText("S" + std::to_string(zone.zoneId));
    _layout->get<engine::ui::Label>("lab_zonename")->setText(zone.zoneName);
    auto status = _layout->get<engine::ui::Label>("lab_status");
    // A status outside the table shows nothing.
    const auto index = static_cast<std::size_t>(zone.status);
    // Status 0 counts as unknown even though it is a valid index, so the table's first entry is
    // never shown.
    const bool known = zone.status > 0 && index < model::LoginCfg::ZoneStatusName.size();
    status->setText(known ? std::string(model::LoginCfg::ZoneStatusName[index]) : std::string());
    // An unknown status leaves the old colour, which does not show because the text is empty.
    if (known) status->setTextColor(model::LoginCfg::ZoneStatusColor[index]);
}

void ZoneItem::onClick() {
    auto& login = model::LoginDataProxy::getInstance();
    const model::ZoneVo* zone = login.getZoneVoById(_zoneId);
    // The list may have changed since the row was filled; an id that is no longer found makes the
    // tap do nothing.
    if (!zone) return;
    auto& global = bridge::Global::getInstance();
    global.setServerInfo(zone->zoneIP, static_cast<int>(zone->zonePort));
    global.setZoneID(static_cast<int>(zone->zoneId));
    login.zoneId = static_cast<int>(zone->zoneId);
    login.zoneName = zone->zoneName;
    global.setStringForKey("zoneId", std::to_string(zone->zoneId));
    auto& bus = framework::Notifier::getInstance();
    if (model::LoginNetTask::getInstance()._isQuickLogin) {
        bus.dispatchCmd(LoginEvent::CB_PER_QUICK_LOGIN);
    } else {
        bus.dispatchCmd(LoginEvent::CB_PER_NORMAL_LOGIN);
    }
}

}  // namespace screens
