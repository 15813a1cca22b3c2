/*
 * Fills a window with the sky war's rule text, once at its building, after adjusting one phrase in
 * it.
 */
#include "screens/skywar/SkywarRuleView.h"

#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "model/skywar/SkywarConstants.h"
#include "model/skywar/SkywarKeys.h"
#include "screens/skywar/SkywarParts.h"

namespace screens {

namespace {

namespace SWC = model::SkywarConstants;
constexpr char kSkywarRuleLayout[] = "ui/skywar/skywar_rule/skywar_rule.ExportJson";

}  // namespace

std::shared_ptr<framework::WindowBase> SkywarRuleView::create() {
    return std::make_shared<SkywarRuleView>();
}

void SkywarRuleView::init() {
    auto layout = engine::ui::loadLayout(kSkywarRuleLayout);
    createUiLayer().addWidget(layout);
    skywarparts::closeOn(*layout, "close_btn", CmdName::Skywar_Rule_View);
    std::string text = SWC::RULE();
    const std::string fourth = "开服第4天";
    // Only the first mention of the fourth day after the server's opening becomes the third; a
    // text without that phrase is shown unchanged. The change is made on a local copy.
    if (const auto at = text.find(fourth); at != std::string::npos) text.replace(at, fourth.size(), "开服第3天");
    layout->get<engine::ui::Label>("rule_txt_label")->setText(text);
}

}  // namespace screens
