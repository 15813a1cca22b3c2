/*
 * Keeps a fighter's attributes in one map where each entry carries its own form: a number is
 * plain, a text is masked. The setters choose the form and plain() tells them apart on reading.
 * Unmasking uses the mask that BattleMask holds at that moment, so it must still be the one the
 * value was masked with.
 */
#include "model/core/BattleEncryptAttrData.h"

#include "model/core/AttrHelper.h"
#include "model/core/BattleMask.h"
#include "protocol/common.pb.h"

namespace model {

void BattleEncryptAttrData::setServerAttrs(const google::protobuf::RepeatedPtrField<pb::encrypted_attr_info>& attrs) {
    for (const auto& attr : attrs) {
        if (const auto key = AttrHelper::getAttrStrFlag(attr.name())) _attrs[std::string(*key)] = attr.val();
    }
}

// Keys already present are overwritten and the others stay, so this merges into what is stored.
void BattleEncryptAttrData::setClientAttrs(const std::map<std::string, double>& attrs) {
    for (const auto& [key, value] : attrs)
        _attrs[key] = value;
}

void BattleEncryptAttrData::setAttr(int flag, double value) {
    const auto key = AttrHelper::getAttrStrFlag(flag);
    if (!key) return;
    if (_isEncrypt) {
        _attrs[std::string(*key)] = BattleMask::getInstance().maskValue(value);
    } else {
        _attrs[std::string(*key)] = value;
    }
}

// The stored type decides, not _isEncrypt, so plain numbers from setClientAttrs also read back
// unchanged from a masked holder.
double BattleEncryptAttrData::plain(const Stored& value) const {
    if (const auto* number = std::get_if<double>(&value)) return *number;
    return BattleMask::getInstance().unmaskValue(std::get<std::string>(value));
}

std::optional<double> BattleEncryptAttrData::getAttr(int flag) const {
    const auto key = AttrHelper::getAttrStrFlag(flag);
    if (!key) return _isEncrypt ? std::optional<double>(0) : std::nullopt;
    return getAttr(*key);
}

std::optional<double> BattleEncryptAttrData::getAttr(std::string_view key) const {
    const auto found = _attrs.find(key);
    if (found == _attrs.end()) return _isEncrypt ? std::optional<double>(0) : std::nullopt;
    return plain(found->second);
}

std::map<std::string, double> BattleEncryptAttrData::getDecryptAttrs() const {
    std::map<std::string, double> attrs;
    for (const auto& [key, value] : _attrs)
        attrs[key] = plain(value);
    return attrs;
}

}  // namespace model
