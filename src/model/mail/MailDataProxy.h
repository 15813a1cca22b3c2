#pragma once
// The mail model: the player's mails as the server last sent them, and the read state of each as this device
// remembers it (the key "mailId<sess_id>" of the device store: 1 shown while it had attachments, 2 shown with
// none or claimed; no key, never shown here).
//
//   auto& mails = model::MailDataProxy::getInstance();
//   if (mails.isHasUnreadLettle() == 0) ...   // some mail of the snapshot was never shown on this device

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Run.h"
#include "protocol/common_2.pb.h"

namespace model {

// The read state of a mail on this device.
namespace LettleType {
inline constexpr int UN_READ = 0;
inline constexpr int HAS_REWARD_UN_GET = 1;
inline constexpr int HAS_READ = 2;
}  // namespace LettleType

// The kind of a mail; any other value is an ordinary mail.
namespace MailType {
inline constexpr int Organiz = 1;     // a guild mail: without attachments it can be sent back once
inline constexpr int AutoRemove = 3;  // leaves the mailbox once claimed
}  // namespace MailType

struct LettleItemVo {
    int id = 0;  // the mail's sess_id
    int channelId = 0;
    int zoneId = 0;
    std::string title;
    std::string from;
    std::string content;
    std::int64_t time = 9999999999;
    std::string reward;  // "<base id>x<quantity>" pairs joined by ","; empty without attachments
    int status = LettleType::UN_READ;
    int hasFeedback = 0;
    int mailType = 0;
};

class MailDataProxy : public base::Singleton<MailDataProxy> {
public:
    [[nodiscard]] const std::map<int, std::shared_ptr<LettleItemVo>>& getLettleItemVos() const { return voList; }
    [[nodiscard]] std::shared_ptr<LettleItemVo> getLettleItemVoById(int id) const;
    [[nodiscard]] static std::shared_ptr<LettleItemVo> createLettleItemVo();
    void setLettleItemVo(std::shared_ptr<LettleItemVo> vo);
    void removeLettleItemVo(int id) { voList.erase(id); }

    void setInitMailList(std::vector<pb::mail_id> mails);
    // 0 when a mail of the snapshot's list was never shown on this device, else 1.
    [[nodiscard]] int isHasUnreadLettle() const;
    // Takes the HUD's mail dot away when every mail held has been shown here.
    void checkHasUnreadLettle() const;
    // The mails that deleting the read mails removes: no attachments left, and shown on this device.
    [[nodiscard]] std::vector<int> getCanCleanItemList() const;
    void clear() { voList.clear(); }

    // The device's record of a mail: its state, or nothing when it was never shown here.
    [[nodiscard]] static std::optional<int> storedStatus(int id);
    static void storeStatus(int id, int status);

private:
    friend base::Singleton<MailDataProxy>;
    MailDataProxy() = default;

    std::map<int, std::shared_ptr<LettleItemVo>> voList;
    std::vector<pb::mail_id> initMailList;
};

}  // namespace model
