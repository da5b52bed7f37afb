#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Opens web pages (privacy policy, terms of use) in the player's browser; the game has no website,
// so its own pages ship in resources/Pages and are opened from a file address.
namespace WebPage {

// Settings keys of the addresses.
inline constexpr std::string_view PrivacyPolicyKey = "WebPages.PrivacyPolicy";
inline constexpr std::string_view TermsOfUseKey = "WebPages.TermsOfUse";
inline constexpr std::string_view SupportMailKey = "WebPages.SupportMail";
inline constexpr std::string_view StorePageKey = "WebPages.StorePage";

// True for an absolute http or https address with a host and without spaces or control characters:
// the only kind of text handed to the browser.
bool IsWebAddress(std::string_view url);

// Opens the address in the system browser. False, with a log line, when it is not a web address or
// no browser could be started.
bool Open(std::string_view url);
// The file address of an HTML page shipped in the resources folder ("Pages/PrivacyPolicy.html");
// nullopt for anything that is not such a file inside that folder.
std::optional<std::string> ShippedPageAddress(std::string_view page);
// Opens a new mail to `address` with `subject` in the player's mail program ("mailto:", the subject
// percent-escaped). False, with a log line, when the address is not a plain mail address.
bool OpenMail(std::string_view address, std::string_view subject);
// Opens what the settings hold under `key`: a web address, or a page shipped with the game.
bool OpenSetting(std::string_view key);

// What starts the browser; by default "xdg-open" run directly, without a shell. Tests put a recorder
// in its place; an empty function brings the default back.
using Launcher = std::function<bool(const std::string& url)>;
void SetLauncher(Launcher launcher);

} // namespace WebPage
