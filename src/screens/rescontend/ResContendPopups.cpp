/*
 * Builds and fills the resource dungeons' small windows: the plunder result, the star-up
 * comparison, the new guards, the album's total bonus and two pages of rules. create() hands out a
 * new window, init() builds or loads its widgets, and open(), where a window has one, fills them
 * from the parameters it was opened with. open() relies on widgets made in init(), so init() has
 * to come first. Windows with a guard figure and halo stop both in close(), and they clear the
 * earlier figure and stars before drawing the next.
 */
#include "screens/rescontend/ResContendPopups.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Log.h"
#include "engine/render/ColorLayer.h"
#include "framework/ComResMgr.h"
#include "framework/DisplayUtil.h"
#include "framework/HelperLayout.h"
#include "framework/Notifier.h"
#include "framework/WindowCtrl.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/EffectManager.h"
#include "model/core/AttrHelper.h"
#include "model/core/GuideCfg.h"
#include "model/core/GuideKeys.h"
#include "model/dungeon/DungeonManager.h"
#include "model/hero/HeroManager.h"
#include "model/rescontend/ResContendKeys.h"
#include "model/rescontend/ResContendManager.h"
#include "screens/rescontend/ResContendLook.h"
#include "widgets/OutlinedText.h"

namespace screens {

namespace {

namespace A = model::AttrHelper;
constexpr char kPopupSheet[] = "ui/res_contend/res_contend_ui.plist";
constexpr engine::Color4 kBrown{118, 74, 40};
constexpr engine::Color4 kYellow{255, 228, 0};
constexpr engine::Color4 kGreen{17, 255, 0};
constexpr engine::Color4 kOrange{255, 153, 0};
constexpr engine::Color4 kAside{203, 184, 140};

// Finds the figure by its effect id and starts the looping stand before handing it back, so
// callers only have to place and attach it. The result can be null, and both callers test it
// before adding it as a child.
std::shared_ptr<engine::Armature> standingModel(int modelId) {
    auto body = framework::AnimateManager::getInstance().getArmatureFromEffectId(modelId);
    if (body) body->getAnimation().play("stand", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
    return body;
}

}  // namespace

// Shown as it stands by ResContendDFRuleView. Neighbouring literals join with nothing between
// them, so a piece that runs on into the next line needs its own trailing space, as after "Higher
// level dungeons".
const char* const kGuardRulesText =
    "1. Each Demon can be stationed and restationed over batches of resources in the Dungeon. \n\n"
    "2. Demons can be placed in any line of formation, and even cloned. \n\n"
    "3. The Demon's stats are determined by its original form and the dungeon it's keeping. Higher level dungeons "
    "have demons with more potential to grow stronger. \n\n"
    "4. A Demon's potential can also be enhanced in proportion to the level of a dungeon, to make the most powerful "
    "Demons.\n";

// Text of ResContendRuleView. The rule numbers are typed by hand, so adding or dropping a rule
// means renumbering those after it.
const char* const kContendRulesText =
    "1. The Dungeon holds three kinds of resources:  gold, diamonds, and EXP items. \n\n"
    "2. Defeat the guardian to occupy the stash. \n\n"
    "3. Arrange your demons to defend your occupied territory. \n\n"
    "4. The longer you occupy a stash, the more resources you can claim from it. \n\n"
    "5. Other players can challenge your guard to steal your resources and occupy your territory. \n\n"
    "6. Each time the dungeon is taken down by players it levels up once, increasing the power of its defense, and "
    "the amount of resources will also increase. \n\n"
    "7. A successful plunder of enemy resources will keep your dungeon shielded for a limited time. \n\n"
    "8. Get Demon Cards by playing on the daily Nightmare dungeon.\n";

// --- plunder result ---------------------------------------------------------------------------------------

std::shared_ptr<framework::WindowBase> ResContendOTView::create() {
    return std::make_shared<ResContendOTView>();
}

void ResContendOTView::init() {
    framework::ComResMgr::getInstance().loadResWithPlist(kPopupSheet);
    framework::ComResMgr::getInstance().loadOtherRes();
    _initWidget("ui/res_contend/res_contend_ot.json");
    _image = _getWidget<engine::ui::ImageView>("image_res");
    _amount = _getWidget<engine::ui::Label>("label_res");
    auto close = _getWidget<engine::ui::Button>("button_close");
    // Both calls are needed to take the button out of play: one removes it from sight, the other
    // from touch.
    close->setVisible(false);
    close->setTouchEnabled(false);
    _getWidget<engine::ui::Button>("button_dispatch")->onTap(this, &ResContendOTView::onDispatch);
}

// Fills the window from its parameters. The dungeon id is stored because onDispatch() needs it
// later, when these local parameters are gone.
void ResContendOTView::open() {
    const auto params = paramsOr<model::ResContendPlunderParams>();
    _dunId = params.dunId;
    const auto* base = model::DungeonManager::getInstance().getResDungeonData(_dunId);
    // The record may be missing, in which case type 0 is looked up in place of the dungeon's
    // produce type.
    const std::string asset(model::ResContendEnum::REWARD_ASSET(base ? base->produceType : 0));
    if (!asset.empty()) _image->loadTexture(asset);
    _amount->setText(std::to_string(params.res.num));
    // The start of the row is the picture's x less half its width, its left edge when anchored at
    // the centre: an 80 wide picture at x = 300 gives 260. The texture and number are set first,
    // as both can change the widths.
    framework::Helper::adjustPosX({_image, _amount}, _image->position().x - _image->contentSize().width / 2, 10);
    addOpenAnim();
}

// Closes the result and then opens the guard window on the same dungeon.
void ResContendOTView::onDispatch() {
    auto& windows = framework::WindowCtrl::getInstance();
    windows.close(CmdName::RES_CONTEND_OT_VIEW);
    windows.open(CmdName::RES_CONTEND_GUARD_VIEW, {.dunId = _dunId, .tag = 1});
}

// --- star-up result ---------------------------------------------------------------------------------------

namespace {
// Heights of the star-up result. Row r lies at kSgFirstRowY - r * kSgRowGap: stars at 310, growth
// at 270, then the three attributes at 230, 190 and 150.
constexpr float kSgModelY = 470;
constexpr float kSgTitleY = 360;
constexpr float kSgFirstRowY = 310;
constexpr float kSgRowGap = 40;
// Distance from the centre line to the near edge of a label, and also to the middle of the first
// star on either side.
constexpr float kSgSide = 40;
constexpr float kSgStarGap = 30;
}  // namespace

std::shared_ptr<framework::WindowBase> ResContendSGView::create() {
    return std::make_shared<ResContendSGView>();
}

// Builds the whole window in code rather than from a layout file. Figures and stars are left to
// open(), since they depend on the guard shown.
void ResContendSGView::init() {
    framework::ComResMgr::getInstance().loadResWithPlist(kPopupSheet);
    // The shadow is tested first because a window may have none.
    if (shadow) shadow->setOpacity(210);
    _showAttrs = {A::pdef, A::atk, A::hp};
    _initLayer();
    _root = engine::ui::Widget::create();
    _root->setContentSize({960, 640});
    _root->setTouchEnabled(true);  // a tap beside the result stays with the window, short of the town below
    _widgetGroup->addWidget(_root);
    // Half of the root's width of 960. open() writes the same 480 out for the figure and stars, so
    // moving the column means changing both places.
    const float centre = 480;
    _haloEffect = framework::EffectManager::getInstance().createUIAnimate("qiyueyaojingtexiao");
    _haloEffect->setPosition(centre, kSgModelY);
    _root->addChild(_haloEffect, 1);
    auto title = engine::ui::Label::create("Successful", widgets::outlinedText(26, kYellow, "title"));
    title->setPosition(centre, kSgTitleY);
    _root->addChildWidget(title);
    // One arrow for each row, standing between the value before and the value after; its picture
    // is turned a quarter to point sideways.
    for (int row = 0; row < 5; ++row) {
        auto arrow = engine::ui::ImageView::create("btn_up_12.png");
        arrow->setRotation(90);
        arrow->setScale(0.85F);
        arrow->setPosition(centre, kSgFirstRowY - kSgRowGap * static_cast<float>(row));
        _root->addChildWidget(arrow);
    }
    // Text grows away from the arrow whatever its length: a left label has its right edge at 480 -
    // 40 = 440, a right label its left edge at 520.
    const auto sideLabel = [&](int row, bool right) {
        auto made = widgets::outlinedLabel(20, engine::Color4{251, 241, 160});
        made->setAnchorPoint({right ? 0.0F : 1.0F, 0.5F});
        made->setPosition(centre + (right ? kSgSide : -kSgSide), kSgFirstRowY - kSgRowGap * static_cast<float>(row));
        _root->addChildWidget(made);
        return made;
    };
    // Row 0 gets no labels, as open() puts the stars there; growth takes row 1.
    _lAttrLabel = sideLabel(1, false);
    _rAttrLabel = sideLabel(1, true);
    // open() fills pair k from topDown[k], so the order here and there must stay the same.
    for (int k = 0; k < 3; ++k) {
        // From the top: HP, ATK, DEF.
        _attrLabelList.emplace_back(sideLabel(2 + k, false), sideLabel(2 + k, true));
    }
    auto ok = engine::ui::Button::create();
    dressResButton(*ok, "OK", {140, 52}, 20);
    ok->setName("button_ok");
    // Right of the guard window's own buttons, which show dimmed behind the result.
    ok->setPosition(centre + 380, 70);
    ok->onTap({*this, "ok", [] { framework::WindowCtrl::getInstance().close(CmdName::RES_CONTEND_SG_VIEW); }});
    _root->addChildWidget(ok);
}

// Used by open() and close() alike. Resetting the pointer makes a further call return at once
// instead of detaching the same figure twice.
void ResContendSGView::removeModel() {
    if (!_guardArmature) return;
    _guardArmature->getAnimation().stop();
    _guardArmature->removeFromParent();
    _guardArmature.reset();
}

// Compares a guard before and after its star-up: lastGd fills the left column and gd the right,
// while the figure is that of the new state. Both records are stored in members first, and
// everything below reads from those.
void ResContendSGView::open() {
    const auto params = paramsOr<model::ResContendShowGuardParams>();
    _guardData = params.gd;
    _lastData = params.lastGd;
    removeModel();
    _haloEffect->getAnimation().playWithIndex(0);
    // A model without a figure gives null, and the result then shows its numbers and halo only.
    _guardArmature = standingModel(_guardData.modelId);
    if (_guardArmature) {
        _guardArmature->setPosition(480, kSgModelY - 60);
        _root->addChild(_guardArmature, 2);
    }
    // The stars must leave the root as well as the list: clearing the list alone would leave the
    // old pictures on screen, held by their parent. Both lists are emptied together because
    // starsShown() subtracts one from the other.
    for (const auto& star : _stars)
        star->removeFromParent();
    _stars.clear();
    _afterStars.clear();
    // Stars spread outwards from the middle, 30 apart: three on the right stand at x = 520, 550
    // and 580, two on the left at 440 and 410. A count of 0 adds none.
    const auto addStars = [&](int count, bool right) {
        for (int i = 0; i < count; ++i) {
            auto star = engine::ui::ImageView::create("golden_star.png");
            star->setScale(0.5F);
            const float offset = kSgSide + kSgStarGap * static_cast<float>(i);
            star->setPosition(480 + (right ? offset : -offset), kSgFirstRowY);
            _root->addChildWidget(star);
            _stars.push_back(star);
            // _stars holds both sides for removal, _afterStars just the right side for counting.
            if (right) _afterStars.push_back(star);
        }
    };
    addStars(_lastData.stars, false);
    addStars(_guardData.stars, true);
    auto& contend = model::ResContendManager::getInstance();
    // A star count without a growth entry reads as 0%. The doubled percent sign in the format
    // prints a single one.
    const auto growth = [&](int stars) {
        return base::formatText("Growth:  %d%%", contend.growthPercent(stars).value_or(0));
    };
    _lAttrLabel->setText(growth(_lastData.stars));
    _rAttrLabel->setText(growth(_guardData.stars));
    // Top to bottom order of the rows, matching the pairs made in init().
    const std::array<int, 3> topDown{A::hp, A::atk, A::pdef};
    for (std::size_t k = 0; k < topDown.size(); ++k) {
        // The name is fetched once and used on both sides, so the two columns of a row cannot
        // carry different labels.
        const std::string name(A::getAttrNameByFlag(topDown[k]));
        // The cast drops the fraction, so 120.9 shows as 120; an attribute the guard lacks shows
        // as 0.
        _attrLabelList[k].first->setText(
            base::formatText("%s: %d", name.c_str(), static_cast<int>(resGuardAttr(_lastData.attrData, topDown[k]))));
        _attrLabelList[k].second->setText(
            base::formatText("%s: %d", name.c_str(), static_cast<int>(resGuardAttr(_guardData.attrData, topDown[k]))));
    }
    addOpenAnim();
}

// Lets go of the figure but keeps the halo, which init() made and the next open() starts again.
void ResContendSGView::close() {
    removeModel();
    _haloEffect->getAnimation().stop();
}

// Texts in reading order, the left one before the right one: growth first, then HP, ATK and DEF,
// eight strings in all. Needs the labels from init().
std::vector<std::string> ResContendSGView::rowTexts() const {
    std::vector<std::string> texts{_lAttrLabel->text(), _rAttrLabel->text()};
    for (const auto& [left, right] : _attrLabelList) {
        texts.push_back(left->text());
        texts.push_back(right->text());
    }
    return texts;
}

// The left side has no list of its own, so its count is the total less the right side: going from
// 2 stars to 3 gives 5 - 3 = 2 before and 3 after.
int ResContendSGView::starsShown(bool after) const {
    return static_cast<int>(after ? _afterStars.size() : _stars.size() - _afterStars.size());
}

// --- new guards -------------------------------------------------------------------------------------------

std::shared_ptr<framework::WindowBase> ResContendNGView::create() {
    return std::make_shared<ResContendNGView>();
}

// Loads the layout, then adds to the detail panel what the layout does not supply: three attribute
// lines and the halo.
void ResContendNGView::init() {
    framework::ComResMgr::getInstance().loadResWithPlist(kPopupSheet);
    _showAttrs = {A::hp, A::atk, A::pdef};
    _initWidget("ui/res_contend/res_contend_ng.json");
    _contract = _getWidget<engine::ui::ImageView>("image_contract");
    _detail = _getWidget<engine::ui::Widget>("image_detail");
    _name = _getWidget<engine::ui::Label>("label_name");
    _level = _getWidget<engine::ui::Label>("label_level");
    _fc = _getWidget<engine::ui::Label>("label_fc");
    // Each line is placed by its index, 36 below the one before, and kept in the slot whose
    // attribute it will show.
    for (std::size_t k = 0; k < _attrLines.size(); ++k) {
        auto line = widgets::outlinedLabel(24, kBrown);
        line->setTextColor(engine::Color4{251, 241, 160});
        line->setAnchorPoint({0, 0.5F});
        line->setPosition(70, 210 - 36 * static_cast<float>(k));
        _detail->addChildWidget(line);
        _attrLines[k] = line;
    }
    _haloEffect = framework::EffectManager::getInstance().createUIAnimate("qiyueyaojingtexiao");
    _haloEffect->setPosition(260, 350);
    _detail->addChild(_haloEffect, 1);
    // Both act at the start of the touch.
    _contract->addTouchEventListener({*this, "contract", [this](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                          if (type != engine::ui::TouchEventType::Began) return;
                                          _contract->setVisible(false);
                                          _contract->setTouchEnabled(false);
                                          _detail->setVisible(true);
                                          _detail->setTouchEnabled(true);
                                          _showDetail();
                                      }});
    _detail->addTouchEventListener({*this, "detail", [this](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                        if (type == engine::ui::TouchEventType::Began) _showDetail();
                                    }});
}

// Starts with the card in front and the panel both hidden and untouchable, so the first touch has
// to land on the card. _showIndex is not set here; it is 1 from construction or from the last
// close().
void ResContendNGView::open() {
    const auto params = paramsOr<model::ResContendNewGuardParams>();
    _showIds.insert(_showIds.end(), params.guardIds.begin(), params.guardIds.end());
    _contract->setVisible(true);
    _contract->setTouchEnabled(true);
    _detail->setVisible(false);
    _detail->setTouchEnabled(false);
    framework::Helper::adjustPosX({_level, _name}, _level->position().x, 10);
    // Sent last, so a guide step that reacts at once finds the card already in place.
    framework::Notifier::getInstance().dispatchCmd(GuideEvent::Main, std::vector<int>{model::GuideCondType::Get});
}

// Shows the guard at _showIndex and steps on. It serves both touch listeners, so the first guard
// and the later ones take the same path.
void ResContendNGView::_showDetail() {
    // Past the end there is nothing left to show: close and return, as the lookup below would read
    // outside the list.
    if (_showIndex < 1 || _showIndex > static_cast<int>(_showIds.size())) {
        framework::WindowCtrl::getInstance().close(CmdName::RES_CONTEND_NG_VIEW);
        return;
    }
    // The index counts from 1, the vector from 0: index 1 reads _showIds[0].
    const int guardId = _showIds[static_cast<std::size_t>(_showIndex - 1)];
    const auto* guard = model::ResContendManager::getInstance().getGuardData(guardId);
    for (const auto& star : _stars)
        star->removeFromParent();
    _stars.clear();
    if (!guard) {
        base::log::warn("ResContend >> new guard {} has no template: shown without its record", guardId);
        _name->setText("");
        // An id without a record is logged and passed over by the next touch; without this step
        // the queue would stick on it.
        ++_showIndex;
        return;
    }
    for (int i = 0; i < guard->stars; ++i) {
        auto star = engine::ui::ImageView::create("golden_star.png");
        star->setScale(0.6F);
        // Half the row's width is taken off the centre: for four stars 260 - 60 = 200, then 240,
        // 280 and 320.
        star->setPosition(260 - 20 * static_cast<float>(guard->stars - 1) + 40 * static_cast<float>(i), 470);
        _detail->addChildWidget(star);
        // Moved only after it has been added to the panel, since the local pointer is empty from
        // here on.
        _stars.push_back(std::move(star));
    }
    for (std::size_t k = 0; k < _attrLines.size(); ++k) {
        const std::string name(A::getAttrNameByFlag(_showAttrs[k]));
        _attrLines[k]->setText(
            base::formatText("%s: %d", name.c_str(), static_cast<int>(resGuardAttr(guard->attrData, _showAttrs[k]))));
    }
    _name->setText(guard->name);
    _level->setText(base::formatText("Lv.%d", guard->level));
    _fc->setText(base::formatText("Power:  %d", model::HeroManager::calHeroAttrFc(guard->attrData)));
    // Run again for each guard, after the texts are set, because the name and level change in
    // width.
    framework::Helper::adjustPosX({_level, _name}, _level->position().x, 10);
    // No reset is needed, as the pointer is assigned again just below, with null if the next model
    // has no figure.
    if (_guardArmature) {
        _guardArmature->getAnimation().stop();
        _guardArmature->removeFromParent();
    }
    _haloEffect->getAnimation().playWithIndex(0);
    _guardArmature = standingModel(guard->modelId);
    if (_guardArmature) {
        _guardArmature->setPosition(260, 270);
        // Order 2 puts the figure in front of the halo, which init() added at 1.
        _detail->addChild(_guardArmature, 2);
    }
    ++_showIndex;
}

// Resetting the index and the queue together is what lets the next open() begin at its own first
// guard. Emptying the list alone would leave the index past the start of the new one.
void ResContendNGView::close() {
    _showIndex = 1;
    _showIds.clear();
    if (_guardArmature) {
        _guardArmature->getAnimation().stop();
        _guardArmature->removeFromParent();
        _guardArmature.reset();
    }
    _haloEffect->getAnimation().stop();
}

// --- album totals -----------------------------------------------------------------------------------------

std::shared_ptr<framework::WindowBase> ResContendAllISView::create() {
    return std::make_shared<ResContendAllISView>();
}

// Lays a transparent, touchable picture over the visible area and the panel after it. The lines
// are created blank here, and open() decides what they say.
void ResContendAllISView::init() {
    framework::ComResMgr::getInstance().loadResWithPlist(kPopupSheet);
    _initLayer();
    const auto& size = framework::DisplayUtil::getInstance().visibleSize;
    auto catcher = engine::ui::ImageView::create();
    catcher->loadTexture("img_empty.png", engine::Insets{0, 0, 1, 1});
    catcher->setContentSize({size.width, size.height});
    catcher->setOpacity(0);
    catcher->setPosition(480, 320);
    catcher->setTouchEnabled(true);
    // Needs nothing from the window itself: it closes by command name as soon as a touch begins.
    catcher->addTouchEventListener({*this, "anywhere", [](engine::ui::Widget&, engine::ui::TouchEventType type) {
                                        if (type == engine::ui::TouchEventType::Began)
                                            framework::WindowCtrl::getInstance().close(CmdName::RES_CONTEND_ATTR_VIEW);
                                    }});
    _widgetGroup->addWidget(catcher);
    // Beside the catcher rather than on it, so that the catcher's transparency does not pass on to the panel.
    auto panel = engine::ui::ImageView::create();
    panel->loadTexture("bg_2.png", engine::Insets{30, 30, 20, 20});
    panel->setContentSize({330, 400});
    panel->setPosition(480, 320);
    _widgetGroup->addWidget(panel);
    auto title = engine::ui::Label::create("Total Collection Bonus", widgets::outlinedText(22, kOrange, "title"));
    // A little lower than the panel's edge, clear of its rim.
    title->setPosition(165, 200 + 168);
    panel->addChildWidget(title);
    _none = engine::ui::Label::create("No guard demon owned yet", widgets::outlinedText(20, kAside));
    _none->setPosition(165, 200);
    panel->addChildWidget(_none);
    // A fixed set of lines is made once and reused: left edge at x = 115, first line at y = 335,
    // the next at 310 and so on, 25 apart.
    for (int i = 0; i < kLines; ++i) {
        auto line = widgets::outlinedLabel(20, kGreen);
        line->setAnchorPoint({0, 0.5F});
        line->setPosition(165 - 50, 200 + 135 - 25 * static_cast<float>(i));
        panel->addChildWidget(line);
        _lines[static_cast<std::size_t>(i)] = line;
    }
}

// Lists the bonuses packed from the top. All lines are blanked first, since this opening may fill
// fewer than the last one did.
void ResContendAllISView::open() {
    for (const auto& line : _lines)
        line->setText("");
    const auto total = paramsOr<model::ResGuardAttrData>();
    std::size_t next = 0;
    for (const auto& [flag, value] : total.getAttrs()) {
        // Skipping happens before next moves, so attributes without a bonus leave no gap between
        // the lines.
        if (value <= 0) continue;
        // More bonuses than lines are left out, in the order getAttrs() yields them; this check
        // also keeps the index below within the array.
        if (next == _lines.size()) break;
        // The temporary string lives until the end of the whole statement, so its c_str() stays
        // valid during formatting. A value of 35.7 prints as +35.
        _lines[next++]->setText(
            base::formatText("%s+%d", std::string(A::getAttrNameByFlag(flag)).c_str(), static_cast<int>(value)));
    }
    // The notice appears when no line was filled, whether the totals were empty or held no value
    // above zero.
    _none->setVisible(next == 0);
}

// --- rules ------------------------------------------------------------------------------------------------

std::shared_ptr<framework::WindowBase> ResContendDFRuleView::create() {
    return std::make_shared<ResContendDFRuleView>();
}

// All the content is fixed, so it is set here once the layout is loaded, and no open() is needed
// to refresh it.
void ResContendDFRuleView::init() {
    _initWidget("ui/res_contend/res_contend_defend_rule.json");
    _getWidget<engine::ui::Button>("button_close")->onTap({*this, "close", [this] { closeBySelf(); }});
    _getWidget<engine::ui::Label>("label_detail")->setText(kGuardRulesText);
}

std::shared_ptr<framework::WindowBase> ResContendRuleView::create() {
    return std::make_shared<ResContendRuleView>();
}

// Same steps as the guard rules window with another layout, which must also supply button_close
// and label_detail under those names.
void ResContendRuleView::init() {
    _initWidget("ui/res_contend/res_contend_rule.json");
    _getWidget<engine::ui::Button>("button_close")->onTap({*this, "close", [this] { closeBySelf(); }});
    _getWidget<engine::ui::Label>("label_detail")->setText(kContendRulesText);
}

}  // namespace screens
