#pragma once
// The battle records that players upload for replay (arena and resource-dungeon battles), kept by their key for
// every player of the server, bytes and both lengths as they came.

#include <cstdint>
#include <optional>
#include <string>

namespace standin {

class Store;

struct BattleRecord {
    std::string bytes;        // compressed, as uploaded
    std::int32_t before = 0;  // the length before compression
    std::int32_t after = 0;   // and after
    friend bool operator==(const BattleRecord&, const BattleRecord&) = default;
};

class BattleRecords {
public:
    // Makes the table, and moves in the records that an earlier form of the state kept among its settings.
    explicit BattleRecords(Store& store);

    void keep(const std::string& key, const BattleRecord& record);
    [[nodiscard]] std::optional<BattleRecord> find(const std::string& key);

private:
    Store& _store;
};

}  // namespace standin
