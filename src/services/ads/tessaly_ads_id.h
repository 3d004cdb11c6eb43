#pragma once

/// The names by which an ad network knows the game and its ad units. None of them is a secret.
namespace tg::TessalyAdsID {

inline constexpr char sdkKey[] =
    "Tallowgate_house_spots_00000000000000000000"
    "0000000000000000000000000000000000000000000";
inline constexpr char rewardID[] = "7a110a9a7e000001";
inline constexpr char interstitialID[] = "7a110a9a7e000002";
inline constexpr char appOpenID[] = "";

}  // namespace tg::TessalyAdsID
