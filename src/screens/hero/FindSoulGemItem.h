#pragma once
// The soul-stone guide's row: as an obtain guide's row, but the arena, the Sky Altar and the tower stand for their
// shops, the shops and the campaign map are never sources, and the chapter number is written in words.

#include <memory>

#include "screens/hero/FindEqmItem.h"

namespace screens {

class FindSoulGemItem : public FindEqmItem {
public:
    static std::shared_ptr<FindSoulGemItem> create();

protected:
    [[nodiscard]] std::span<const Feature> features() const override;
    [[nodiscard]] std::string chapterText(int chapterId) const override;
};

}  // namespace screens
