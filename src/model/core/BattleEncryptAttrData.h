#pragma once
// The attributes of one fighter record, by attribute key ("hp", "atk", ..., "hp_cur"). A masked holder keeps every
// value masked with the battle's mask and unmasks it when it is read, so that the values that decide a battle
// never stand in memory as they are; an unmasked holder keeps them plain. A holder is a value: copies are
// independent.
//
//   model::BattleEncryptAttrData attrs;
//   attrs.setIsEncrypt(true);
//   attrs.setAttr(model::AttrHelper::hp, 500);
//   attrs.getAttr("hp");   // 500

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace google::protobuf {
template <typename T>
class RepeatedPtrField;
}
namespace pb {
class encrypted_attr_info;
}

namespace model {

class BattleEncryptAttrData {
public:
    // Whether values are held masked; changes no stored value.
    void setIsEncrypt(bool encrypt) { _isEncrypt = encrypt; }
    [[nodiscard]] bool isEncrypt() const { return _isEncrypt; }

    // The start reply's attributes, masked by the server already, stored as they arrived under the key of their
    // attribute number; a number that is no attribute is skipped.
    void setServerAttrs(const google::protobuf::RepeatedPtrField<pb::encrypted_attr_info>& attrs);
    // Plain values by key, copied unchanged.
    void setClientAttrs(const std::map<std::string, double>& attrs);
    // Stores the value under the key of the flag, masked when the holder is masked.
    void setAttr(int flag, double value);

    // The plain value under the key (a flag is turned into its key first). Nothing is stored: nothing from an
    // unmasked holder, 0 from a masked one.
    [[nodiscard]] std::optional<double> getAttr(int flag) const;
    [[nodiscard]] std::optional<double> getAttr(std::string_view key) const;
    // Every key with its plain value.
    [[nodiscard]] std::map<std::string, double> getDecryptAttrs() const;

private:
    using Stored = std::variant<double, std::string>;  // plain, or masked
    [[nodiscard]] double plain(const Stored& value) const;

    bool _isEncrypt = false;
    std::map<std::string, Stored, std::less<>> _attrs;
};

}  // namespace model
