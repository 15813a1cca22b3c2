/*
 * Builds a small card from four stacked parts and fills it from an unlock record. create lays out
 * the frame, glow, picture and text line once; setData then changes only the picture and the text,
 * so one card can show record after record. The picture and the text stay empty until the first
 * setData.
 */
#include "screens/town/MainPerpareActivateItem.h"

#include <string>

#include "engine/armature/Armature.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "framework/ComResMgr.h"
#include "framework/effect/AnimateManager.h"
#include "model/gate/ActivateCfg.h"
#include "model/gate/ActivateEventVo.h"

namespace screens {

namespace {

constexpr char kSheet[] = "ui/activate/activate.plist";
constexpr char kTexture[] = "ui/activate/activate.png";
constexpr char kGlowFile[] = "ui/effects_ui/XGNKQbeijingguang/XGNKQbeijingguang.ExportJson";
constexpr engine::Color4 kConditionColour{245, 204, 85};
constexpr engine::Color4 kOutline{0x1b, 0x12, 0x20};
// The card (the frame picture): the feature's picture in its round well at the top, its line in the dark well
// along the foot.
constexpr engine::Size kSize{240, 136};
// The x of 120 is half of the card's 240 width, so a change of kSize must move both points too.
constexpr engine::Vec2 kPictureAt{120, 86};
constexpr engine::Vec2 kLineAt{120, 30};
constexpr float kGlowScale = 1.3F;

}  // namespace

std::shared_ptr<MainPerpareActivateItem> MainPerpareActivateItem::create() {
    auto item = std::make_shared<MainPerpareActivateItem>();
    item->build();
    return item;
}

void MainPerpareActivateItem::build() {
    framework::ComResMgr::getInstance().loadRes(kSheet, kTexture);
    setContentSize(kSize);
    _frame = engine::ui::ImageView::create("activate_perpare_frame.png");
    _frame->setPosition(kSize.width / 2, kSize.height / 2);
    addChild(_frame, 0);
    // The glow goes in at depth 1, between the frame at 0 and the picture at 2, so it shines from
    // behind the picture.
    _glow = framework::AnimateManager::getInstance().getArmature(kGlowFile, "XGNKQbeijingguang");
    _glow->getAnimation().play("Animation1", engine::ArmatureAnimation::kFileBlend, engine::Loop::Forever);
    _glow->setScale(kGlowScale);
    _glow->setPosition(kPictureAt.x, kPictureAt.y);
    addChild(_glow, 1);
    _picture = engine::ui::ImageView::create();
    _picture->setPosition(kPictureAt.x, kPictureAt.y);
    addChild(_picture, 2);
    // Left-aligned in its own box, which the text sizes: the box stands in the middle of the card's foot.
    _label = engine::ui::Label::create({}, {.size = 22,
                                            .color = kConditionColour,
                                            .outline = kOutline,
                                            .outlineWidth = 2,
                                            .hAlign = engine::ui::HAlign::Left});
    // With the anchor in the middle, a longer text widens the box equally to both sides of x 120.
    _label->setAnchorPoint({0.5F, 0.5F});
    _label->setPosition(kLineAt.x, kLineAt.y);
    addChild(_label, 3);
}

void MainPerpareActivateItem::setData(const model::ActivateEventVo& record) {
    const auto picture = model::ActivatePerpareImg(record.id);
    // Set both ways on each call: a record without a picture hides the one before it, and a later
    // record with a picture brings the widget back.
    _picture->setVisible(!picture.empty());
    if (!picture.empty()) _picture->loadTexture(std::string(picture));
    // A record without leftCond clears the line, so the previous record's condition does not
    // linger.
    _label->setText(record.leftCond ? record.leftCond->forbid : std::string());
}

}  // namespace screens
