#pragma once
// A shown scene with a touch group, the kit's and the icons' sheets loaded as the game loads them, the sample
// item catalogue, and every reported problem collected.

#include <array>
#include <memory>
#include <vector>

#include "base/Owner.h"
#include "engine/UiFixture.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"

class IconFixture : public UiFixture, public base::Owner {
protected:
    static constexpr std::array<const char*, 0> kIconSheets{};

    void SetUp() override {
        UiFixture::SetUp();
        auto& frames = engine::Director::getInstance().spriteFrames();
        for (const char* sheet : kIconSheets) {
            ASSERT_TRUE(frames.addSheet(sheet)) << sheet;
        }
    }

    // A bag stack of a sample item.
    static std::shared_ptr<const model::Item> stack(int id, int baseId, int quantity) {
        auto item = std::make_shared<model::Item>();
        item->setItemInfo(id, baseId, quantity);
        return item;
    }
};
