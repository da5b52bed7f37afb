#pragma once

#include <functional>
#include <string>
#include <string_view>

// Opens web pages (privacy policy, terms of use) in the player's browser.
namespace WebPage {

// Settings keys of the addresses.
inline constexpr std::string_view PrivacyPolicyKey = "WebPages.PrivacyPolicy";
inline constexpr std::string_view TermsOfUseKey = "WebPages.TermsOfUse";

// True for an absolute http or https address with a host and without spaces or control characters:
// the only kind of text handed to the browser.
bool IsWebAddress(std::string_view url);

// Opens the address in the system browser. False, with a log line, when it is not a web address or
// no browser could be started.
bool Open(std::string_view url);
// Opens the address stored in the settings under `key`.
bool OpenSetting(std::string_view key);

// What starts the browser; by default "xdg-open" run directly, without a shell. Tests put a recorder
// in its place; an empty function brings the default back.
using Launcher = std::function<bool(const std::string& url)>;
void SetLauncher(Launcher launcher);

} // namespace WebPage
