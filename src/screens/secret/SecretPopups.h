#pragma once
// The puzzle dungeon's popups, each built at its opening and destroyed at its closing: the progress towards a
// difficulty still shut (SecretFobidView), what a chest gave (SecretRewardPanel), and a difficulty window that
// nothing opens (SecretDiffView).

#include <memory>
#include <vector>

#include "engine/ui/Label.h"
#include "framework/WindowBase.h"

namespace screens {

class SecretFobidView : public framework::WindowBase {
public:
    SecretFobidView() { is_dispose = true; }
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;

    int cur_diff = 0;
    int next_diff = 0;

private:
    std::shared_ptr<engine::ui::Widget> _layout;
};

class SecretRewardPanel : public framework::WindowBase {
public:
    SecretRewardPanel() { is_dispose = true; }
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    void close() override;

    [[nodiscard]] const std::vector<std::shared_ptr<engine::ui::Label>>& captions() const { return _captions; }

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::vector<std::shared_ptr<engine::Node>> _nodes;
    std::vector<std::shared_ptr<engine::ui::Label>> _captions;
};

class SecretDiffView : public framework::WindowBase {
public:
    SecretDiffView() { is_dispose = true; }
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
};

}  // namespace screens
