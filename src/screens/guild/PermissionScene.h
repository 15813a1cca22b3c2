#pragma once
// The management window of the guild's officers (Guild_View_Permission): the guild's board, logo and free-join
// level and its level-up; the applicants with accept and ignore; the other members, each opening the member
// dialog (Guild_View_EditMember) that appoints, discharges, kicks or hands over the post; and, for the
// president, a mail to every member. Both windows are built once and kept; closing the management window takes
// the player back to the hall, except when every guild window closes because the player left the guild.

#include <memory>
#include <optional>
#include <string>

#include "framework/WindowBase.h"
#include "widgets/list/EmptyListLine.h"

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
class HeadIcon;
}  // namespace widgets

namespace screens {

class PermissionScene : public framework::WindowBase {
public:
    enum class Tab { Settings, Applicants, Members, Mail };

    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<PermissionScene>(); }
    void init() override;
    void open() override;
    void close() override;
    void update();
    void updateGuildType();
    void showNewsTip(const std::string& key);
    void hideNewsTip(const std::string& key);

    [[nodiscard]] Tab tab() const { return _tab; }
    [[nodiscard]] int settingIdx() const { return _settingIdx; }
    [[nodiscard]] framework::AdaptScrollView& memberList() const { return *_members; }
    [[nodiscard]] engine::ui::ListView& applyList() const { return *list_apply; }

private:
    void selectTab(Tab tab);
    void onMembers();
    void onApplicants();
    // Fills the applicants' list from the store, or says that nobody asked.
    void renderApplicants();
    void stepQuickJoin(int by);
    void onSave();
    void onLevelUp();
    void onMail();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Button> btn_organiz, btn_apply, btn_member, btn_mail, btn_levup;
    std::shared_ptr<engine::ui::Widget> panel_organiz, panel_apply, panel_member, panel_mail;
    std::shared_ptr<engine::ui::Widget> panel_total, panel_cost, panel_view;
    std::shared_ptr<engine::ui::TextField> input_desc, input_mail;
    std::shared_ptr<engine::ui::Label> lab_freelevel, lab_lev, lab_contributeTotal, lab_contributeCost, lab_cost,
        lab_tipmail;
    std::shared_ptr<engine::ui::ListView> list_apply;
    std::shared_ptr<framework::AdaptScrollView> _members;
    widgets::EmptyListLine _noMembers, _noApplicants;
    std::shared_ptr<widgets::GuildIcon> _logo;
    Tab _tab = Tab::Settings;
    int _settingIdx = 1;
    int _quickJoinLev = 0;
    int _logoId = 1;
    int levupCost = 0;
    std::optional<int> costMail;
    float _totalY = 0;
};

class EditMember : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<EditMember>(); }
    void init() override;
    void open() override;
    void close() override;

private:
    void onAppoint();
    void onKick();
    void onHandOver();
    void confirm(std::string_view text, void (EditMember::*request)());
    void sendAppoint();
    void sendKick();
    void sendHandOver();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<widgets::HeadIcon> _head;
    std::shared_ptr<engine::ui::Button> btn_appoint, btn_out, btn_left;
    std::string _key;
    int _post = 0;
};

}  // namespace screens
