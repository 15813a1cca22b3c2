#include "widgets/rich/RtfNode.h"

#include "engine/action/Actions.h"
#include "engine/render/Animation.h"
#include "engine/scene/Director.h"
#include "framework/ChatCfg.h"

namespace widgets {

void RtfNode::refresh() {
    auto& frames = engine::Director::getInstance().spriteFrames();
    for (const auto& face : _faces) {
        auto sprite = face.sprite.lock();
        if (!sprite) continue;
        auto animation = engine::Animation::fromPrefix(frames, face.name, framework::ChatCfg::kFaceFrameDelay);
        if (animation.frames.empty()) continue;
        sprite->stopAllActions();
        sprite->setFrame(animation.frames.front());
        sprite->runAction(engine::action::forever(engine::action::animate(std::move(animation))));
    }
}

}  // namespace widgets
