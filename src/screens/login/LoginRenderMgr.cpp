/*
 * Copies values from LoginDataProxy into widgets that the caller has already looked up, and keeps
 * no state of its own. The labels do not follow the model, so a panel has to be rendered again
 * whenever the zone or the account changes.
 */
#include "screens/login/LoginRenderMgr.h"

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "model/core/LoginDataProxy.h"
#include "screens/login/ZoneItem.h"

namespace screens::LoginRenderMgr {

void renderQuickLogin(engine::ui::Label& zone, engine::ui::Label& zoneName) {
    const auto& login = model::LoginDataProxy::getInstance();
    zone.setText("S" + std::to_string(login.zoneId));
    zoneName.setText(login.zoneName);
}

void renderNormalLogin(engine::ui::Label& zone, engine::ui::Label& zoneName, engine::ui::Label& account) {
    renderQuickLogin(zone, zoneName);
    account.setText(model::LoginDataProxy::getInstance().acctName);
}

void renderZoneList(engine::ui::ListView& list) {
    // Emptied first, so that opening the list again does not add every zone twice.
    list.removeAllItems();
    // Walked from the back: entries held in the order 1, 2, 3 become rows 3, 2, 1.
    const auto& zones = model::LoginDataProxy::getInstance().getZoneVoList();
    // The newest zones, where new players are sent, stand at the top.
    for (auto it = zones.rbegin(); it != zones.rend(); ++it)
        list.pushBackItem(ZoneItem::create(it->second));
}

}  // namespace screens::LoginRenderMgr
