/*
 * Turns the blacklist kept by SysSettingMgr into rows on screen and sends taps on a row's button
 * back as removal requests. Opening registers refresh for the update event and then asks for the
 * list, so the rows appear when that event comes, not at once. A removal goes the same way: the
 * row stays until a later refresh. Rows move between _shown, those now in the list, and
 * list_item_arr, the spare ones.
 */
#include "screens/settings/ChatBlackListView.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "model/settings/SettingsKeys.h"

namespace screens {

namespace {

constexpr char kLayout[] = "ui/system/chat_black_list/chat_black_list.ExportJson";
constexpr char kRowLayout[] = "ui/system/black_list_one/black_list_one.ExportJson";
constexpr engine::Vec2 kCopyShift{-15, -5};
constexpr engine::Vec2 kHeadAt{55, 49};
constexpr float kHeadScale = 0.8F;

}  // namespace

std::shared_ptr<BlackListOne> BlackListOne::create(const engine::ui::Widget& rowTemplate) {
    auto row = std::make_shared<BlackListOne>();
    // The outer widget takes the template's size itself, because the visible copy is just a child
    // shifted by kCopyShift.
    row->setContentSize(rowTemplate.contentSize());
    row->_content = rowTemplate.clone();
    row->_content->setVisible(true);
    row->_content->setPosition(kCopyShift.x, kCopyShift.y);
    row->addChildWidget(row->_content);
    row->_head = widgets::HeadIcon::create();
    row->_head->setScale(kHeadScale);
    row->_head->setPosition(kHeadAt.x, kHeadAt.y);
    row->_head->setFaceId(widgets::HeadIcon::kAvatarFace);
    row->addChildWidget(row->_head);
    row->_content->get<engine::ui::Button>("rm_btn")->onTap(row.get(), &BlackListOne::onRemove);
    return row;
}

void BlackListOne::setData(const model::SysSettingMgr::BlackListEntry& record) {
    // The record is copied because onRemove needs its role_id at a later tap, when the manager's
    // list may have changed.
    _data = record;
    _head->setFaceId(record.face_id);
    _content->get<engine::ui::Label>("name_label")->setText(record.name);
    _content->get<engine::ui::Label>("lv_label")->setText(base::formatText("lv.%d", record.team_lev));
}

void BlackListOne::onRemove() {
    model::SysSettingMgr::getInstance().sendBlackListReq(model::SysSettingMgr::kRemoveBlackList, _data.role_id);
}

void ChatBlackListView::init() {
    _layout = engine::ui::loadLayout(kLayout);
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Button>("close_btn")->onTap(this, &ChatBlackListView::onClose);
    black_list = _layout->get<engine::ui::ListView>("black_list");
    _rowTemplate = engine::ui::loadLayout(kRowLayout);
}

void ChatBlackListView::open() {
    // Registering comes before the request, so the answer cannot arrive unheard. close removes the
    // same pair of object and method.
    framework::Notifier::getInstance().regist(CmdName::Update_Chat_Black_List, {this, &ChatBlackListView::refresh});
    model::SysSettingMgr::getInstance().sendBlackListReq(model::SysSettingMgr::kListBlackList);
    addOpenAnim();
}

void ChatBlackListView::close() {
    framework::Notifier::getInstance().remove(CmdName::Update_Chat_Black_List, {this, &ChatBlackListView::refresh});
}

void ChatBlackListView::refresh() {
    // The pool takes the rows before the list lets go of them, so their shared pointers keep them
    // alive. With three rows shown and two records left, two rows are filled again and one stays
    // spare; with four records, one new row is made.
    for (auto& row : _shown)
        list_item_arr.push_back(std::move(row));
    _shown.clear();
    black_list->removeAllItems();
    for (const auto& [key, record] : model::SysSettingMgr::getInstance().chatBlackList()) {
        std::shared_ptr<BlackListOne> row;
        if (!list_item_arr.empty()) {
            row = std::move(list_item_arr.back());
            list_item_arr.pop_back();
        } else {
            row = BlackListOne::create(*_rowTemplate);
        }
        // A pooled row still holds its former player, so it must be filled before it is shown.
        row->setData(record);
        black_list->pushBackItem(row);
        _shown.push_back(row);
    }
    _layout->get<engine::ui::Widget>("lab_empty")->setVisible(_shown.empty());
}

void ChatBlackListView::onClose() {
    framework::WindowCtrl::getInstance().close(name());
}

}  // namespace screens
