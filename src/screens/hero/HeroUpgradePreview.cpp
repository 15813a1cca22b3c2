/*
 * Fills two columns of one layout from the hero model for comparison. open takes a hero id from
 * the window's parameters and hands it to setData, which checks that the hero exists and calls
 * fillColumn for each column to be shown. fillColumn changes the shared hero record for a moment,
 * so it must run to its restoring line before other code reads that hero.
 */
#include "screens/hero/HeroUpgradePreview.h"

#include <algorithm>

#include "base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "model/core/AttrHelper.h"
#include "model/hero/HeroManager.h"
#include "model/item/HeroHelper.h"
#include "model/item/ItemHelper.h"

namespace screens {

void HeroUpgradePreview::init() {
    _layout = engine::ui::loadLayout("hero/hero_upgrade_preview/hero_upgrade_preview.ExportJson");
    createUiLayer().addWidget(_layout);
    _layout->get<engine::ui::Button>("btn_close")->onTap({*this, "close", [this] { addCloseAnim(); }});
}

void HeroUpgradePreview::open() {
    if (const int* hero = paramsAs<int>()) setData(*hero);
    addOpenAnim();
}

void HeroUpgradePreview::fillColumn(const char* side, int heroBaseId, int grade) {
    auto& heroes = model::HeroManager::getInstance();
    auto* hero = heroes.getHeroInfoByBaseId(heroBaseId);
    // The values of the hero at that grade: the record is set to it for the reckoning and put back.
    const int was = hero->cur_stars;
    // Both calls below take just an id and find the grade in the record, so nothing between here
    // and the line that restores it may return early.
    hero->cur_stars = grade;
    const auto attrs = heroes.getHeroFinalAttr(heroBaseId);
    const int power = heroes.getFightCapacity(heroBaseId);
    hero->cur_stars = was;
    // The quality is one below the grade: grade 3 asks for the colour of quality 2, grades 0 and 1
    // both ask for 0, and a quality without a colour gives white.
    const auto colour =
        model::ItemHelper::getColorByQuality(std::max(grade - 1, 0)).value_or(model::ItemHelper::colors::white);
    const std::string frame(model::HeroHelper::getStarResPath(grade));
    for (int k = 1; k <= model::HeroHelper::MaxStar; ++k) {
        auto star = _layout->get<engine::ui::ImageView>(base::formatText("%s_star_%d", side, k));
        star->setVisible(k <= grade);
        star->loadTexture(frame);
    }
    // An attribute missing from the map shows as 0, and a fraction is cut off, not rounded.
    const auto value = [&](int flag) {
        auto found = attrs.find(flag);
        return std::to_string(static_cast<long long>(found == attrs.end() ? 0 : found->second));
    };
    namespace f = model::AttrHelper;
    const std::pair<const char*, std::string> rows[] = {
        {"fc", std::to_string(power)}, {"atk", value(f::atk)}, {"def", value(f::pdef)}, {"hp", value(f::hp)}};
    for (const auto& [name, text] : rows) {
        auto label = _layout->get<engine::ui::Label>(base::formatText("%s_%s_label", side, name));
        label->setText(text);
        label->setTextColor({colour.r, colour.g, colour.b, 255});
    }
}

void HeroUpgradePreview::setData(int heroBaseId) {
    auto& heroes = model::HeroManager::getInstance();
    const auto* hero = heroes.getHeroInfoByBaseId(heroBaseId);
    if (!hero) return;
    const int grade = hero->cur_stars;
    const bool top = grade >= model::HeroHelper::MaxStar;
    fillColumn("cur", heroBaseId, grade);
    // At the top grade the next column is not refilled, as it is hidden below.
    if (!top) fillColumn("next", heroBaseId, grade + 1);
    _layout->get<engine::ui::Widget>("next_column")->setVisible(!top);
    _layout->get<engine::ui::Widget>("lab_tip")->setVisible(top);
}

}  // namespace screens
