/*
 * Draws a progress table as a PNG with two curves over the same hours: stage on a linear scale at
 * the left, power on a logarithmic one at the right. WritePng first scans the rows for the ranges
 * and stores them in a Frame. Axes and Line then place everything through that Frame, which keeps
 * labels and curves aligned.
 */
#include "Simulation/ProgressPlot.h"

#include "Simulation/ProgressTable.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

constexpr int Width = 1200;
constexpr int Height = 700;
// Margins in pixels; they leave a plot box of 1030 by 580.
constexpr double Left = 80, Right = 90, Top = 50, Bottom = 70;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

// Maps values to pixels. Cairo's y grows downward, so heights are subtracted from the bottom edge.
// The power limits are exponents of ten: with limits 2 and 6, a power of 10000 lies halfway up, at
// y 340.
struct Frame {
    double hours, stages, powerLow, powerHigh;
    double X(double h) const { return Left + (Width - Left - Right) * (hours > 0 ? h / hours : 0); }
    double YStage(double s) const { return Height - Bottom - (Height - Top - Bottom) * (stages > 0 ? s / stages : 0); }
    double YPower(double p) const {
        // Powers below 1 are drawn as 1, since the logarithm of 0 is not finite.
        double l = std::log10(std::max(p, 1.0));
        return Height - Bottom - (Height - Top - Bottom) * (l - powerLow) / std::max(powerHigh - powerLow, 1e-9);
    }
};

void Text(cairo_t* cr, double x, double y, const std::string& text, double alignX) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // An alignX of 0 starts the text at x, 0.5 centres it and 1 ends it there: a 40 pixel label at
    // x 72 with 1 starts at 32.
    cairo_move_to(cr, x - e.width * alignX, y);
    cairo_show_text(cr, text.c_str());
}

std::string Number(double v) {
    char s[32];
    std::snprintf(s, sizeof s, v == std::floor(v) ? "%.0f" : "%.2g", v);
    return s;
}

void Axes(cairo_t* cr, const Frame& f) {
    cairo_set_source_rgb(cr, 0.85, 0.85, 0.85);
    cairo_set_line_width(cr, 1);
    cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, 13);
    for (int i = 0; i <= 10; ++i) {
        double h = f.hours * i / 10, x = f.X(h);
        // Set again on each pass because the labels below change the colour.
        cairo_set_source_rgb(cr, 0.88, 0.88, 0.88);
        cairo_move_to(cr, x, Top);
        cairo_line_to(cr, x, Height - Bottom);
        cairo_stroke(cr);
        cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
        char s[32];
        // Short runs need decimals: over 2 hours the marks are 0.2 apart and would repeat as whole
        // numbers.
        std::snprintf(s, sizeof s, f.hours < 10 ? "%.2f" : "%.0f", h);
        Text(cr, x, Height - Bottom + 20, s, 0.5);
        double st = f.stages * i / 10, y = f.YStage(st);
        cairo_set_source_rgb(cr, 0.1, 0.35, 0.75);
        Text(cr, Left - 8, y + 4, Number(std::round(st)), 1.0);
    }
    cairo_set_source_rgb(cr, 0.75, 0.3, 0.1);
    // One label for each whole power of ten in range, so limits 3 and 6 give 1e3 to 1e6.
    for (int e = static_cast<int>(std::ceil(f.powerLow)); e <= static_cast<int>(std::floor(f.powerHigh)); ++e)
        Text(cr, Width - Right + 8, f.YPower(std::pow(10.0, e)) + 4, "1e" + std::to_string(e), 0.0);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    Text(cr, Width / 2.0, Height - 20, "simulated hours", 0.5);
    cairo_set_source_rgb(cr, 0.1, 0.35, 0.75);
    Text(cr, Left, Top - 18, "stage", 0.5);
    cairo_set_source_rgb(cr, 0.75, 0.3, 0.1);
    Text(cr, Width - Right, Top - 18, "power (log)", 0.5);
    cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
    cairo_rectangle(cr, Left, Top, Width - Left - Right, Height - Top - Bottom);
    cairo_stroke(cr);
}

template <typename Y>
void Line(cairo_t* cr, const ProgressTable& table, const Frame& f, Y y) {
    bool first = true;
    for (const ProgressRow& r : table.Rows()) {
        double x = f.X(r.Seconds / 3600.0);
        if (first)
            cairo_move_to(cr, x, y(r));
        else
            cairo_line_to(cr, x, y(r));
        first = false;
    }
    // Stroking also clears the path, so the next curve does not join this one.
    cairo_stroke(cr);
}

} // namespace

void ProgressPlot::WritePng(const ProgressTable& table, const std::string& file) {
    // Starting at one minute and one stage keeps both ranges above zero even for an empty table.
    Frame f{1.0 / 60, 1, 0, 1};
    double powerLow = 1e300, powerHigh = 1;
    for (const ProgressRow& r : table.Rows()) {
        f.hours = std::max(f.hours, r.Seconds / 3600.0);
        f.stages = std::max(f.stages, static_cast<double>(r.Stage));
        powerLow = std::min(powerLow, static_cast<double>(std::max<int64_t>(r.Power, 1)));
        powerHigh = std::max(powerHigh, static_cast<double>(r.Power));
    }
    // Rounded up to a multiple of ten so the ten steps are whole stages: 47 becomes 50, in steps
    // of 5.
    f.stages = std::ceil(f.stages / 10) * 10;
    // Without rows powerLow is still its huge starting value, so 0 is used instead.
    f.powerLow = table.Rows().empty() ? 0 : std::floor(std::log10(powerLow));
    // At least one decade is kept: if every power is 1000, the axis runs from 3 to 4 instead of
    // having no height.
    f.powerHigh = std::max(std::ceil(std::log10(powerHigh)), f.powerLow + 1);

    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, Height), &cairo_surface_destroy);
    Context cr(cairo_create(surface.get()), &cairo_destroy);
    cairo_set_source_rgb(cr.get(), 1, 1, 1);
    cairo_paint(cr.get());
    Axes(cr.get(), f);
    cairo_set_line_width(cr.get(), 2);
    cairo_set_source_rgb(cr.get(), 0.1, 0.35, 0.75);
    Line(cr.get(), table, f, [&](const ProgressRow& r) { return f.YStage(r.Stage); });
    cairo_set_source_rgb(cr.get(), 0.75, 0.3, 0.1);
    Line(cr.get(), table, f, [&](const ProgressRow& r) { return f.YPower(static_cast<double>(r.Power)); });
    cairo_surface_flush(surface.get());
    // A surface that could not be created also reports its error here, since cairo objects carry
    // their error status.
    cairo_status_t status = cairo_surface_write_to_png(surface.get(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write the plot '" + file + "': " + cairo_status_to_string(status));
}
