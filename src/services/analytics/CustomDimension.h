/*
 * Holds the slot numbers under which Loco hands values to the analytics service, which must stay
 * distinct because two equal numbers would overwrite each other's value.
 */
#pragma once

namespace vellmora {

/// The numbers of the analytics service's custom dimensions.
struct CustomDimension {
    static constexpr int Buildings = 0;
    static constexpr int SessionBucket = 1;
    static constexpr int SignIn = 2;
    static constexpr int PayerTier = 3;
    // The numbers 4 and 6 have no name here, so this is not a dense range to loop over.
    static constexpr int Developer = 5;
    static constexpr int BoosterTrack = 7;
    static constexpr int IncomeTrack = 8;
    static constexpr int AttributionNetwork = 9;
    static constexpr int AttributionCampaign = 10;
    static constexpr int ExperimentName = 11;
    static constexpr int ExperimentGroup = 12;
    static constexpr int ExperimentConfig = 13;

    /// The values of `SignIn`.
    static constexpr const char* SignedIn = "FB";
    static constexpr const char* SignedOut = "no_auth";
};

}  // namespace vellmora
