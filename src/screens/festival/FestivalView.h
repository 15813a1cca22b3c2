#pragma once
// The holiday window (FestivalView): one festival, with a menu of its entries that run, in menu order, each with
// its icon, title and red dot, and a panel that shows the picked entry's view under the entry's title. Only the
// progress reply opens it. Built once and kept: each opening rebuilds the menu and shows a view again; while open
// it rebuilds the menu after every claim.

#include <memory>

#include "engine/ui/Label.h"
#include "model/festival/FestivalVo.h"
#include "screens/common/MenuPanel.h"

namespace screens {

class FestivalView : public MenuPanelWindow {
public:
    static std::shared_ptr<framework::WindowBase> create();
    // The built window, or nothing before its first opening.
    static std::shared_ptr<FestivalView> getInstance();

    void init() override;
    void open() override;
    void close() override;

    // Rebuilds the menu and shows a view; with force the shown view is entered again.
    void update(bool force = false);
    void updateView(const model::FestivalMenuVo& entry);

    [[nodiscard]] int festivalId() const { return cur_festival_id; }
    [[nodiscard]] const std::shared_ptr<engine::ui::Label>& title() const { return _title; }

private:
    void onUpdateScene();

    int cur_festival_id = 0;
};

}  // namespace screens
