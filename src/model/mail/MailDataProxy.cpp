/*
 * Holds the fetched mails by id and compares them with the read states in the device store. Two
 * lists live side by side: initMailList, the bare ids set through setInitMailList, and voList, the
 * full mails. The unread checks ask only whether a mail's key exists, not which state it holds.
 */
#include "model/mail/MailDataProxy.h"

#include <charconv>

#include "base/Format.h"
#include "bridge/Global.h"
#include "framework/Notifier.h"
#include "model/role/CharacterCfg.h"
#include "model/role/RoleKeys.h"
#include "protocol/common_2.pb.h"

namespace model {

namespace {

std::string keyOf(int id) {
    return base::formatText("mailId%d", id);
}

}  // namespace

std::optional<int> MailDataProxy::storedStatus(int id) {
    const auto text = bridge::Global::getInstance().getStringForKey(keyOf(id));
    if (!text) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be a number: "2" gives 2, while "2x" or an empty text gives UN_READ.
    // That differs from a missing key, which gives nothing.
    if (error != std::errc() || end != text->data() + text->size()) return LettleType::UN_READ;
    return value;
}

void MailDataProxy::storeStatus(int id, int status) {
    bridge::Global::getInstance().setStringForKey(keyOf(id), std::to_string(status));
}

std::shared_ptr<LettleItemVo> MailDataProxy::getLettleItemVoById(int id) const {
    const auto found = voList.find(id);
    return found == voList.end() ? nullptr : found->second;
}

std::shared_ptr<LettleItemVo> MailDataProxy::createLettleItemVo() {
    return std::make_shared<LettleItemVo>();
}

void MailDataProxy::setLettleItemVo(std::shared_ptr<LettleItemVo> vo) {
    if (vo) voList[vo->id] = std::move(vo);
}

void MailDataProxy::setInitMailList(std::vector<pb::mail_id> mails) {
    initMailList = std::move(mails);
}

int MailDataProxy::isHasUnreadLettle() const {
    for (const auto& mail : initMailList)
        if (!bridge::Global::getInstance().getStringForKey(keyOf(mail.sess_id()))) return 0;
    // An empty list also ends here and counts as having nothing unread.
    return 1;
}

void MailDataProxy::checkHasUnreadLettle() const {
    for (const auto& [id, vo] : voList)
        if (!bridge::Global::getInstance().getStringForKey(keyOf(id))) return;
    framework::Notifier::getInstance().dispatchCmd(CmdName::MAIN_HIDE_NEWS_TIP, std::string(NewTipsEnum::mail));
}

// A claimed mail qualifies too, since the claim's reply empties its reward text. The ids come in
// ascending order, as the map keeps them.
std::vector<int> MailDataProxy::getCanCleanItemList() const {
    std::vector<int> ids;
    for (const auto& [id, vo] : voList)
        if (vo->reward.empty() && bridge::Global::getInstance().getStringForKey(keyOf(id))) ids.push_back(id);
    return ids;
}

}  // namespace model
