#include "bridge/notice/DesktopNotifier.h"

#include <gio/gio.h>

#include <array>
#include <cstdlib>

#include "base/Log.h"

namespace bridge {

namespace {

constexpr int kCallTimeoutMs = 2000;

struct KnownNotice {
    std::string_view name;
    std::string_view body;
};

// The notices that the game schedules, and what each tells the player.
constexpr std::array kNotices = {
    KnownNotice{"com.morvent.talsun.action_str_one", "It is midday: your heroes have rested. Come back and fight!"},
    KnownNotice{"com.morvent.talsun.action_str_two", "Evening has come: new battles are waiting for your team."},
    KnownNotice{"com.morvent.talsun.ONE_DAY_TIPS", "Your heroes miss you. Come back for today's rewards!"},
    KnownNotice{"com.morvent.talsun.ONE_WEEK_TIPS", "A week has passed. New adventures await you in Talsun."},
    KnownNotice{"com.morvent.talsun.LOTTERY_48H_TIPS", "A free chest is ready to be opened."},
    KnownNotice{"com.morvent.talsun.FULL_PHYS_TIPS", "Your energy is full again."},
};

}  // namespace

struct DesktopNotifier::Bus {
    explicit Bus(GDBusConnection* c) : connection(c) {}
    ~Bus() { g_object_unref(connection); }
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;
    GDBusConnection* connection;  // a reference of our own
};

NoticeText noticeText(std::string_view name) {
    for (const auto& known : kNotices) {
        if (known.name == name) return {"Talsun", std::string(known.body)};
    }
    return {"Talsun", "Something is waiting for you in Talsun."};
}

DesktopNotifier::DesktopNotifier() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address) {
        base::log::info("Notice >> no session bus: local notices are only logged");
        return;
    }
    GError* error = nullptr;
    GDBusConnection* connection = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!connection) {
        base::log::info("Notice >> the session bus is not reachable ({}): local notices are only logged",
                        error ? error->message : "no reason given");
        if (error) g_error_free(error);
        return;
    }
    // The shared session connection would end the process if the bus went away; the game carries on instead.
    g_dbus_connection_set_exit_on_close(connection, FALSE);
    _bus = std::make_unique<Bus>(connection);
}

DesktopNotifier::~DesktopNotifier() = default;

bool DesktopNotifier::show(std::string_view name) {
    const NoticeText text = noticeText(name);
    base::log::info("Notice >> {}: {}", name, text.body);
    if (!_bus) return false;
    // Sent without waiting for the answer (the bus has its own thread), so that a frame never waits on the desktop.
    g_dbus_connection_call(
        _bus->connection, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
        "org.freedesktop.Notifications", "Notify",
        g_variant_new("(susssasa{sv}i)", "Talsun", 0u, "", text.title.c_str(), text.body.c_str(), nullptr, nullptr, -1),
        G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, nullptr, nullptr);
    return true;
}

}  // namespace bridge
