/*
 * Builds one cell of the skill grid and keeps its icon, level and name in step with a skill
 * record. setData fills the cell and remembers whether the skill is learned; setLearned relies on
 * that memory to decide whether the icon has to be lit. The selection ring is separate from both
 * and changes only through setSelected.
 */
#include "screens/team/older/TeamSkillIconAll.h"

#include "base/Format.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutSpec.h"
#include "model/team/TeamVO.h"
#include "screens/team/older/TeamSkillIcon.h"

namespace screens::older {

namespace {

constexpr float kIconY = 86;
constexpr float kLevelY = 48;
constexpr float kNameY = 14;
constexpr float kTeamSkillIconAllOutlineWidth = 1.5F;
constexpr float kRingScale = 0.95F;

engine::ui::TextLook look(float size, engine::Color4 color) {
    return {.font = "body",
            .size = size,
            .color = color,
            .outline = engine::Color4{0x1b, 0x12, 0x20},
            .outlineWidth = kTeamSkillIconAllOutlineWidth,
            .hAlign = engine::ui::HAlign::Center};
}

}  // namespace

// Everything is centred on x = 51.5, half of the cell's 103, and stacked from the bottom: name at
// 14, level at 48, icon and ring at 86.
TeamSkillIconAll::TeamSkillIconAll() {
    setContentSize(kSize);
    setAnchorPoint({0.5F, 0});  // a grid row stands its cells at their horizontal middles
    _ring = engine::ui::ImageView::create("guild_select.png");
    _ring->setPosition(kSize.width / 2, kIconY);
    _ring->setScale(kRingScale);
    _ring->setVisible(false);
    addChildWidget(_ring);
    // The icon comes from its factory and not from a bare constructor, because the factory also
    // loads the skill sheet.
    _icon = TeamSkillIcon::create();
    _icon->setPosition(kSize.width / 2, kIconY);
    addChildWidget(_icon);
    _level = engine::ui::Label::create({}, look(18, engine::Color4{0xff, 0xff, 0xff}));
    _level->setPosition(kSize.width / 2, kLevelY);
    addChildWidget(_level);
    _name = engine::ui::Label::create({}, look(17, engine::Color4{0xFB, 0xF1, 0xA0}));
    _name->setPosition(kSize.width / 2, kNameY);
    addChildWidget(_name);
}

std::shared_ptr<TeamSkillIconAll> TeamSkillIconAll::create() {
    return std::make_shared<TeamSkillIconAll>();
}

void TeamSkillIconAll::setData(const model::TeamSkillVO& record, bool learned) {
    _skillId = record.id;
    _learned = learned;
    _icon->setId(record.id);
    _name->setText(record.name);
    _level->setText(base::formatText("Lv.%d", record.level));
    // The level text is written even for a skill not learned and merely hidden.
    _level->setVisible(learned);
    if (!learned) _icon->icon_img->setColor(kNotLearned);
}

void TeamSkillIconAll::setLearned(const model::TeamSkillVO& record) {
    // Cells learned before the grid was filled keep their icons' own colours.
    if (!_learned) _icon->icon_img->setColor(kJustLearned);
    _learned = true;
    _name->setText(record.name);
    _level->setText(base::formatText("Lv.%d", record.level));
    _level->setVisible(true);
}

void TeamSkillIconAll::setSelected(bool selected) {
    _ring->setVisible(selected);
}

}  // namespace screens::older
