#include "screens/hero/FashionImgView.h"

#include "engine/action/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutCache.h"
#include "framework/effect/AnimateManager.h"
#include "framework/effect/EffectManager.h"
#include "model/hero/HeroManager.h"
#include "model/item/ItemManager.h"

namespace screens {

namespace act = engine::action;

namespace {

constexpr float kStartScale = 0.3F;
constexpr float kPopScale = 1.4F;
constexpr float kRestScale = 1.3F;

}  // namespace

std::shared_ptr<FashionImgView> FashionImgView::create(const Params& params) {
    auto view = std::make_shared<FashionImgView>();
    view->_params = params;
    view->_layout = engine::ui::loadLayout("ui/hero/fashion_img_view/fashion_img_view.ExportJson");
    view->setContentSize(view->_layout->contentSize());
    view->addChildWidget(view->_layout);
    const auto* item = model::ItemManager::getInstance().getItemModelByBaseId(params.baseId);
    view->_layout->get<engine::ui::Label>("lab_name")->setText(item ? item->name : std::string());
    view->_stage = view->_layout->get<engine::ui::Widget>("model_layer");
    view->_stage->onTap(view.get(), &FashionImgView::playActList);
    const auto* data = framework::EffectManager::getInstance().getActionData(params.actionId);
    if (!data) return view;
    view->_modelPath = data->_fileFullPathName;
    view->_model = framework::AnimateManager::getInstance().getArmature(data->_fileFullPathName, data->_fileName);
    view->_model->setPosition(view->_stage->contentSize().width / 2, 40);
    view->_model->setScale(kStartScale);
    view->_stage->addChild(view->_model, 1);
    view->_model->getAnimation().setMovementHandler(
        {*view, "show", [raw = view.get()](const engine::MovementEvent& e) { raw->onMovement(e); }});
    view->_model->runAction(act::sequence({act::scaleTo(0.12, kPopScale), act::scaleTo(0.1, kRestScale)}));
    view->playActList();
    return view;
}

FashionImgView::~FashionImgView() {
    // At the end of a run the effect and armature caches may be gone already, and the model's file with them.
    if (framework::EffectManager::hasInstance() && framework::AnimateManager::hasInstance()) release();
}

void FashionImgView::close() {
    release();
}

void FashionImgView::release() {
    if (!_model) return;
    framework::EffectManager::getInstance().clearEffect(*_stage);
    _model->removeFromParent();
    _model.reset();
    framework::AnimateManager::getInstance().releaseArmature(_modelPath);
}

void FashionImgView::playActList() {
    if (!_model) return;
    _step = 0;
    playStep();
}

void FashionImgView::playStep() {
    const auto* steps = model::HeroManager::getInstance().getHeroActListById(_params.heroId);
    if (!steps || _step >= steps->size()) {
        if (steps) _step = steps->size();
        _model->getAnimation().play("stand");
        return;
    }
    const auto& step = (*steps)[_step];
    _model->getAnimation().play(step.movement, -1, engine::Loop::Once);
    auto& effects = framework::EffectManager::getInstance();
    const auto at = _model->position();
    for (const auto& [id, z] : {std::pair{step.front, 2}, std::pair{step.back, 0}}) {
        if (id <= 0) continue;
        if (auto effect = effects.playEffect(_stage, id, {.forceNew = true})) {
            effect->setPosition(at.x, at.y);
            effect->setLocalZOrder(z);
        }
    }
}

void FashionImgView::onMovement(const engine::MovementEvent& event) {
    if (event.type != engine::MovementEventType::Complete) return;
    const auto* steps = model::HeroManager::getInstance().getHeroActListById(_params.heroId);
    if (!steps || _step >= steps->size()) return;
    ++_step;
    playStep();
}

}  // namespace screens
