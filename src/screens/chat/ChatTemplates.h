#pragma once
// The chat's layout templates: the item cell and the face page, each loaded on its first request and kept for the
// run; the chat views clone them.

#include <memory>

#include "base/Run.h"

namespace engine::ui {
class Widget;
}

namespace screens {

class ChatTemplates : public base::Singleton<ChatTemplates> {
public:
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> getChatItemWidget();
    [[nodiscard]] std::shared_ptr<engine::ui::Widget> getFacePageWidget();

private:
    friend base::Singleton<ChatTemplates>;
    ChatTemplates() = default;

    std::shared_ptr<engine::ui::Widget> chatItemWidget;
    std::shared_ptr<engine::ui::Widget> facePageWidget;
};

}  // namespace screens
