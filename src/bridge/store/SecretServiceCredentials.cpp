/*
 * Keeps each password as an item of the desktop's secret service through libsecret, found again by
 * schema and account name. The calls are synchronous, so the caller blocks until the service
 * answers. Errors go through report(), which turns them into a log line and a bool.
 */
#include "bridge/store/SecretServiceCredentials.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <string>

#include "base/Log.h"

namespace bridge {

namespace {

// Stored items are found by this schema name and attribute; changing either would lose sight of
// them. The null name ends the attribute list.
const SecretSchema* schema() {
    static const SecretSchema kSchema = {
        "org.talsun.Password",
        SECRET_SCHEMA_NONE,
        {{"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
        0,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr,
        nullptr};
    return &kSchema;
}

// Logs what went wrong (never the secret) and frees the error.
bool report(GError* error, const char* what) {
    if (!error) return true;
    base::log::warn("Credentials >> secret service could not {}: {}", what, error->message);
    g_error_free(error);
    return false;
}

}  // namespace

bool SecretServiceCredentials::available() {
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus) return false;
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, nullptr, &error);
    // The false holds even if no error was set, a case in which report() returns true.
    if (!service) return report(error, "be reached") && false;
    g_object_unref(service);
    return true;
}

bool SecretServiceCredentials::put(std::string_view account, std::string_view password) {
    // The C calls need a terminating null, which a string_view does not promise.
    const std::string name(account);
    const std::string secret(password);
    GError* error = nullptr;
    const gboolean ok =
        secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, ("Talsun account " + name).c_str(),
                                   secret.c_str(), nullptr, &error, "account", name.c_str(), nullptr);
    return report(error, "store a password") && ok;
}

std::optional<std::string> SecretServiceCredentials::get(std::string_view account) {
    const std::string name(account);
    GError* error = nullptr;
    gchar* secret = secret_password_lookup_sync(schema(), nullptr, &error, "account", name.c_str(), nullptr);
    // A null secret without an error means that none is stored for the account; nothing is logged
    // then.
    if (!report(error, "look a password up") || !secret) return std::nullopt;
    std::string out(secret);
    // Wipes the memory before freeing it, which g_free() would not do.
    secret_password_free(secret);
    return out;
}

void SecretServiceCredentials::remove(std::string_view account) {
    const std::string name(account);
    GError* error = nullptr;
    secret_password_clear_sync(schema(), nullptr, &error, "account", name.c_str(), nullptr);
    // Clearing an account that has no item sets no error, so it passes silently.
    report(error, "remove a password");
}

}  // namespace bridge
