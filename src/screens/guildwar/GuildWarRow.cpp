/*
 * Draws the parts that guild war rows share: a cloned template, emblems placed in named holders,
 * and one side of a pairing. build must run first, because emblemAt and showSide find their
 * widgets in the clone it makes.
 */
#include "screens/guildwar/GuildWarRow.h"

#include "base/Format.h"
#include "engine/ui/Label.h"
#include "widgets/GuildIcon.h"

namespace screens {

void GuildWarRow::build(const engine::ui::Widget& rowTemplate, engine::Size size) {
    setContentSize(size);
    _content = rowTemplate.clone();
    _content->setVisible(true);
    _content->setPosition(0, 0);
    addChildWidget(_content);
}

std::shared_ptr<widgets::GuildIcon> GuildWarRow::emblemAt(std::string_view holder, float scale) {
    auto emblem = widgets::GuildIcon::create();
    auto place = part<engine::ui::Widget>(holder);
    emblem->setScale(scale);
    emblem->setPosition(place->contentSize().width / 2, place->contentSize().height / 2);
    place->addChildWidget(emblem);
    return emblem;
}

void GuildWarRow::showSide(const Side& side, widgets::GuildIcon& emblem, std::string_view nameLabel,
                           std::string_view numLabel) const {
    auto label = part<engine::ui::Label>(nameLabel);
    auto count = part<engine::ui::Label>(numLabel);
    const bool none = side.name.empty();
    emblem.setVisible(!none);
    count->setVisible(!none);
    label->setText(none ? "No Match" : side.name);
    if (none) return;
    // An empty name has returned by now, so a hidden emblem keeps its previous logo and level
    // until a named side is drawn into the row.
    emblem.setId(side.logo);
    emblem.setLev(side.lev);
    count->setText(base::formatText("(%d people)", side.num));
}

}  // namespace screens
