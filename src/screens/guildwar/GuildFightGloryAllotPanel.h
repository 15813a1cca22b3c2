#pragma once
// The choice of a member for a spoil (Guild_View_GloryAllotPanel): the members' war scores, each with its
// "Allocate" button; built at each opening.

#include <memory>
#include <string>

#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"
#include "model/guild/GuildVo.h"
#include "screens/guildwar/GuildFightGloryPanel.h"
#include "screens/guildwar/GuildWarCommon.h"

namespace screens {

class GuildFightGloryAllotPanel : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() {
        return guildwar::disposedWindow<GuildFightGloryAllotPanel>();
    }
    void init() override;
    void open() override;
    void close() override;
    void dispose() override;

private:
    void onList();
    void onConfirm(const std::string& roleKey);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<framework::AdaptScrollView> _members;
    int _id = 0;
};

class GuildGloryAllotItem : public GuildGloryRankItem {
public:
    static std::shared_ptr<GuildGloryAllotItem> create();
    void update();
    void setData(const model::GuildFightGloryMemberVo& score);
    [[nodiscard]] engine::ui::Button& button() const { return *btn_check; }
};

}  // namespace screens
