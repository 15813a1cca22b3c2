#pragma once
// The base of the guild war's list rows: a clone of the store's row template of its kind, its parts looked up by
// name, and the emblems it places in its holders. A pooled row keeps a copy of the record that it draws.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Widget.h"
#include "screens/guild/PooledListRow.h"

// What the war's rows and windows name in their headers without needing their definitions.
namespace engine::ui {
class Button;
class DigitLabel;
class ImageView;
class Label;
class ListView;
class TextField;
}  // namespace engine::ui
namespace framework {
class AdaptScrollView;
}
namespace widgets {
class GuildIcon;
class ItemIcon;
}  // namespace widgets

namespace screens {

class GuildWarRow : public engine::ui::Widget {
protected:
    void build(const engine::ui::Widget& rowTemplate, engine::Size size);
    template <class T>
    std::shared_ptr<T> part(std::string_view name) const {
        return _content->get<T>(name);
    }
    // An emblem centred in the holder of that name, at the scale of the war's rows.
    std::shared_ptr<widgets::GuildIcon> emblemAt(std::string_view holder, float scale = 0.7F);
    // One side of a pairing: its emblem, name and member count, or "No Match" alone when it had no guild.
    struct Side {
        std::string name;
        int logo = 0;
        int lev = 0;
        int num = 0;
    };
    void showSide(const Side& side, widgets::GuildIcon& emblem, std::string_view nameLabel,
                  std::string_view numLabel) const;
    std::shared_ptr<engine::ui::Widget> _content;
};

// A row that draws a record of its own: setData keeps the record and draws it, update draws it again.
template <class Self, class Record>
class GuildWarRecordRow : public GuildWarRow {
public:
    void setData(const Record& record) {
        _record = record;
        static_cast<Self*>(this)->update();
    }
    [[nodiscard]] const Record& record() const { return _record; }

protected:
    Record _record;
};

}  // namespace screens
