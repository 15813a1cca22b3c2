// Local notices reach the desktop's notification service over a private session bus, and the game carries on
// where there is none.

#include <gio/gio.h>
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "Fixture.h"
#include "bridge/notice/DesktopNotifier.h"

namespace {

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // Keeps the name as a bare pointer, so it must outlive the object, as string literals do. A
    // null value removes the variable. The change applies to the whole process until the
    // destructor runs.
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // The old value is copied, since the setenv or unsetenv below may invalidate what getenv
        // returned. An unset variable leaves _old empty, which the destructor tells apart from a
        // variable set to nothing.
        if (const char* old = std::getenv(name)) _old = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (_old) {
            setenv(_name, _old->c_str(), 1);
        } else {
            unsetenv(_name);
        }
    }

private:
    const char* _name;
    std::optional<std::string> _old;
};

// A stand-in for the desktop's notification service: owns its well-known name on the bus and records each
// Notify call's summary and body.
class FakeNotificationService {
public:
    explicit FakeNotificationService() {
        // Started in the body rather than the initializer list, because _thread is declared first
        // and serve() uses the members after it.
        _thread = std::thread([this] { serve(); });
        std::unique_lock lock(_mutex);
        // Returns as soon as serve() reports a bus, or after ten seconds without one, so callers
        // must check ready() before relying on the service.
        _changed.wait_for(lock, std::chrono::seconds(10), [this] { return _ready; });
    }
    ~FakeNotificationService() {
        // _loop stays null when there was no bus; serve() then ends by itself and only the join is
        // left.
        if (_loop) g_main_loop_quit(_loop);
        _thread.join();
    }

    // Notifications arrive on the service thread, so a test waits for a count instead of looking
    // at once; false means that ten seconds went by.
    bool waitFor(std::size_t count) {
        std::unique_lock lock(_mutex);
        return _changed.wait_for(lock, std::chrono::seconds(10), [&] { return _shown.size() >= count; });
    }
    // Hands out a copy made under the lock, because the service thread may append at any moment.
    std::vector<std::pair<std::string, std::string>> shown() {
        std::lock_guard lock(_mutex);
        return _shown;
    }
    bool ready() const { return _ready; }

private:
    // GDBus calls this on the service thread with the pointer given at registration as self, which
    // is how a static function reaches the object.
    static void onCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self) {
        auto* me = static_cast<FakeNotificationService*>(self);
        if (std::string(method) == "Notify") {
            const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
            guint32 replaces = 0;
            GVariantIter *actions = nullptr, *hints = nullptr;
            gint32 timeout = 0;
            // The "&s" parts are borrowed pointers into parameters and are not freed, while the
            // array and the dictionary come back as iterators that have to be freed below.
            g_variant_get(parameters, "(&su&s&s&sasa{sv}i)", &app, &replaces, &icon, &summary, &body, &actions, &hints,
                          &timeout);
            {
                std::lock_guard lock(me->_mutex);
                // Copies both texts into strings, so they remain after the message is released.
                me->_shown.emplace_back(summary, body);
            }
            g_variant_iter_free(actions);
            g_variant_iter_free(hints);
            me->_changed.notify_all();
            // The caller is owed a reply with a notification id; returning the value also gives up
            // the invocation, so it must not be used afterwards.
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", 1u));
        }
    }

    void serve() {
        GMainContext* context = g_main_context_new();
        // Makes this context the thread's default before the object is registered, since GDBus
        // delivers method calls to the context that was the default at registration.
        g_main_context_push_thread_default(context);
        GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
        static const char* kXml =
            "<node><interface name='org.freedesktop.Notifications'><method name='Notify'>"
            "<arg type='s' direction='in'/><arg type='u' direction='in'/><arg type='s' direction='in'/>"
            "<arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='as' direction='in'/>"
            "<arg type='a{sv}' direction='in'/><arg type='i' direction='in'/><arg type='u' direction='out'/>"
            "</method></interface></node>";
        GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(kXml, nullptr);
        static const GDBusInterfaceVTable kVtable = {&onCall, nullptr, nullptr, {}};
        if (bus) {
            // The object is registered before the name is requested, so whoever finds the name on
            // the bus also finds something to call.
            g_dbus_connection_register_object(bus, "/org/freedesktop/Notifications", info->interfaces[0], &kVtable,
                                              this, nullptr, nullptr);
            GVariant* reply = g_dbus_connection_call_sync(
                bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                g_variant_new("(su)", "org.freedesktop.Notifications", 0u), G_VARIANT_TYPE("(u)"),
                G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
            if (reply) g_variant_unref(reply);
            _loop = g_main_loop_new(context, FALSE);
        }
        {
            // Set only once the loop exists and the name has been requested. Taking the lock means
            // the constructor, on waking, also sees the _loop written above.
            std::lock_guard lock(_mutex);
            _ready = bus != nullptr;
        }
        _changed.notify_all();
        if (_loop) {
            // Blocks here and serves calls until the destructor quits the loop.
            g_main_loop_run(_loop);
            g_main_loop_unref(_loop);
        }
        g_dbus_node_info_unref(info);
        if (bus) g_object_unref(bus);
        g_main_context_pop_thread_default(context);
        g_main_context_unref(context);
    }

    std::thread _thread;
    GMainLoop* _loop = nullptr;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _ready = false;
    std::vector<std::pair<std::string, std::string>> _shown;
};

