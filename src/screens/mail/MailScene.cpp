/*
 * Builds the mail list and shows the chosen mail beside it. Server data reaches the window through
 * notifier events: new mails become rows kept in the MailRenderMgr map and in the list view, and
 * both must lose a row together. Choosing a row, by touch or by code, goes through onRowTouched,
 * which draws the content, marks the mail as read and then refreshes the row. The content area is
 * reused for each mail, so sizes, label places and icons left by the previous one are reset before
 * the next is laid out.
 */
#include "screens/mail/MailScene.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "base/Format.h"
#include "engine/ui/LayoutCache.h"
#include "framework/ComResMgr.h"
#include "framework/HelperText.h"
#include "framework/MsgBoxParams.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/core/SdkHelper.h"
#include "model/login/SdkChannelMgr.h"
#include "model/mail/MailKeys.h"
#include "model/mail/MailNetTask.h"
#include "screens/mail/MailTemplates.h"
#include "widgets/ItemIcon.h"

namespace screens {

namespace {

using model::LettleType::HAS_READ;
using model::LettleType::HAS_REWARD_UN_GET;
using model::LettleType::UN_READ;

constexpr char kMailViewLayout[] = "ui/mail/MailView.ExportJson";
constexpr engine::Size kContentSize{500, 350};
// Attachment icons carry the tags 1000, 1001, 1002 and so on without a gap, because the loops that
// remove them stop at the first tag not found.
constexpr int kIconTag = 1000;
constexpr float kIconStep = 95;
constexpr float kIconScale = 0.8F;
constexpr int kIconZ = 5;
// Four hours in seconds, taken off the mail's time before it is split as UTC.
constexpr std::int64_t kChannelClockShift = 14400;
constexpr float kTimeRoom = 70;
constexpr float kTallestBody = 4000;
constexpr engine::Color3 kFromPlain{255, 225, 207};
constexpr engine::Color3 kTitlePlain{238, 98, 30};
constexpr engine::Color3 kFromChosen{210, 253, 238};
constexpr engine::Color3 kTitleChosen{49, 226, 174};
// The width of the post at each end of a row's picture; the row's texts end before the right one.
constexpr float kRowEndPost = 30;
// Two ideographic spaces open the body.
constexpr char kIndent[] = "\xE3\x80\x80\xE3\x80\x80";

struct Place {
    const char* name;
    engine::Vec2 at;
};
// Starting places of the content labels, put back for each mail because a long body moves them up.
// The time label is not listed: its height is worked out from the body.
constexpr Place kPlaces[] = {{"lab_fixfrom", {4, 326}}, {"lab_from", {115, 325}},     {"lab_fixtitle", {4, 281}},
                             {"lab_title", {115, 280}}, {"lab_fixcontent", {3, 236}}, {"lab_content", {5, 205}}};

// Both formats used here give at most 16 characters for a four-digit year, well within the 48
// bytes.
std::string localDate(std::int64_t time, const char* format) {
    std::tm tm{};
    const auto at = static_cast<std::time_t>(time);
    localtime_r(&at, &tm);
    char text[48] = {};
    std::strftime(text, sizeof(text), format, &tm);
    return text;
}

std::string keyOf(int id) {
    return base::formatText("lettle_%d", id);
}

}  // namespace

std::string mailSendTime(std::int64_t time) {
    if (model::SdkChannelMgr::getInstance().getSdkPlatform() != model::SdkHelper::channel::quindle)
        return localDate(time, "%Y.%m.%d %H:%M");
    std::tm tm{};
    const auto at = static_cast<std::time_t>(time - kChannelClockShift);
    gmtime_r(&at, &tm);
    return base::formatText("%s.%s.%s %s:%s", std::to_string(tm.tm_year + 1900),
                            base::formatText("%02d", tm.tm_mon + 1), base::formatText("%02d", tm.tm_mday),
                            base::formatText("%02d", tm.tm_hour), base::formatText("%02d", tm.tm_min));
}

// --- row ----------------------------------------------------------------------------------------------------

std::shared_ptr<MailLettleGrid> MailLettleGrid::create(const model::LettleItemVo& vo) {
    auto row = std::make_shared<MailLettleGrid>();
    auto model = MailTemplates::getInstance().getWidgetLettleItem();
    // Each row gets its own clone, since the template is shared by all rows and a widget's texts
    // and colours are set per mail.
    row->_content = model->clone();
    row->_content->setVisible(true);
    row->setContentSize(row->_content->contentSize());
    row->addChildWidget(row->_content);
    row->_ckb = row->_content->get<engine::ui::ImageView>("ckb_item");
    row->_ckb->setTouchEnabled(true);
    row->_id = vo.id;
    row->setTag(vo.id);
    row->update(vo);
    row->colorChange(false);
    return row;
}

void MailLettleGrid::update(const model::LettleItemVo& vo) {
    // A long sender or title keeps its size of type and is drawn narrower, short of the row's end post.
    const float end = _ckb->contentSize().width - kRowEndPost;
    for (const auto& [name, text] : {std::pair{"lab_from", &vo.from}, std::pair{"lab_title", &vo.title}}) {
        auto label = _content->get<engine::ui::Label>(name);
        label->setText(*text);
        const float room = end - label->position().x;
        const float width = label->measuredSize().width;
        // With 240 of room, a text 300 wide is scaled to 0.8. The scale is set back to 1 for a
        // text that fits, as update runs again on the same row.
        label->setScaleX(width > room ? room / width : 1.0F);
    }
    _content->get<engine::ui::Label>("lab_time")->setText(localDate(vo.time, "%Y.%m.%d"));
    // Any status other than UN_READ takes the read picture, so a mail opened with its attachments
    // still unclaimed counts as read here.
    _content->get<engine::ui::ImageView>("img_status")
        ->loadTexture(vo.status == UN_READ ? "mail_unread.png" : "mail_read.png");
    _content->get<engine::ui::Widget>("img_reward")->setVisible(!vo.reward.empty());
}

void MailLettleGrid::colorChange(bool selected) {
    _ckb->loadTexture(selected ? "bg_10.png" : "btn_up_7.png");
    _content->get<engine::ui::Label>("lab_from")->setTextColor(selected ? kFromChosen : kFromPlain);
    _content->get<engine::ui::Label>("lab_title")->setTextColor(selected ? kTitleChosen : kTitlePlain);
    _content->get<engine::ui::Label>("lab_time")->setTextColor(selected ? kTitleChosen : kTitlePlain);
}

std::shared_ptr<MailLettleGrid> MailRenderMgr::rowOf(int id) const {
    const auto found = dic.find(keyOf(id));
    return found == dic.end() ? nullptr : found->second;
}

// Meant for use after a removal: the row that followed has moved up to the same index. If the last
// of three rows (index 2) went, nothing is there and the row at index 1 is taken.
std::shared_ptr<MailLettleGrid> MailHelper::getNextLettleItem(int index, const engine::ui::ListView& list) {
    if (auto row = std::dynamic_pointer_cast<MailLettleGrid>(list.item(index))) return row;
    return std::dynamic_pointer_cast<MailLettleGrid>(list.item(index - 1));
}

// --- window -------------------------------------------------------------------------------------------------

void MailScene::init() {
    framework::ComResMgr::getInstance().loadOtherRes();
    _layout = engine::ui::loadLayout(kMailViewLayout);
    createUiLayer().addWidget(_layout);
    _list = _layout->get<engine::ui::ListView>("list_lettle");
    _content = _layout->get<engine::ui::ScrollView>("scrol_content");
    _reward = _layout->get<engine::ui::Widget>("p_reward");
    _nothing = _layout->get<engine::ui::Widget>("img_nothingtips");
    _btnGet = _layout->get<engine::ui::Button>("btn_get");
    _btnGet->onTap(this, &MailScene::onAction);
    _attachCaption = _layout->get<engine::ui::Widget>("lab_attach");
    _noMail = widgets::EmptyListLine::over(*_list, "Your mailbox is empty");
    _layout->get<engine::ui::Button>("btn_clear")->onTap(this, &MailScene::onClear);
    (void)MailRenderMgr::getInstance();
    auto& bus = framework::Notifier::getInstance();
    // These handlers also run while the window is closed, so each checks isShown() before it
    // touches the selection or the content.
    bus.regist(MailEvent::GETITEM_SUCCESS, {this, &MailScene::renderListLettle});
    bus.regist(MailEvent::MSG_UPDATE_LIST, {this, &MailScene::onUpdateList});
    bus.regist(MailEvent::MSG_CLEAR_ITEM, {*this, "clearItem", [this](const int& id) { clearListLettle(id); }});
}

void MailScene::open() {
    // Only sends the request; the rows are added by renderListLettle when GETITEM_SUCCESS arrives.
    model::MailNetTask::getInstance().requestLettleData();
}

void MailScene::close() {
    // The selection must be dropped here: onRowTouched ignores a row that is already selected, so
    // a kept one would not be shown and marked again at the next opening.
    if (_selected) _selected->colorChange(false);
    _selected.reset();
    _selectedId = 0;
}

void MailScene::renderListLettle() {
    auto& render = MailRenderMgr::getInstance();
    std::vector<std::shared_ptr<model::LettleItemVo>> fresh;
    // Only mails without a row are collected. Existing rows are neither rebuilt nor refreshed
    // here.
    for (const auto& [id, vo] : model::MailDataProxy::getInstance().getLettleItemVos())
        if (!render.dic.contains(keyOf(id))) fresh.push_back(vo);
    // Oldest first, because each row is then inserted at index 0: times 10, 30, 20 are inserted as
    // 10, 20, 30 and read 30, 20, 10 from the top. New rows land above the existing ones whatever
    // their time.
    std::stable_sort(fresh.begin(), fresh.end(), [](const auto& a, const auto& b) { return a->time < b->time; });
    for (const auto& vo : fresh) {
        auto row = MailLettleGrid::create(*vo);
        // The row owns the background that holds this handler, so capturing the row by shared
        // pointer would make a cycle and keep it alive after its removal.
        row->background()->onTap({*this, "row", [this, weak = std::weak_ptr<MailLettleGrid>(row)] {
                                      if (auto touched = weak.lock()) onRowTouched(touched);
                                  }});
        render.dic[keyOf(vo->id)] = row;
        _list->insertItem(row, 0);
    }
    _list->refreshView();
    _noMail.show(_list->items().empty());
    // Only an open mailbox selects and shows the top mail; an empty one shows its tip.
    if (!isShown()) return;
    if (!_list->items().empty())
        onRowTouched(std::dynamic_pointer_cast<MailLettleGrid>(_list->item(0)));
    else if (!_selected)
        showNothing(true);
}

void MailScene::showNothing(bool nothing) {
    // Passing false makes every child visible again, and the attachment caption too, so
    // showLettleContent hides the caption afterwards for a mail without attachments.
    for (const auto& child : _content->innerContainer()->widgets())
        child->setVisible(!nothing);
    _nothing->setVisible(nothing);
    _btnGet->setVisible(!nothing);
    _attachCaption->setVisible(!nothing);
}

void MailScene::onRowTouched(const std::shared_ptr<MailLettleGrid>& row) {
    if (!row || row == _selected) return;
    if (_selected) _selected->colorChange(false);
    _selected = row;
    _selectedId = row->mailId();
    // Remembered so that clearListLettle can find a neighbour once this row has left the list.
    _selectedIdx = _list->index(*row);
    // The content comes first because it changes the mail's status, which updateListLettle then
    // draws as the row's read mark.
    showLettleContent(_selectedId);
    updateListLettle(_selectedId);
    updateLettleView(_selectedId, true);
}

void MailScene::updateListLettle(int id) {
    const auto vo = model::MailDataProxy::getInstance().getLettleItemVoById(id);
    const auto row = MailRenderMgr::getInstance().rowOf(id);
    if (vo && row) row->update(*vo);
}

void MailScene::updateLettleView(int id, bool selected) {
    if (!model::MailDataProxy::getInstance().getLettleItemVoById(id)) return;
    if (const auto row = MailRenderMgr::getInstance().rowOf(id)) row->colorChange(selected);
}

void MailScene::showLettleContent(int id) {
    using engine::ui::Label;
    // A long mail enlarges the scroll area, so it returns to its base size before the next one is
    // measured.
    _content->setInnerContainerSize(kContentSize);
    auto* holder = _reward->parent();
    for (int k = 0;; ++k) {
        auto icon = holder ? holder->childByTag(kIconTag + k) : nullptr;
        if (!icon) break;
        icon->removeFromParent();
    }
    showNothing(false);
    auto& mails = model::MailDataProxy::getInstance();
    const auto vo = mails.getLettleItemVoById(id);
    if (!vo) return;
    _attachCaption->setVisible(!vo->reward.empty());
    // Showing a mail marks it, but one with attachments gets a status of its own that keeps them
    // known as unclaimed.
    vo->status = vo->reward.empty() ? HAS_READ : HAS_REWARD_UN_GET;
    model::MailDataProxy::storeStatus(vo->id, vo->status);
    for (const auto& place : kPlaces)
        _content->get<engine::ui::Widget>(place.name)->setPosition(place.at.x, place.at.y);
    _content->get<Label>("lab_from")->setText(vo->from);
    _content->get<Label>("lab_title")->setText(vo->title);
    auto body = _content->get<Label>("lab_content");
    // The body grows downwards with its text, by its length and its lines, and never less than the text takes
    // in this font; past the bottom, the area scrolls and keeps the time 70 above its end.
    const float width = body->contentSize().width;
    // The body gets ample height before it is measured, so that the area left by the previous mail
    // does not limit it.
    body->setTextAreaSize({width, kTallestBody});
    body->setText(kIndent + vo->content);
    // The estimate counts bytes, not characters: 92 bytes and a line count of 1 give 50 + 25 + 25
    // = 100. If the text measures 130, h is 130.
    const float h = std::max(static_cast<float>(vo->content.size() + 8) / 2 + 25 +
                                 25 * static_cast<float>(framework::Helper::nlCount(vo->content)),
                             body->measuredSize().height);
    body->setTextAreaSize({width, h});
    auto time = _content->get<Label>("lab_time");
    time->setText(mailSendTime(vo->time));

    // The attachments, each 95 to the left of the one before.
    if (!vo->reward.empty() && holder) {
        int k = 0;
        std::string_view rest = vo->reward;
        // "12x3,7x1" gives item 12 with count 3 at the first place and item 7 with count 1 one
        // step to its left.
        while (!rest.empty()) {
            const auto comma = rest.find(',');
            const std::string_view pair = rest.substr(0, comma);
            // Without the check for a missing comma, npos + 1 would wrap to 0 and the last pair
            // would be read again forever.
            rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
            const auto x = pair.find('x');
            // A piece without an "x" is skipped before k advances, so it leaves no gap in the
            // icons or their tags.
            if (x == std::string_view::npos) continue;
            // atoi needs a terminated string, which a view into the middle of the list is not,
            // hence the copy.
            const int baseId = std::atoi(std::string(pair.substr(0, x)).c_str());
            const int count = std::atoi(std::string(pair.substr(x + 1)).c_str());
            auto icon = widgets::ItemIcon::create();
            icon->setBaseId(baseId);
            icon->isShowNumLabel(true);
            icon->setItemNum(count);
            icon->setScale(kIconScale);
            icon->setClickEnable(false);
            icon->setPosition(_reward->position().x - kIconStep * static_cast<float>(k), _reward->position().y);
            icon->setTag(kIconTag + k);
            holder->addChild(icon, kIconZ);
            ++k;
        }
    }

    const float timeY = body->position().y - h;
    time->setPosition(time->position().x, timeY);
    // With the body at 205 and h 305, timeY is -100 and e is 170: the area grows by 170 and
    // everything moves up by as much, which leaves the time at 70. The time must be placed before
    // this shift to move along with the rest.
    if (timeY < 0) {
        const float e = kTimeRoom - timeY;
        _content->setInnerContainerSize({_content->contentSize().width, _content->contentSize().height + e});
        for (const auto& child : _content->innerContainer()->widgets())
            child->setPosition(child->position().x, child->position().y + e);
    }

    // Undoes the disabled look that a mail already sent back leaves on the shared button.
    _btnGet->setBright(true);
    _btnGet->setTouchEnabled(true);
    if (!vo->reward.empty()) {
        _btnGet->setTitleText("Claim");
    } else if (vo->mailType == model::MailType::Organiz && vo->hasFeedback == 0) {
        _btnGet->setTitleText("Send back");
    } else if (vo->mailType == model::MailType::Organiz) {
        _btnGet->setTitleText("Sent back");
        _btnGet->setBright(false);
        _btnGet->setTouchEnabled(false);
    } else {
        _btnGet->setTitleText("Claim");
    }
    // Comes after the new status is set and stored, so the unread check does not run on the old
    // one.
    mails.checkHasUnreadLettle();
}

void MailScene::onAction() {
    if (!_selected) return;
    const auto vo = model::MailDataProxy::getInstance().getLettleItemVoById(_selectedId);
    if (!vo) return;
    auto& task = model::MailNetTask::getInstance();
    // Attachments take precedence, in step with the button's title: a guild mail that carries a
    // reward is claimed, and only one without is sent back.
    if (vo->reward.empty() && vo->mailType == model::MailType::Organiz)
        task.requestOrganizFeedBack(vo->id);
    else
        task.requestReward(vo->id);
}

void MailScene::onClear() {
    if (!_selected) return;
    framework::MsgBoxParams box;
    box.txt = "Delete all read mails without attachments, confirm?";
    box.okFunc = {*this, "clear", [] {
                      // The ids are gathered on confirmation, not when the box opens, so the list
                      // reflects the mails as they stand then. With none to delete, no request is
                      // sent.
                      const auto ids = model::MailDataProxy::getInstance().getCanCleanItemList();
                      if (!ids.empty()) model::MailNetTask::getInstance().requestDeleteLettle(ids);
                  }};
    framework::WindowCtrl::getInstance().open(CmdName::Comm_MsgBox, box);
}

void MailScene::onUpdateList() {
    if (!isShown() || !_selected) return;
    // Redraws just the selected mail and its row, directly rather than through onRowTouched, which
    // would return early for the row already selected.
    showLettleContent(_selectedId);
    updateListLettle(_selectedId);
}

void MailScene::clearListLettle(int id) {
    auto& render = MailRenderMgr::getInstance();
    // Every mail that leaves the mailbox leaves the list, whatever its state.
    bool removed = false;
    // The local pointer keeps the row alive while the list and the map let go of it. The index is
    // looked up before removal, and the map entry goes too, or renderListLettle would take the
    // mail as already listed.
    if (const auto row = render.rowOf(id)) {
        model::MailDataProxy::getInstance().removeLettleItemVo(id);
        const int at = _list->index(*row);
        if (at >= 0) _list->removeItem(at);
        render.dic.erase(keyOf(id));
        removed = true;
    } else {
        model::MailDataProxy::getInstance().removeLettleItemVo(id);
    }
    _list->refreshView();
    _noMail.show(_list->items().empty());
    // A closed window has no selection to move, so only the data, the rows and the empty line are
    // updated.
    if (!isShown()) return;
    if (auto* holder = _reward->parent()) {
        for (int k = 0;; ++k) {
            auto icon = holder->childByTag(kIconTag + k);
            if (!icon) break;
            icon->removeFromParent();
        }
    }
    if (removed) showNothing(true);
    // A row that has just left the list needs no recolouring; one still listed, when another mail
    // was cleared, goes back to plain.
    if (_selected && _list->index(*_selected) >= 0) _selected->colorChange(false);
    // Cleared before the next row is touched, since onRowTouched would otherwise skip a neighbour
    // that is the row selected so far.
    _selected.reset();
    _selectedId = 0;
    // Showing the neighbour brings back the content hidden above. If no row is left, the empty tip
    // stays.
    if (auto next = MailHelper::getNextLettleItem(_selectedIdx, *_list)) onRowTouched(next);
}

}  // namespace screens
