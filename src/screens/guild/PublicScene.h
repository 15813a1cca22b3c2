#pragma once
// The join window of a player without a guild (Guild_View_Public): the server's guilds with a button each to
// apply, join at once or cancel; founding a guild with its name and logo; finding a guild by name or id. Built on
// its first opening and kept for the run; each opening asks for a fresh list, each closing forgets the lists.

#include <memory>

#include "framework/WindowBase.h"

namespace engine::ui {
class Button;
class Label;
class ListView;
class TextField;
class Widget;
}  // namespace engine::ui
namespace framework {
class AdaptScrollView;
}
namespace widgets {
class GuildIcon;
}

namespace screens {

class PublicScene : public framework::WindowBase {
public:
    enum class Tab { Join, Create, Find };

    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<PublicScene>(); }
    void init() override;
    void open() override;
    void close() override;
    // The founding gate: the found button from team level 20, the price red below 100 diamonds.
    void update();

    [[nodiscard]] Tab tab() const { return _tab; }
    [[nodiscard]] int chosenLogo() const { return _logoId; }
    [[nodiscard]] framework::AdaptScrollView& joinList() const { return *_joinList; }

private:
    void selectTab(Tab tab);
    void onJoinList();
    void onFind();
    void onFound();
    void onLogo(const int& logoId);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> btn_join, btn_create, btn_find;
    std::shared_ptr<engine::ui::Widget> panel_join, panel_create, panel_find;
    std::shared_ptr<engine::ui::Label> lab_tips, lab_cost, lab_forbid;
    std::shared_ptr<engine::ui::Button> _foundButton;
    std::shared_ptr<engine::ui::TextField> _nameField, _findField;
    std::shared_ptr<engine::ui::ListView> list_item;
    std::shared_ptr<framework::AdaptScrollView> _joinList;
    std::shared_ptr<widgets::GuildIcon> _logo;
    Tab _tab = Tab::Join;
    int _logoId = 1;
    float _lastOffset = -1;
};

// The logo chooser: thirty logos, six to a row, one added every 0.1 s. Founding's chooser keeps its choice for
// the run and tells the join window at every touch; the settings' chooser starts from the guild's logo and hands
// the choice to its opener on OK.
class OrganizLogoPanel : public framework::WindowBase {
public:
    void init() override;
    void open() override;
    void close() override;

protected:
    virtual void onChoose(int logoId) = 0;
    virtual void onOk() = 0;
    // The marker beside a logo.
    void mark(int logoId);
    [[nodiscard]] static engine::Vec2 logoPosition(int logoId);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Widget> _scroll;
    std::shared_ptr<engine::ui::Widget> img_select;
    int _selection = 1;
    int _added = 0;
};

class OrganizLogoCreate : public OrganizLogoPanel {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<OrganizLogoCreate>(); }
    void open() override;

protected:
    void onChoose(int logoId) override;
    void onOk() override;
};

class OrganizLogoEdit : public OrganizLogoPanel {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<OrganizLogoEdit>(); }
    void open() override;

protected:
    void onChoose(int logoId) override;
    void onOk() override;
};

}  // namespace screens