class Notices : public test::BridgeTest {};

TEST_F(Notices, DueNoticesReachTheDesktopWhileTheGameRuns) {
    GTestDBus* testBus = g_test_dbus_new(G_TEST_DBUS_NONE);
    g_test_dbus_up(testBus);  // a private session bus; sets DBUS_SESSION_BUS_ADDRESS
    {
        // Lives in an inner block so that its thread is joined and its connection released before
        // the bus is shut down.
        FakeNotificationService desktop;
        ASSERT_TRUE(desktop.ready());
        start(1);
        const std::int64_t now = test::wallMs();
        // Due times are in seconds while pump() takes milliseconds. With now at 1,000,900 the
        // notice is due at second 1060; the frame at 1,059,900 is too early and the one at
        // 1,061,900 is late enough.
        global().addOneNoticeByUnixTime("com.morvent.talsun.FULL_PHYS_TIPS", now / 1000 + 60);
        global().addOneNotice("com.morvent.talsun.action_str_one", 12, 0, 0);
        global().pump(now);
        global().pump(now + 59'000);
        global().pump(now + 61'000);  // the energy notice falls due
        ASSERT_TRUE(desktop.waitFor(1));
        EXPECT_EQ(desktop.shown(),
                  (std::vector<std::pair<std::string, std::string>>{{"Talsun", "Your energy is full again."}}));

        // A cancelled notice stays quiet: the next one to reach the desktop is the one scheduled after it.
        global().cancelOneNotice("com.morvent.talsun.action_str_one");
        global().addOneNoticeByUnixTime("com.morvent.talsun.LOTTERY_48H_TIPS", now / 1000 + std::int64_t{3} * 86'400);
        // Jumps four days ahead, past the chest notice due after three and past several noons, at
        // which the cancelled daily notice would have shown up.
        global().pump(now + std::int64_t{4} * 86'400'000);
        ASSERT_TRUE(desktop.waitFor(2));
        const auto shown = desktop.shown();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].second, "A free chest is ready to be opened.");
        // Ends the game's run while the bus is still up, so the bridge does not outlive the
        // service it talks to.
        run.clear();
    }
    g_test_dbus_down(testBus);
    g_object_unref(testBus);
}

TEST_F(Notices, WithoutADesktopNoticesAreOnlyLogged) {
    ScopedEnv noBus("DBUS_SESSION_BUS_ADDRESS", nullptr);
    bridge::DesktopNotifier notifier;
    EXPECT_FALSE(notifier.show("com.morvent.talsun.ONE_DAY_TIPS"));
    // The text comes from a lookup that needs no desktop, so it is there even when showing fails.
    EXPECT_EQ(bridge::noticeText("com.morvent.talsun.ONE_DAY_TIPS").body,
              "Your heroes miss you. Come back for today's rewards!");
}

TEST_F(Notices, PasswordsFallBackToTheFileWhenTheBusHasNoSecretService) {
    // The address names a socket that does not exist, so connecting fails and the Auto backend
    // chosen below has to use the file. The fixture's own default, FileOnly, would not try the bus
    // at all.
    ScopedEnv deadBus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/talsun-test-bus");
    start(1, [](bridge::BridgeSettings& s) { s.passwords = bridge::RememberedPasswords::Backend::Auto; });
    ASSERT_TRUE(global().setRememberedPassword("player", "hunter2"));
    EXPECT_EQ(global().getRememberedPassword("player"), "hunter2");
    EXPECT_TRUE(std::filesystem::exists(dataDir / "credentials.dat"));
}

}  // namespace
