#pragma once
// The forge's Appraise tab (EqmIdentifyView): the appraisal lines of a worn piece of purple quality or better, how
// many of its five appraisals are done, the price of the next one, its luck and the least star count that the luck
// grants. A piece appraised at least once can have its appraisals restored with gear shards (the reset window).

#include <array>
#include <memory>

#include "screens/forge/ForgeSuccessAnim.h"
#include "screens/forge/ForgeTabPanel.h"
#include "widgets/guide/GuideHooks.h"

namespace engine::ui {
class Button;
class DigitLabel;
class Label;
}  // namespace engine::ui

namespace screens {

class EqmIdentifyView : public ForgeTabPanel {
public:
    static constexpr const char* kLayout = "ui/equip/eqm_identify/eqm_identify.ExportJson";
    static constexpr const char* kSuccessFile = "ui/effects_ui/jianding/jianding.ExportJson";
    static constexpr const char* kDigits = "ui/digit/guild_fight_atk_num.png";
    static constexpr int kMaxTimes = 5;

    EqmIdentifyView();
    static std::shared_ptr<ForgeTabPanel> create();

    void setData(std::shared_ptr<const model::Item> item, int location) override;
    void open() override;
    void close() override;
    void changeExtInfo();

    [[nodiscard]] const std::shared_ptr<engine::ui::DigitLabel>& luckFigure() const { return _luck; }
    [[nodiscard]] const std::shared_ptr<engine::ui::DigitLabel>& starFigure() const { return _stars; }
    [[nodiscard]] const std::shared_ptr<const model::Item>& item() const { return _item; }

private:
    void build();
    void onIdentify();
    void onReset();
    void send();
    void onSuccess(const int& itemId);
    void onResetSuccess(const int& itemId);

    widgets::GuideHooks _guide;
    std::shared_ptr<engine::ui::Widget> _layout, panel_reset, panel_identify, cost_caption, cost_icon, extra_label;
    std::array<std::shared_ptr<engine::ui::Label>, kMaxTimes> _names, _values;
    std::shared_ptr<engine::ui::Label> cost_label, time_label, title_label, lab_tips, lab_empty;
    std::shared_ptr<engine::ui::Button> identify_btn, btn_reset;
    std::shared_ptr<engine::ui::DigitLabel> _luck, _stars;
    std::shared_ptr<const model::Item> _item;
    int location = 0;
    ForgeSuccessAnim success_animation{kSuccessFile, "jianding"};
};

}  // namespace screens
