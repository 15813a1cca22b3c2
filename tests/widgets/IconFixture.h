#pragma once
// A shown scene with a touch group, the kit's sheets loaded as the game loads them (each icon loads its own
// pictures), the sample tables with room for a test's own in front of them, and every reported problem collected.

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string_view>
#include <vector>

#include "base/Owner.h"
#include "engine/UiFixture.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"

class IconFixture : public UiFixture, public base::Owner {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        std::filesystem::create_directories(_updates);
        auto& assets = engine::Assets::getInstance();
        assets.setRoots(assets.packagedRoot(), _updates);
    }
    void TearDown() override {
        UiFixture::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(_updates, ignored);
    }

    // Puts a table in front of the packed one.
    template <class Table>
    void writeTable(std::string_view file, const Table& table) {
        std::ofstream out(_updates / file, std::ios::binary);
        out << table.SerializeAsString();
        ASSERT_TRUE(out.good());
    }

    // A bag stack of a sample item.
    static std::shared_ptr<const model::Item> stack(int id, int baseId, int quantity) {
        auto item = std::make_shared<model::Item>();
        item->setItemInfo(id, baseId, quantity);
        return item;
    }

private:
    std::filesystem::path _updates =
        std::filesystem::temp_directory_path() / ("talsun-icons-" + std::to_string(std::random_device{}()));
};
