#pragma once
// What the tests of the bag's and the forge's windows share: the commands that the windows send, caught at the
// sender in place of the network, the toasts that they show, and stacks put into the bag.
//
//   class ForgeTabsTest : public ItemWindowFixture { ... };
//   const auto gems = putInBag(7001, 41400, 3);
//   EXPECT_EQ(toasts.back(), "Not enough gold");

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Owner.h"
#include "engine/UiFixture.h"
#include "framework/ComSender.h"
#include "framework/ToastSink.h"
#include "model/item/Item.h"
#include "model/item/ItemManager.h"
#include "protocol/common.pb.h"

// A stack of the item, added to the bag so that requests may name it.
inline std::shared_ptr<model::Item> putInBag(int id, int baseId, int quantity) {
    pb::item_info info;
    info.set_id(id);
    info.set_base_id(baseId);
    info.set_quantity(quantity);
    google::protobuf::RepeatedPtrField<pb::item_info> list;
    *list.Add() = info;
    model::ItemManager::getInstance().addMultiItem(list);
    return model::ItemManager::getInstance().getItemById(id);
}

class ItemWindowFixture : public UiFixture, public base::Owner {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        auto& sender = framework::ComSender::getInstance();
        sender.useTransport(
            {*this, "wire", [this](std::uint32_t command, const std::string&, int) { commands.push_back(command); }});
        sender.setSteps({.isGameStarted = {*this, "started", [] { return true; }}});
        framework::ToastSink::getInstance().setShow(
            {*this, "toast", [this](const std::string& text) { toasts.push_back(text); }});
    }

    std::vector<std::uint32_t> commands;
    std::vector<std::string> toasts;
};
