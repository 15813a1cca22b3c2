#pragma once
// The server's notices: kept by id, numbered as pages newest first, popped up after login, dropped when they
// expire, and the HUD's notice button and red dot kept up to date.
//
//   auto& notices = model::NoticeDataProxy::getInstance();
//   notices.makeNoticeBySvr(reply.notice_info().notices());
//   notices.checkPopNotice();   // the window opens at page 1 for a pop-up notice

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Run.h"
#include "protocol/common.pb.h"

namespace model {

// One notice of the board.
struct NoticeVo {
    int idx = 0;  // its page, 1 the newest; given by each numbering
    int id = 0;
    std::string title;
    std::string from;
    std::int64_t time = 0;
    std::int64_t cleanTime = 0;
    std::string content;  // lines of rich-text elements, as JSON
    std::string signname;
    std::optional<std::vector<pb::item_info>> iteminfos;
    bool isPop = false;
    int isShowTip = 0;
    int isAutoRemove = 0;

    [[nodiscard]] bool hasItems() const { return iteminfos && !iteminfos->empty(); }
};

class NoticeDataProxy : public base::Singleton<NoticeDataProxy> {
public:
    using Notices = google::protobuf::RepeatedPtrField<pb::notice_struct>;

    void makeNoticeBySvr(const Notices& notices);
    [[nodiscard]] static std::shared_ptr<NoticeVo> createNoticeVo() { return std::make_shared<NoticeVo>(); }
    void setNoticeVo(std::shared_ptr<NoticeVo> vo);
    [[nodiscard]] std::shared_ptr<NoticeVo> getNoticeVoById(int id) const;
    [[nodiscard]] const std::map<int, std::shared_ptr<NoticeVo>>& getNoticeVoList() const { return noticeVoList; }
    // Nothing in the running game calls it.
    void cleanNoticeVoList() { noticeVoList.clear(); }

    // Numbers the pages, newest first.
    void sortNotice();
    // Numbers the pages and gives the notice of the page; nothing outside 1 to the number of notices.
    [[nodiscard]] std::shared_ptr<NoticeVo> getNoticeVoByIdx(int page);

    // The HUD marks, and the window for a pop-up notice of a player who has chosen gender and name.
    void checkPopNotice();
    void isPopNotice();
    void cleanPop();
    // Drops the notices whose end is reached.
    void checkRemoveNotice();
    // Takes the HUD marks away that no notice asks for.
    void refreshViewTips() const;
    // Drops auto-delete notices without attachments.
    void cleanAutoRemove();

    int nowPageIdx = 0;
    // The notice that the window drew last, whose page an expiry turns to when it remains.
    int nowNoticeId = 0;

private:
    friend base::Singleton<NoticeDataProxy>;
    NoticeDataProxy() = default;

    std::map<int, std::shared_ptr<NoticeVo>> noticeVoList;
};

}  // namespace model
