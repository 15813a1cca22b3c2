#pragma once
// The naming panel that a story places on the battle's guide layer while the player has no name: the naming
// form over a half-dark shade. Its texts go to the guide layer's toast (CharacterEvent::SHOW_ERR_ALERT); once
// the server has accepted the name, the completion callback runs half a second later.
//
//   auto panel = screens::GuideCreateNamePanel::create();
//   panel->setCallBackFunc([] { /* the story goes on */ });
//   guideLayer->addChild(panel->node());

#include <functional>
#include <memory>

#include "base/Owner.h"
#include "screens/guide/GuideNameForm.h"

namespace engine {
class Node;
}

namespace screens {

class GuideCreateNamePanel : public base::Owner, public std::enable_shared_from_this<GuideCreateNamePanel> {
public:
    static constexpr int kShadeOpacity = 140;
    static constexpr int kFieldZ = 4;
    static constexpr int kGoOnMs = 500;

    static std::shared_ptr<GuideCreateNamePanel> create();
    GuideCreateNamePanel();

    // The panel's node, with the field on it; add it to a layer.
    [[nodiscard]] const std::shared_ptr<engine::Node>& node() const { return _node; }
    [[nodiscard]] GuideNameForm& form() { return _form; }
    void setCallBackFunc(std::function<void()> fn) { _callback = std::move(fn); }

private:
    void onNameAccepted();

    std::shared_ptr<engine::Node> _node;
    GuideNameForm _form;
    std::function<void()> _callback;
};

}  // namespace screens
