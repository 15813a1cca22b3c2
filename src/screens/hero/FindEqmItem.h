#pragma once
// One row of an obtain guide: a place where the thing sought is earned, a campaign stage (its chapter, name,
// difficulty and attempts left) or a feature (the arena, the Sky Altar, the tower, the shops, the campaign map,
// the chest draws), whether it is open, and a tap that goes there. FindSoulGemItem is the soul-stone guide's row,
// which names the feature shops and writes the chapter number in words.

#include <memory>
#include <span>
#include <string>

#include "engine/ui/Widget.h"
#include "model/hero/FindEqmInfo.h"

namespace engine::ui {
class ImageView;
class Label;
}  // namespace engine::ui

namespace screens {

class FindEqmItem : public engine::ui::Widget {
public:
    static std::shared_ptr<FindEqmItem> create();
    void setData(const model::FindEqmInfo& row);
    [[nodiscard]] bool isOpen() const { return _open; }
    [[nodiscard]] const model::FindEqmInfo& row() const { return _row; }

protected:
    // A feature source as the row names it.
    struct Feature {
        int dungeonId = 0;
        const char* chapter = "";
        const char* name = "";
        const char* icon = "";
        int gate = 0;  // ActivateCfg; 0: always open
    };
    // The sources that are features; every other source is a campaign stage.
    [[nodiscard]] virtual std::span<const Feature> features() const;
    [[nodiscard]] virtual std::string chapterText(int chapterId) const;
    void build(const char* layout);

private:
    void onTap();

    model::FindEqmInfo _row;
    bool _open = true;
    std::shared_ptr<engine::ui::Widget> _layout;
    std::shared_ptr<engine::ui::ImageView> chapter_icon;
    std::shared_ptr<engine::ui::Label> chapter_name_label;
    std::shared_ptr<engine::ui::Label> desc_label;
    std::shared_ptr<engine::ui::Label> dungeon_name_label;
    std::shared_ptr<engine::ui::Label> dungeon_status_label;
};

}  // namespace screens
