#pragma once
// The guild hall of a member (Guild_View_Member): the guild's name, id, size, board, logo and funds, its members
// with their posts, and the buttons to every guild feature, with their red dots. Built on its first opening and
// kept for the run; each opening asks for a fresh member list and takes no touches until it arrives. Beside it the
// guild information window and the list of every guild, both rebuilt at each opening.

#include <map>
#include <memory>
#include <string>

#include "framework/WindowBase.h"

namespace engine::ui {
class Button;
class Label;
class Widget;
}  // namespace engine::ui
namespace framework {
class AdaptScrollView;
}
namespace widgets {
class GuildIcon;
}

namespace screens {

class MemberScene : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<MemberScene>(); }
    void init() override;
    void open() override;
    void close() override {}
    void update();
    void showNewsTip(const std::string& key);
    void hideNewsTip(const std::string& key);

    [[nodiscard]] framework::AdaptScrollView& memberList() const { return *_members; }
    [[nodiscard]] engine::ui::Button* buttonOf(const std::string& key) const;

private:
    void onMembers();
    void showPermission();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Widget> panel_lock;
    std::shared_ptr<engine::ui::Label> lab_name, lab_organizid, lab_member, lab_desc, lab_contribute;
    std::shared_ptr<engine::ui::Widget> _descScroll;
    std::shared_ptr<engine::ui::Button> btn_permission;
    std::shared_ptr<framework::AdaptScrollView> _members;
    std::shared_ptr<widgets::GuildIcon> _logo;
    std::map<std::string, std::shared_ptr<engine::ui::Button>, std::less<>> _tipButtons;
};

class GuildInfoPanel : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GuildInfoPanel>(); }
    void init() override;
    void open() override;

private:
    std::shared_ptr<engine::ui::Widget> _layout;
};

// The guild's log: a list of entries, each a title over its text. No control opens it and nothing writes to it, so
// it shows that the log is empty.
class GuildLogPanel : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GuildLogPanel>(); }
    void init() override;
    void open() override;

private:
    std::shared_ptr<engine::ui::Widget> _layout;
};

class GuildShowGuildScene : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GuildShowGuildScene>(); }
    void init() override;
    void open() override;
    void dispose() override;

private:
    void onGuilds();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<framework::AdaptScrollView> _list;
    float _lastOffset = -1;
};

}  // namespace screens
