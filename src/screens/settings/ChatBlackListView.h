#pragma once
// The chat blacklist window (ChatBlackListView): one row a blacklisted player, with a button that takes the
// player off the list. Each opening asks the server for the list; every successful blacklist reply rebuilds the
// rows while the window is open. Rows are kept in a pool and reused, never freed while the window lives.

#include <memory>
#include <vector>

#include "engine/ui/ListView.h"
#include "framework/WindowBase.h"
#include "model/settings/SysSettingMgr.h"
#include "widgets/HeadIcon.h"

namespace screens {

// One blacklisted player: the face, the name, the level and the remove button.
class BlackListOne : public engine::ui::Widget {
public:
    static std::shared_ptr<BlackListOne> create(const engine::ui::Widget& rowTemplate);
    void setData(const model::SysSettingMgr::BlackListEntry& record);
    [[nodiscard]] const model::SysSettingMgr::BlackListEntry& data() const { return _data; }

private:
    void onRemove();

    model::SysSettingMgr::BlackListEntry _data;
    std::shared_ptr<engine::ui::Widget> _content;
    std::shared_ptr<widgets::HeadIcon> _head;
};

class ChatBlackListView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create() { return std::make_shared<ChatBlackListView>(); }

    void init() override;
    void open() override;
    void close() override;
    // Puts every row in the pool and fills the list again from the blacklist.
    void refresh();
    [[nodiscard]] std::size_t poolSize() const { return list_item_arr.size(); }

private:
    void onClose();

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::Widget> _rowTemplate;
    std::shared_ptr<engine::ui::ListView> black_list;
    std::vector<std::shared_ptr<BlackListOne>> list_item_arr;
    std::vector<std::shared_ptr<BlackListOne>> _shown;
};

}  // namespace screens
