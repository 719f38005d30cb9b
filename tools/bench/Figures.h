#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vellmora {

/// The middle of the values, by sorting a copy.
double Median(std::vector<double> values);
/// The value that this share of the values does not exceed.
double Percentile(std::vector<double> values, double share);

/// Prints the figures as they come, each beside its bar, and counts the bars that are missed.
class Figures {
public:
    void Heading(std::string_view title);
    /// A figure that must stay under its bar. `detail` says how it was measured, or its spread.
    void Under(std::string_view what, double value, double bar, std::string_view unit,
               std::string_view detail = "");
    void AtMost(std::string_view what, double value, double bar, std::string_view unit,
                std::string_view detail = "");
    void AtLeast(std::string_view what, double value, double bar, std::string_view unit,
                 std::string_view detail = "");
    /// A figure without a bar.
    void Note(std::string_view text);
    /// The closing line. Returns the exit status: 1 when a bar was missed.
    int Close();

private:
    void Print(std::string_view what, double value, std::string_view sign, double bar, std::string_view unit,
               bool held, std::string_view detail);

    std::vector<std::string> _missed;
};

}  // namespace vellmora
