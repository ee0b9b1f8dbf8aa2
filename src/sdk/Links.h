#pragma once

/// Every address that the game can open. They all lie under domains that are reserved for examples: a publisher puts
/// its own here, and nowhere else.
namespace links {

inline constexpr const char* CONTACT_MAIL = "support@example.com";
inline constexpr const char* PUBLISHER = "https://publisher.example.com/";

inline constexpr const char* STORE_ANDROID = "https://android-store.example.com/apps/yorun";
inline constexpr const char* STORE_IOS = "https://ios-store.example.com/app/id0000000000";
inline constexpr const char* REVIEWS_IOS = "https://ios-store.example.com/app/id0000000000/reviews?sort=newest";
/// Opens the phone's own store; the application's identifier follows.
inline constexpr const char* MARKET_ANDROID = "market://details?id=";
inline constexpr const char* DEVELOPER_ANDROID = "https://android-store.example.com/developers/yorun";
inline constexpr const char* DEVELOPER_IOS = "https://ios-store.example.com/developers/yorun";

inline constexpr const char* LINE = "https://line.example.com/yorun";
inline constexpr const char* TWITTER = "https://twitter.example.com/yorun";
inline constexpr const char* INSTAGRAM = "https://instagram.example.com/yorun";
inline constexpr const char* TIKTOK = "https://tiktok.example.com/yorun";
/// "{0}" stands for the percent-encoded text.
inline constexpr const char* SHARE_TWITTER = "https://twitter.example.com/share?text={0}";
inline constexpr const char* SHARE_LINE = "https://line.example.com/share?text={0}";

inline constexpr const char* PRIVACY = "https://example.com/yorun/privacy";
inline constexpr const char* PRIVACY_ANDROID_CHINA = "https://publisher.example.com/privacy/china";
inline constexpr const char* PRIVACY_ANDROID = "https://publisher.example.com/privacy/android";
inline constexpr const char* PRIVACY_IOS = "https://publisher.example.com/privacy/ios";

/// A sheet's id follows.
inline constexpr const char* SPREADSHEETS = "https://docs.example.com/spreadsheets/d/";

} // namespace links
