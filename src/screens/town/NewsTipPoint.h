#pragma once
// A red dot that says a button or a building has something new: the image "tips_point.png", made once for its
// host under one tag and reused, pulsing for as long as it shows.

#include <memory>

#include "engine/ui/ImageView.h"

namespace screens {

class NewsTipPoint : public engine::ui::ImageView {
public:
    static constexpr int kTag = 2866;

    static std::shared_ptr<NewsTipPoint> create();
    // The pulse from its start: up to 1.1 in 0.6 s, down to 0.9 in 0.6 s, for ever.
    void playAct();
};

}  // namespace screens
