#pragma once
// The sky war's section groups, from bronze to king, each with its entry score, the player's own marked. Like
// every sky war window it has a row only from registerSkywar.

#include <memory>
#include <vector>

#include "framework/WindowBase.h"
#include "model/skywar/SkywarManager.h"

namespace engine::ui {
class ImageView;
}

namespace screens {

class SkywarSectionItem : public engine::ui::Widget {
public:
    static std::shared_ptr<SkywarSectionItem> create(int group, int score);
    void setRewardData(const model::SkywarRewardData* record);
    [[nodiscard]] bool marked() const;

private:
    int _section = 0;
    int _score = 0;
    std::shared_ptr<engine::ui::ImageView> _select, _marker;
};

class SkywarDivisionView : public framework::WindowBase {
public:
    static std::shared_ptr<framework::WindowBase> create();
    void init() override;
    void open() override;
    [[nodiscard]] const std::vector<std::shared_ptr<SkywarSectionItem>>& items() const { return _items; }
    [[nodiscard]] const std::vector<int>& scores() const { return _scores; }

private:
    std::shared_ptr<engine::ui::Widget> _layout;
    std::vector<std::shared_ptr<SkywarSectionItem>> _items;
    std::vector<int> _scores;
};

}  // namespace screens
