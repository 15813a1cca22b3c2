/*
 * Loads the confirmation window's layout and wires its OK and close buttons to the same action,
 * closing the window. Neither button saves or sends anything, so tapping OK here changes no team.
 */
#include "screens/guildwar/GuildPerpareFinish.h"

#include "engine/ui/Button.h"
#include "engine/ui/LayoutCache.h"
#include "model/guild/GuildKeys.h"

namespace screens {

namespace {

using guildwar::warWindows;

constexpr char kFinishLayout[] = "ui/organiz/member/fight/GuildPerpareFinish.ExportJson";

}  // namespace

void GuildPerpareFinish::init() {
    auto layout = engine::ui::loadLayout(kFinishLayout);
    createUiLayer().addWidget(layout);
    // The widget's name also names its tap handler, so the two buttons register under different
    // names.
    for (const char* name : {"btn_ok", "btn_close"})
        layout->get<engine::ui::Button>(name)->onTap(
            {*this, name, [] { warWindows().close(CmdName::Guild_View_PerpareFinish); }});
}

}  // namespace screens
