/*
 * Draws a run as one self-contained SVG string, with the win distribution in the upper half and
 * the RTP curve below it. The helpers at the top turn numbers and captions into markup, and Svg
 * appends elements in painting order, so later ones lie over earlier ones. SVG's y axis points
 * down, which is why both charts subtract from their bottom edge.
 */
#include "simulation/SimulationPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace reelhall {
namespace {

// Fixed notation with one decimal by default, so 86.667 becomes "86.7"; snprintf cuts text that
// would not fit the buffer.
std::string Number(double value, int decimals = 1) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// Bin labels such as "<1x" would otherwise open a tag. Each input character is looked at once, so
// the ampersands added here are not escaped again. Quotes stay as they are, so the result suits
// element content, not attribute values.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else out += c;
  }
  return out;
}

std::string Label(double x, double y, const std::string& text, const char* anchor = "middle") {
  return "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" text-anchor=\"" + anchor + "\">" + Escape(text) +
         "</text>\n";
}

}  // namespace

std::string SimulationPlot::Svg(const MonteCarloResult& result, const std::string& title,
                                std::optional<double> referenceRTP) {
  constexpr double kWidth = 900, kHeight = 700;
  constexpr double kLeft = 80, kRight = 860, kPlotWidth = kRight - kLeft;
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"900\" height=\"700\" viewBox=\"0 0 " +
                    Number(kWidth, 0) + " " + Number(kHeight, 0) + "\" font-family=\"sans-serif\" font-size=\"13\">\n";
  svg += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  svg += "<g font-size=\"18\">" + Label(kWidth / 2, 30, title) + "</g>";

  // Win distribution: bars of log10(spins + 1) per bin.
  constexpr double kBarsTop = 70, kBarsBottom = 320;
  svg += Label(kWidth / 2, kBarsTop - 10, "Spins by win (total bets), log scale");
  // Starting at 1 keeps the division by `highest` valid when every bin is empty.
  double highest = 1;
  // Adding 1 gives an empty bin height 0 instead of the logarithm of zero; 999 spins give 3.
  for (int64_t count : result.histogram.counts) highest = std::max(highest, std::log10(static_cast<double>(count) + 1));
  const double slot = kPlotWidth / WinHistogram::kBins;
  for (int bin = 0; bin < WinHistogram::kBins; ++bin) {
    const int64_t count = result.histogram.counts[static_cast<size_t>(bin)];
    // The 20 units held back leave room for the count above the tallest bar, which is 230 high. If
    // the fullest bin has 999 spins, a bin with 9 gets 230 * 1 / 3, about 76.7.
    const double height = (kBarsBottom - kBarsTop - 20) * std::log10(static_cast<double>(count) + 1) / highest;
    // A margin of 15% on either side leaves a bar 70% of the slot wide, so x + slot * 0.35 is its
    // centre.
    const double x = kLeft + slot * bin + slot * 0.15;
    svg += "<rect x=\"" + Number(x) + "\" y=\"" + Number(kBarsBottom - height) + "\" width=\"" + Number(slot * 0.7) +
           "\" height=\"" + Number(height) + "\" fill=\"#3B93D1\"/>\n";
    svg += Label(x + slot * 0.35, kBarsBottom - height - 4, std::to_string(count));
    svg += Label(x + slot * 0.35, kBarsBottom + 16, WinHistogram::Label(bin) + "x");
  }

  // RTP over the run.
  constexpr double kLineTop = 400, kLineBottom = 650;
  svg += Label(kWidth / 2, kLineTop - 20, "RTP over the run");
  // The range starts from the reference when there is one, so its line stays inside the chart even
  // if the curve never reaches it.
  double low = referenceRTP.value_or(result.rtp()), high = low;
  for (const auto& point : result.convergence) {
    low = std::min(low, point.rtp);
    high = std::max(high, point.rtp);
  }
  // A flat curve would make y() divide by zero. With low and high both 0.95, the axis runs from
  // 0.9495 to 0.9505.
  if (high - low < 1e-3) {
    low -= 5e-4;
    high += 5e-4;
  }
  // At least 1, so x() can divide by it for a run without spins.
  const double spins = static_cast<double>(std::max<int64_t>(result.spins, 1));
  auto x = [&](double s) { return kLeft + kPlotWidth * s / spins; };
  // `low` lands on 650, the bottom axis, and `high` on 400, the top. The lambda reads both by
  // reference, so it must be used after the widening above.
  auto y = [&](double rtp) { return kLineBottom - (kLineBottom - kLineTop) * (rtp - low) / (high - low); };
  svg += "<line x1=\"" + Number(kLeft) + "\" y1=\"" + Number(kLineBottom) + "\" x2=\"" + Number(kRight) + "\" y2=\"" +
         Number(kLineBottom) + "\" stroke=\"black\"/>\n";
  svg += "<line x1=\"" + Number(kLeft) + "\" y1=\"" + Number(kLineTop) + "\" x2=\"" + Number(kLeft) + "\" y2=\"" +
         Number(kLineBottom) + "\" stroke=\"black\"/>\n";
  svg += Label(kLeft - 6, y(high) + 4, Number(high, 4), "end");
  svg += Label(kLeft - 6, y(low) + 4, Number(low, 4), "end");
  svg += Label(kRight, kLineBottom + 18, std::to_string(result.spins) + " spins", "end");
  if (referenceRTP) {
    svg += "<line x1=\"" + Number(kLeft) + "\" y1=\"" + Number(y(*referenceRTP)) + "\" x2=\"" + Number(kRight) +
           "\" y2=\"" + Number(y(*referenceRTP)) + "\" stroke=\"#C0392B\" stroke-dasharray=\"6 4\"/>\n";
    svg += Label(kRight, y(*referenceRTP) - 6, "exact " + Number(*referenceRTP, 4), "end");
  }
  std::string points;
  for (const auto& point : result.convergence)
    points += Number(x(static_cast<double>(point.spins))) + "," + Number(y(point.rtp)) + " ";
  svg += "<polyline fill=\"none\" stroke=\"#2E7D32\" stroke-width=\"2\" points=\"" + points + "\"/>\n";
  svg += "</svg>\n";
  return svg;
}

}  // namespace reelhall
