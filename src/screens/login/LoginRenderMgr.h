#pragma once
// Fills the login panels from the login model: the zone labels of the quick and normal login panels, the
// account label, and the zone list.

namespace engine::ui {
class Label;
class ListView;
}  // namespace engine::ui

namespace screens::LoginRenderMgr {

// "S" and the chosen zone's id, and its name.
void renderQuickLogin(engine::ui::Label& zone, engine::ui::Label& zoneName);
// The same, and the account's name.
void renderNormalLogin(engine::ui::Label& zone, engine::ui::Label& zoneName, engine::ui::Label& account);
// One row per zone of the list, newest first.
void renderZoneList(engine::ui::ListView& list);

}  // namespace screens::LoginRenderMgr
