/*
 * Holds the event names as compile-time strings and declares the lookup that turns one into its
 * token. A name is more than a label: Token appends it to "AnalyticsTokens." to form the settings
 * key, so the text must match the settings entry character for character. Changing a string here
 * without changing the setting loses the token.
 */
#pragma once

#include <string>
#include <string_view>

// The analytics events. Each constant is the event's name; its six-character token is a setting of
// the build ("AnalyticsTokens" in the Settings resource), issued by the analytics service.
namespace AdjustKey {

// The view points at a string literal, so a copy of it can be kept for the program's whole run.
inline constexpr std::string_view UserOpen_New = "UserOpen_New";
// The spelling "rentention" is part of the key; correcting it in these three strings alone would
// make Token ask for a setting of another name.
inline constexpr std::string_view rentention_user_1d = "rentention_user_1d";
inline constexpr std::string_view rentention_user_3d = "rentention_user_3d";
inline constexpr std::string_view rentention_user_7d = "rentention_user_7d";
inline constexpr std::string_view all_all_iap_user_1 = "all_all_iap_user_1";
// From here to speed_build, each _imp name has a _click partner; the two are separate keys and
// need a settings entry each.
inline constexpr std::string_view speed_check_video_ad_imp = "speed_check_video_ad_imp";
inline constexpr std::string_view speed_check_video_ad_click = "speed_check_video_ad_click";
inline constexpr std::string_view state_loan_video_ad_imp = "state_loan_video_ad_imp";
inline constexpr std::string_view state_loan_video_ad_click = "state_loan_video_ad_click";
inline constexpr std::string_view boost_profits_video_ad_imp = "boost_profits_video_ad_imp";
inline constexpr std::string_view boost_profits_video_ad_click = "boost_profits_video_ad_click";
inline constexpr std::string_view extra_passenger_video_ad_imp = "extra_passenger_video_ad_imp";
inline constexpr std::string_view extra_passenger_video_ad_click = "extra_passenger_video_ad_click";
inline constexpr std::string_view free_plane_video_ad_imp = "free_plane_video_ad_imp";
inline constexpr std::string_view free_plane_video_ad_click = "free_plane_video_ad_click";
inline constexpr std::string_view offline_video_ad_imp_15 = "offline_video_ad_imp_15";
// This ends in "click15" with no underscore before the number, while its partner ends in "imp_15",
// so neither name can be derived from the other by swapping a word.
inline constexpr std::string_view offline_video_ad_click15 = "offline_video_ad_click15";
inline constexpr std::string_view speed_build_video_ad_imp = "speed_build_video_ad_imp";
inline constexpr std::string_view speed_build_video_ad_click = "speed_build_video_ad_click";
inline constexpr std::string_view build_smokingroom_user = "build_smokingroom_user";
inline constexpr std::string_view build_cafeteria_user = "build_cafeteria_user";
inline constexpr std::string_view build_supermarket_user = "build_supermarket_user";
inline constexpr std::string_view build_premiumlounge_user = "build_premiumlounge_user";
inline constexpr std::string_view build_restroom_user = "build_restroom_user";
inline constexpr std::string_view finish_beginner_user = "finish_beginner_user";
// The numbers rise by 10 up to 100 and by 100 from there to 600, so a name built from a level
// exists only at those steps; 150, for instance, has no constant.
inline constexpr std::string_view arrive_lv10_user = "arrive_lv10_user";
inline constexpr std::string_view arrive_lv20_user = "arrive_lv20_user";
inline constexpr std::string_view arrive_lv30_user = "arrive_lv30_user";
inline constexpr std::string_view arrive_lv40_user = "arrive_lv40_user";
inline constexpr std::string_view arrive_lv50_user = "arrive_lv50_user";
inline constexpr std::string_view arrive_lv60_user = "arrive_lv60_user";
inline constexpr std::string_view arrive_lv70_user = "arrive_lv70_user";
inline constexpr std::string_view arrive_lv80_user = "arrive_lv80_user";
inline constexpr std::string_view arrive_lv90_user = "arrive_lv90_user";
inline constexpr std::string_view arrive_lv100_user = "arrive_lv100_user";
inline constexpr std::string_view arrive_lv200_user = "arrive_lv200_user";
inline constexpr std::string_view arrive_lv300_user = "arrive_lv300_user";
inline constexpr std::string_view arrive_lv400_user = "arrive_lv400_user";
inline constexpr std::string_view arrive_lv500_user = "arrive_lv500_user";
inline constexpr std::string_view arrive_lv600_user = "arrive_lv600_user";
// Declared; no rule sends them.
inline constexpr std::string_view purchase_summary = "purchase_summary";
inline constexpr std::string_view purchase_value = "purchase_value";

// The configured token of an event; empty when the settings have none.
std::string Token(std::string_view key);

} // namespace AdjustKey
