#pragma once
// The breakdown of what a hero's outfit slot adds (FashionAdditionView): each owned outfit of the slot with up to
// two of its base bonuses, then what the slot item's forging adds: its enhance level and bonus, enchant level,
// appraisal lines (or that a piece above Blue is not appraised) and gems. Its texts are in Chinese, as the
// developers' tools of the game are. No window key opens it; it is built and filled like any window.

#include <memory>
#include <string>
#include <vector>

#include "framework/WindowBase.h"

namespace engine::ui {
class ListView;
}

namespace screens {

class FashionAdditionView : public framework::WindowBase {
public:
    static constexpr int kOutfitLines = 2;
    static constexpr int kGemSlots = 3;

    static std::shared_ptr<FashionAdditionView> create() { return std::make_shared<FashionAdditionView>(); }

    void init() override;
    void open() override;
    void setData(int location, int heroBaseId);
    // The texts of the rows in order, for a look at what it lists.
    [[nodiscard]] std::vector<std::string> rowTexts() const;

private:
    void addTitle(const std::string& text);
    void addLine(const std::string& name, const std::string& value);

    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ListView> list_view;
};

}  // namespace screens
