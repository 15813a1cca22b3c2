#pragma once
// The battles fought over one resource dungeon (RES_CONTEND_RECORD_VIEW): for each, the side and result, the
// resource won or lost, the opponent's face, name and level, how long ago, and a replay. Rows are made once per
// list position and reused, one added a frame.

#include <memory>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "framework/AbstView.h"
#include "model/rescontend/ResContendManager.h"

namespace widgets {
class HeadIcon;
}

namespace screens {

class RecordItem : public engine::ui::Widget {
public:
    RecordItem();
    static std::shared_ptr<RecordItem> create();
    void setData(const model::ResRecordData& record);
    [[nodiscard]] const model::ResRecordData& data() const { return _data; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& amountLabel() const { return _amount; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& timeLabel() const { return _time; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& resultImage() const { return _result; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ImageView>& assetImage() const { return _asset; }
    [[nodiscard]] const std::shared_ptr<widgets::HeadIcon>& face() const { return _face; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Button>& replayButton() const { return _replay; }

private:
    model::ResRecordData _data;
    std::shared_ptr<engine::ui::ImageView> _result, _asset;
    std::shared_ptr<engine::ui::Label> _amount, _name, _level, _time;
    std::shared_ptr<widgets::HeadIcon> _face;
    std::shared_ptr<engine::ui::Button> _replay;
};

class ResContendRecordView : public framework::AbstView {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void close() override;
    [[nodiscard]] const std::vector<std::shared_ptr<RecordItem>>& rows() const { return _itemList; }
    [[nodiscard]] const std::shared_ptr<engine::ui::ListView>& list() const { return _list; }

private:
    void _updateRecord();
    void _onFill();

    std::shared_ptr<engine::ui::ListView> _list;
    std::shared_ptr<engine::ui::Label> _empty;
    std::vector<std::shared_ptr<RecordItem>> _itemList;
    std::size_t _fillIndex = 0;
    model::ResContendManager& _rm = model::ResContendManager::getInstance();
};

}  // namespace screens
