#pragma once
// The list of the guilds signed up for the week's war (Guild_View_SignupList, and the keyless GuildSignupScene)
// with its row, rebuilt at every opening.

#include <memory>

#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"
#include "model/guild/GuildVo.h"
#include "screens/guildwar/GuildWarCommon.h"
#include "screens/guildwar/GuildWarRow.h"

namespace screens {

class GuildFightSignupList : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return guildwar::disposedWindow<GuildFightSignupList>(); }
    void init() override;
    void open() override;
    void update();
    void dispose() override;
    [[nodiscard]] framework::AdaptScrollView& list() const { return *_list; }

private:
    void onList();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Label> lab_signup_num;
    std::shared_ptr<framework::AdaptScrollView> _list;
};

// The second window over the signed-up guilds: the same list, made by a class of its own, which has no key and no
// row, so nothing in the game opens it.
class GuildSignupScene : public GuildFightSignupList {
public:
    static std::shared_ptr<framework::WindowBase> create() { return guildwar::disposedWindow<GuildSignupScene>(); }
};

// A guild of the signup list: its emblem, name, size and declaration, and its report of the last war.
class GuildFightSignupItem : public GuildWarRecordRow<GuildFightSignupItem, model::GuildVo> {
public:
    static std::shared_ptr<GuildFightSignupItem> create();
    void update();

private:
    void build();

    std::shared_ptr<engine::ui::Label> lab_name, lab_desc, lab_population;
    std::shared_ptr<widgets::GuildIcon> _emblem;
};

}  // namespace screens
