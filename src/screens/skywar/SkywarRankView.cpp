/*
 * Shows one of two rank lists in a single list view, with a tab button for each. Opening the
 * window or choosing a tab without data sends a request; the answer arrives through the notifier,
 * is copied into that tab's own store, and the visible list is rebuilt. Row widgets are recycled
 * through a pool between rebuilds. The tab also decides the headings, the list's height and
 * whether the own-server box is offered.
 */
#include "screens/skywar/SkywarRankView.h"

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "engine/ui/ListView.h"
#include "framework/Notifier.h"
#include "model/role/CharacterManager.h"
#include "model/skywar/SkywarConstants.h"
#include "model/skywar/SkywarKeys.h"
#include "screens/skywar/SkywarParts.h"
#include "screens/skywar/SkywarTemplates.h"

namespace screens {

namespace {

namespace SWC = model::SkywarConstants;
constexpr char kSkywarRankLayout[] = "ui/skywar/skywar_rank/skywar_rank.ExportJson";
// Today's list is 55 taller than the cross list, taking the room that the own-server panel fills
// on the other tab.
constexpr float kTodayListHeight = 390;
constexpr float kCrossListHeight = 335;

}  // namespace

std::shared_ptr<SkywarRankItem> SkywarRankItem::create() {
    auto row = std::make_shared<SkywarRankItem>();
    // Each row works on its own clone, so filling its labels leaves the shared template as it was.
    row->_content = SkywarTemplates::getInstance().getWidgetRankItem()->clone();
    row->_content->setPosition(0, 0);
    row->setContentSize(row->_content->contentSize());
    row->addChildWidget(row->_content);
    return row;
}

// Writes all five labels each time, since a row from the pool still carries the texts of its
// former entry.
void SkywarRankItem::setData(const model::SkywarRankData& entry, int position) {
    _content->get<engine::ui::Label>("rank_label")->setText(std::to_string(position));
    _content->get<engine::ui::Label>("section_id_label")->setText(skywarparts::sectionName(entry.section));
    _content->get<engine::ui::Label>("name_label")->setText(entry.name);
    _content->get<engine::ui::Label>("team_lev_label")->setText(base::formatText("Lv.%d", entry.teamLevel));
    _content->get<engine::ui::Label>("mark_label")->setText(std::to_string(entry.score));
}

std::shared_ptr<framework::WindowBase> SkywarRankView::create() {
    return std::make_shared<SkywarRankView>();
}

void SkywarRankView::init() {
    _layout = engine::ui::loadLayout(kSkywarRankLayout);
    createUiLayer().addWidget(_layout);
    _list = _layout->get<engine::ui::ListView>("rank_listview");
    // Remembers the list's upper edge, taking the layout's position as the bottom of a list of the
    // cross height. With y at 100 the edge is 435.
    _listTop = _list->position().y + kCrossListHeight;
    // In the sky war's own words, as the rest of its windows.
    _emptyLine = widgets::EmptyListLine::over(*_list, "暂无排行");
    skywarparts::closeOn(*_layout, "close_btn", CmdName::Skywar_Rank_View);
    _layout->get<engine::ui::Button>("day_best_btn")->onTap({*this, "today", [this] { onTab(SWC::RANK_CURRENT); }});
    _layout->get<engine::ui::Button>("server_rank_btn")->onTap({*this, "cross", [this] { onTab(SWC::RANK_CROSS); }});
    _layout->get<engine::ui::CheckBox>("checkbox_current_server")
        ->addEventListener({*this, "server", [this](engine::ui::CheckBox&, bool) { showList(); }});
}

void SkywarRankView::open() {
    framework::Notifier::getInstance().regist(CmdName::Skywar_Rank_Update, {this, &SkywarRankView::onRank});
    // The tab outlives a closing, so this asks for the one last chosen, the cross list at first.
    model::SkywarManager::getInstance().sendRankInfoReq(_currentIndex);
    setTabLook();
}

void SkywarRankView::close() {
    // Dropping both copies makes a tab ask for its data again after the next opening instead of
    // showing old ranks.
    _currentDataList.reset();
    _crossDataList.reset();
}

// The manager holds one rank list for both kinds, so it is copied at once into the store of the
// kind announced. The redraw follows the current tab, which may differ from that kind if the
// player has switched meanwhile.
void SkywarRankView::onRank(const int& kind) {
    (kind == SWC::RANK_CURRENT ? _currentDataList : _crossDataList) = model::SkywarManager::getInstance().ranks;
    showList();
}

void SkywarRankView::onTab(int kind) {
    _currentIndex = kind;
    // An empty optional means not yet received, while a received list without entries counts as
    // present and is not requested again.
    const auto& copy = kind == SWC::RANK_CURRENT ? _currentDataList : _crossDataList;
    if (copy)
        showList();
    else
        model::SkywarManager::getInstance().sendRankInfoReq(kind);
    setTabLook();
}

void SkywarRankView::setTabLook() {
    const bool cross = _currentIndex == SWC::RANK_CROSS;
    _layout->get<engine::ui::Label>("label_section_rank")->setText(cross ? "段位排行" : "今日排行");
    _layout->get<engine::ui::Label>("label_section_score")->setText(cross ? "段位积分" : "今日积分提升");
    const float height = cross ? kCrossListHeight : kTodayListHeight;
    _list->setContentSize({_list->contentSize().width, height});
    // Keeps the upper edge fixed while the height changes: with the edge at 435, today's list sits
    // at 45 and the cross list at 100. The empty line is centred afterwards because it depends on
    // the new size.
    _list->setPositionY(_listTop - height);
    _emptyLine.centreOver(*_list);
    _layout->get<engine::ui::Widget>("panel_current_server")->setEnabled(cross);
    _layout->get<engine::ui::Widget>("panel_current_server")->setVisible(cross);
    _layout->get<engine::ui::Button>("server_rank_btn")->loadTextures(cross ? "btn_down_4.png" : "btn_up_4.png", "");
    _layout->get<engine::ui::Button>("day_best_btn")->loadTextures(cross ? "btn_up_4.png" : "btn_down_4.png", "");
}

void SkywarRankView::showList() {
    // The pool takes hold of the rows before the list lets go of them, which keeps them alive for
    // reuse.
    for (const auto& item : _list->items())
        if (auto row = std::dynamic_pointer_cast<SkywarRankItem>(item)) _itemList.push_back(row);
    _list->removeAllItems();
    const bool today = _currentIndex == SWC::RANK_CURRENT;
    const auto& copy = today ? _currentDataList : _crossDataList;
    // While no data has come the line stays hidden, so that waiting is not shown as an empty
    // ranking.
    _emptyLine.show(false);
    if (!copy) return;
    const bool sameServer = !today && _layout->get<engine::ui::CheckBox>("checkbox_current_server")->isSelected();
    int position = 0;
    for (const auto& entry : *copy) {
        // Skipped entries do not advance the position: if only the first and third entries are of
        // the player's server, they are numbered 1 and 2.
        if (sameServer && !model::CharacterManager::getInstance().isSameServer(entry.roleId)) continue;
        std::shared_ptr<SkywarRankItem> row;
        if (_itemList.empty()) {
            row = SkywarRankItem::create();
        } else {
            row = _itemList.back();
            _itemList.pop_back();
        }
        row->setData(entry, ++position);
        _list->pushBackItem(row);
    }
    // Also appears when the list has entries but the server filter has dropped them all.
    _emptyLine.show(position == 0);
}

std::size_t SkywarRankView::shownRows() const {
    return _list->items().size();
}

}  // namespace screens
