#pragma once
// The hall's small windows for what members give one another and the guild: the worship choice
// (Guild_View_ChoiceWorship), the player's worship summary with its gold to claim (Guild_View_DescWorship), the
// EP gifts to the other members (Guild_View_GivePhysical) and the donations of gold or diamonds
// (Guild_View_DonatePanel). Each is built at its opening and destroyed when it closes.

#include <memory>
#include <optional>
#include <string>

#include "engine/ui/Widget.h"
#include "framework/WindowBase.h"
#include "model/guild/GuildVo.h"
#include "screens/guild/GuildRows.h"

namespace engine::ui {
class Button;
class Label;
class ListView;
}  // namespace engine::ui
namespace widgets {
class HeadIcon;
}

namespace screens {

class ChoiceWorship : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<ChoiceWorship>(); }
    void init() override;
    void open() override;
    void close() override {}
    void dispose() override;

    [[nodiscard]] int selected() const { return _type; }

private:
    void choose(int type);
    void onOk();
    void closeOnReply();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Widget> _panels[3];
    std::shared_ptr<engine::ui::Widget> _marks[3];
    std::string _key;
    int _type = 0;
    int _cost = 0;
};

class DescWorship : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<DescWorship>(); }
    void init() override;
    void open() override;
    void update();
    void close() override {}
    void dispose() override;

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Label> lab_left, lab_cout, lab_rewardnum;
};

// A member of the EP gift list, with its send button.
class GiveItem : public GuildRowBase {
public:
    static std::shared_ptr<GiveItem> create(const model::GuildPlayerVo& member);
    void update(const model::GuildPlayerVo& member);
    [[nodiscard]] engine::ui::Button& button() const { return *btn_physical; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& buttonPtr() const { return btn_physical; }

private:
    std::shared_ptr<widgets::HeadIcon> _head;
    std::shared_ptr<engine::ui::Button> btn_physical;
    std::shared_ptr<engine::ui::Label> lab_name, lab_level, lab_clazz;
    std::string _key;
};

class GivePhysical : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GivePhysical>(); }
    void init() override;
    void open() override;
    void update();
    void close() override;
    void dispose() override;

    [[nodiscard]] engine::ui::ListView& list() const { return *list_member; }

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ListView> list_member;
};

class GuildDonatePanel : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<GuildDonatePanel>(); }
    void init() override;
    void open() override;
    void update();
    void update2();
    void close() override;
    void dispose() override;

    [[nodiscard]] int steps() const { return coin_cout; }
    [[nodiscard]] int amount() const;
    [[nodiscard]] int allowanceLeft() const;

private:
    void choose(int type);
    void onMax();
    void onOk();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> panel_coin, panel_diamon, btn_ok;
    std::shared_ptr<engine::ui::Widget> panel_view, panel_view2;
    std::shared_ptr<engine::ui::Label> lab_diamon;
    int coin_cout = 0;
    int _type = 0;
    bool _short = false;
    int _diamondCost = 99999;
};

}  // namespace screens
