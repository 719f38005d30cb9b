#pragma once

#include <array>
#include <string_view>

#include "platform/base/Geometry.h"
#include "platform/engine/animation/AnimatorId.h"

namespace vellmora {

/// The fixed tables that the money visuals and the list rows share.
struct Const {
    /// The banknote pictures by `BilletIndex`; the last one serves for all later indices.
    static constexpr auto BillNames = std::to_array<std::string_view>(
        {"1_61",     "2_61",      "5_61",     "10_61",     "25_61",     "100_61",    "10_93",
         "20_93",    "50_93",     "100_93",   "500_93",    "1000_93",   "5000_93",   "10000_93",
         "1_97",     "2_97",      "3_97",     "10_97",     "500_97",    "1000_97",   "5000_97",
         "10000_97", "100000_97", "5_Pounds", "10_Pounds", "20_Pounds", "50_Pounds", "5_Euro",
         "10_Euro",  "20_Euro",   "50_Euro",  "100_Euro",  "200_Euro",  "500_Euro"});

    /// The denomination labels by `BilletIndex`.
    // clang-format off
    static constexpr auto HandlerNames = std::to_array<std::string_view>({
        "1", "2", "5", "10", "20", "50", "100", "200", "500",
        "1k", "2k", "5k", "10k", "20k", "50k", "100k", "200k", "500k",
        "1m", "2m", "5m", "10m", "20m", "50m", "100m", "200m", "500m",
        "1b", "2b", "5b", "10b", "20b", "50b", "100b", "200b", "500b",
        "1kb", "2kb", "5kb", "10kb", "20kb", "50kb", "100kb", "200kb", "500kb",
        "1mb", "2mb", "5mb", "10mb", "20mb", "50mb", "100mb", "200mb", "500mb",
        "1q", "2q", "5q", "10q", "20q", "50q", "100q", "200q", "500q",
        "1kq", "2kq", "5kq", "10kq", "20kq", "50kq", "100kq", "200kq", "500kq",
        "1mq", "2mq", "5mq", "10mq", "20mq", "50mq", "100mq", "200mq", "500mq",
        "1bq", "2bq", "5bq", "10bq", "20bq", "50bq", "100bq", "200bq", "500bq",
        "1kbq", "2kbq", "5kbq", "10kbq", "20kbq", "50kbq",
    });
    // clang-format on

    static constexpr auto AnimatorTriggerClick = AnimatorId("Click");

    /// The size of a list row's banknote, by the number of characters of its amount less one.
    static constexpr auto BanknoteImageSize =
        std::to_array<Vec2>({{130, 50}, {130, 50}, {145, 50}, {160, 50}, {180, 50}, {200, 50}});
};

}  // namespace vellmora
