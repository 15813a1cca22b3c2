#pragma once
// The mailbox (Mail_View): the player's mails newest on top, and the selected mail's sender, title, body, send
// time and attachments, with one action button (claim, or send a guild mail back) and one that deletes every
// read mail without attachments. Showing a mail stores its read state on the device. Built at the first opening
// and kept for the run; it follows the mail events even while closed, but only an open mailbox selects, shows
// or marks a mail.

#include <map>
#include <memory>
#include <string>

#include "base/Run.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "framework/WindowBase.h"
#include "model/mail/MailDataProxy.h"
#include "widgets/list/EmptyListLine.h"

namespace screens {

// One mail on the list: sender, title, date, read mark and attachment mark, on a background that takes touches.
class MailLettleGrid : public engine::ui::Widget {
public:
    static std::shared_ptr<MailLettleGrid> create(const model::LettleItemVo& vo);
    void update(const model::LettleItemVo& vo);
    void colorChange(bool selected);
    [[nodiscard]] int mailId() const { return _id; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Widget>& copy() const { return _content; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& background() const { return _ckb; }

private:
    std::shared_ptr<engine::ui::Widget> _content;
    std::shared_ptr<engine::ui::ImageView> _ckb;
    int _id = 0;
};

// The rows of the mailbox by "lettle_<id>"; a mail has at most one row, never rebuilt.
class MailRenderMgr : public base::Singleton<MailRenderMgr> {
public:
    std::map<std::string, std::shared_ptr<MailLettleGrid>> dic;
    [[nodiscard]] std::shared_ptr<MailLettleGrid> rowOf(int id) const;

private:
    friend base::Singleton<MailRenderMgr>;
    MailRenderMgr() = default;
};

namespace MailHelper {
// The list's row at the index, or else the one before it, or nothing.
[[nodiscard]] std::shared_ptr<MailLettleGrid> getNextLettleItem(int index, const engine::ui::ListView& list);
}  // namespace MailHelper

// The date and time of a mail in the content area: on the UTC-4 clock for the channel that asks for it, else on
// the device's clock.
[[nodiscard]] std::string mailSendTime(std::int64_t time);

class MailScene : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<MailScene>(); }

    void init() override;
    void open() override;
    void close() override;

    void renderListLettle();
    void showLettleContent(int id);
    void updateListLettle(int id);
    void updateLettleView(int id, bool selected);
    void clearListLettle(int id);

    [[nodiscard]] int selectedId() const { return _selectedId; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ListView>& list() const { return _list; }

private:
    void onRowTouched(const std::shared_ptr<MailLettleGrid>& row);
    void onAction();
    void onClear();
    void onUpdateList();
    [[nodiscard]] bool isShown() const { return parent() != nullptr; }
    // With no mail shown, the content area gives way to the empty tip, and the action button and the
    // attachments' caption go with the mail; an empty list says so too.
    void showNothing(bool nothing);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ListView> _list;
    std::shared_ptr<engine::ui::ScrollView> _content;
    std::shared_ptr<engine::ui::Widget> _reward;
    std::shared_ptr<engine::ui::Widget> _nothing;
    std::shared_ptr<engine::ui::Button> _btnGet;
    std::shared_ptr<engine::ui::Widget> _attachCaption;
    widgets::EmptyListLine _noMail;
    std::shared_ptr<MailLettleGrid> _selected;
    int _selectedId = 0;
    int _selectedIdx = 0;
};

}  // namespace screens
