#pragma once
// The rows of the guild's lists, each drawing one record: a guild of the join list, a found guild, a guild of the
// all-guilds list, a member of the hall, an applicant and a member of the management window. Rows are clones of
// the store's row templates; pooled rows keep the store's own record and are re-bound as their list scrolls.

#include <memory>
#include <string>

#include "engine/ui/Widget.h"
#include "model/guild/GuildVo.h"
#include "model/settings/SettingsKeys.h"

namespace engine::ui {
class Button;
class ImageView;
class Label;
}  // namespace engine::ui
namespace widgets {
class GuildIcon;
class HeadIcon;
}  // namespace widgets

namespace screens {

// A row built from a template: the clone and its parts.
class GuildRowBase : public engine::ui::Widget {
protected:
    void build(const engine::ui::Widget& rowTemplate);
    std::shared_ptr<engine::ui::Widget> _content;
};

// A guild of the join list (pooled) or of a find result; its button applies, joins, cancels or shows "Full".
class OrganizItem : public GuildRowBase {
public:
    static std::shared_ptr<OrganizItem> create();
    void setData(const model::GuildVo& guild, int /*extra*/ = 0);
    void update();
    [[nodiscard]] int guildId() const { return _guildId; }
    [[nodiscard]] engine::ui::Button& button() const { return *btn_push; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& buttonPtr() const { return btn_push; }

protected:
    void init(bool wrapDesc);
    virtual model::GuildVo* lookUp(int id);
    void draw(const model::GuildVo& guild);
    void onPush();

    std::shared_ptr<widgets::GuildIcon> _icon;
    std::shared_ptr<engine::ui::Button> btn_push;
    std::shared_ptr<engine::ui::Label> lab_name, lab_desc, lab_tip, lab_population;
    const model::GuildVo* _record = nullptr;
    int _guildId = 0;
    bool _wrapDesc = true;
    int _descLine = 22;
    int _descLimit = 40;
};

class OrganizItemFind : public OrganizItem {
public:
    static std::shared_ptr<OrganizItemFind> create(const model::GuildVo& guild);
    void update(const model::GuildVo& guild);

protected:
    model::GuildVo* lookUp(int id) override;
};

// A guild of the all-guilds list seen from inside a guild: no button.
class GuildViewItem : public OrganizItem {
public:
    static std::shared_ptr<GuildViewItem> create();
};

// An empty row of the guild-war signup list, made from its template and bound to nothing; no list shows it.
class GuildSignupItem : public GuildRowBase {
public:
    static std::shared_ptr<GuildSignupItem> create();
};

// A member of the hall: face, name, level, post, contribution and the worship button.
class MemberItem : public GuildRowBase {
public:
    static std::shared_ptr<MemberItem> create();
    void setData(const model::GuildPlayerVo& member, int /*extra*/ = 0);
    void update();
    [[nodiscard]] const model::GuildPlayerVo* record() const { return _record; }
    // The member's head, whose tap shows his card.
    [[nodiscard]] const std::shared_ptr<widgets::HeadIcon>& head() const { return _head; }
    [[nodiscard]] engine::ui::Button& worshipButton() const { return *btn_worship; }

private:
    void onWorship();

    std::shared_ptr<widgets::HeadIcon> _head;
    std::shared_ptr<engine::ui::ImageView> img_bg;
    std::shared_ptr<engine::ui::Button> btn_worship;
    std::shared_ptr<engine::ui::Label> lab_name, lab_level, lab_clazz, lab_donate;
    const model::GuildPlayerVo* _record = nullptr;
};

// An applicant of the management window, with accept and ignore.
class ApplyItem : public GuildRowBase {
public:
    static std::shared_ptr<ApplyItem> create(const model::GuildApplyVo& applicant);
    void update(const model::GuildApplyVo& applicant);
    [[nodiscard]] const std::string& key() const { return _key; }

private:
    std::shared_ptr<widgets::HeadIcon> _head;
    std::shared_ptr<engine::ui::Label> lab_name, lab_level;
    std::string _key;
    model::PlayerVo _card;
};

// A member of the management window, whose button opens the member dialog.
class EditMemberItem : public GuildRowBase {
public:
    static std::shared_ptr<EditMemberItem> create();
    void setData(const model::GuildPlayerVo& member, int /*extra*/ = 0);
    void update();
    [[nodiscard]] const model::GuildPlayerVo* record() const { return _record; }

private:
    std::shared_ptr<widgets::HeadIcon> _head;
    std::shared_ptr<engine::ui::Label> lab_name, lab_level, lab_clazz, lab_donate, lab_time;
    const model::GuildPlayerVo* _record = nullptr;
};

// The player card of a member or applicant.
[[nodiscard]] model::PlayerVo guildPlayerCard(const model::GuildPlayerVo& member);

// The red dot of a guild window's button (the shared NewsTipPoint): added once under its tag, pulsing.
void showGuildTip(engine::Node& button, engine::Vec2 at);
void hideGuildTip(engine::Node& button);
[[nodiscard]] bool hasGuildTip(const engine::Node& button);

}  // namespace screens
