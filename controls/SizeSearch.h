// The search the control fonts are fitted with.
//
// Every font size tried loads a font of its own (a font match, the size set
// up, hinted glyphs), which made fitting by one size after another, and even
// by halving, a large part of putting up the window. A text's extent grows
// nearly in proportion to its size, so the search predicts the size at which
// a text reaches its limit from the extents already measured, and needs two
// or three sizes where halving needed five to seven.
#pragma once

#include "Graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

// The share of its limit an extent takes, below 1 exactly when
// extent < limit: for 0 < limit < 2^52 the quotient of two integers rounds
// to 1 or above only when extent >= limit. No extent is below a limit of 0
// or less.
inline double shareOfLimit(int extent, int limit) {
    return limit > 0 ? static_cast<double>(extent) / limit : std::numeric_limits<double>::infinity();
}

// The share of its limit an extent known only to lie within `margin` of
// `estimate` takes, when that settles which side of the limit the extent
// falls (the share is then the estimate's, below 1 exactly when the extent
// is below the limit); NaN when it does not.
inline double boundedShareOfLimit(double estimate, double margin, int limit) {
    if (limit <= 0) return std::numeric_limits<double>::infinity();
    if (estimate + margin < limit || estimate - margin >= limit) return estimate / limit;
    return std::numeric_limits<double>::quiet_NaN();
}

// A text's proportion in a font of the name and style of `font`, taken at
// the height a font is made with: a label measures itself there first, so
// that size is loaded with the first label of the name and style.
inline TTextProportion proportionAtFirstHeight(const TFont& font, const AnsiString& text) {
    TFont reference;
    reference.Assign(&font);
    reference.Height = TFont().Height;
    return TextProportionOf(reference, text);
}

// The first size, in points, at which the proportion puts a text at or over
// a limit: a first size for a fit to try.
inline int predictedSizeReaching(const TTextProportion& proportion, int maxWidth, int maxHeight) {
    const double pixels = std::min(maxWidth / proportion.cx, maxHeight / proportion.cy);
    return static_cast<int>(std::clamp(std::ceil(pixels * 72 / 96), 0.0, 1e9));
}

// The larger of the shares of its limits a text's extent in `font` takes,
// at one size after another of a fit (the font is left at the last size
// asked for). A size is measured only where the text's proportion does not
// settle which side of the limits the extent falls: each size measured is a
// font loaded, and the sizes a fit tries are mostly clear of its limits.
// The proportion is the one given, taken where its font was loaded anyway,
// or else the one at the first size measured.
class TextShare {
public:
    TextShare(TFont& font, const AnsiString& text, int maxWidth, int maxHeight,
              std::optional<TTextProportion> proportion = std::nullopt)
        : font_(font), text_(text), maxWidth_(maxWidth), maxHeight_(maxHeight), proportion_(proportion) {}

    double operator()(int size) {
        font_.Size = size;
        if (proportion_) {
            const int pixels = std::max(1, std::abs(font_.Height));
            const double width =
                boundedShareOfLimit(proportion_->cx * pixels, proportion_->WidthMargin(pixels), maxWidth_);
            const double height =
                boundedShareOfLimit(proportion_->cy * pixels, proportion_->HeightMargin(pixels), maxHeight_);
            // Either share at 1 or above settles it (NaN compares false),
            // and both below 1 do.
            const bool wide = width >= 1, high = height >= 1;
            if (wide || high) return wide && high ? std::max(width, height) : wide ? width : height;
            if (width < 1 && height < 1) return std::max(width, height);
        }
        const TSize extent = TextExtentOf(font_, text_);
        if (!proportion_) proportion_ = TextProportionOf(font_, text_);
        return std::max(shareOfLimit(extent.cx, maxWidth_), shareOfLimit(extent.cy, maxHeight_));
    }

private:
    TFont& font_;
    AnsiString text_;
    int maxWidth_;
    int maxHeight_;
    std::optional<TTextProportion> proportion_;
};

// The first size in lowest..highest at which `share(size)` is not below 1
// (highest + 1 when every size fits), as counting up one size after another
// would find it for a share that only grows with the size; sizes below
// lowest count as fitting and sizes above highest as not. The first size
// tried is `guess`, taken within the range.
//
// The search keeps the bracket of the largest size known to fit and the
// smallest known not to, and tries a size strictly inside it each time:
// where the share reaches 1 by the line through the bracket's two measured
// ends, or, while only one end is measured, through it and the origin. A
// size that leaves more than half of the bracket, when it fell on the other
// side than predicted or followed another such size, is followed by one
// that halves the bracket (or, while nothing is known not to fit, doubles
// the largest size that fits), so a share far from proportional still takes
// only a logarithmic number of sizes.
template <class Share>
int firstSizeNotFitting(Share share, int guess, int lowest, int highest) {
    struct End {
        int size;
        double share;
        bool measured;
    };
    End fit{lowest - 1, 0.0, false}, fail{highest + 1, 0.0, false};
    int size = std::clamp(guess, lowest, highest);
    enum { none, fitting, failing } expected = none;
    int poorSteps = 0;
    while (fail.size - fit.size > 1) {
        const int before = fail.size - fit.size;
        const bool opened = !fail.measured;
        const int fitBefore = fit.size;
        const bool first = !fit.measured && !fail.measured;
        const double measured = share(size);
        (measured < 1 ? fit : fail) = {size, measured, true};
        const int width = fail.size - fit.size;
        if (width <= 1) break;

        // Poor: more than half of the bracket left, or, while nothing is
        // known not to fit, the size that fits less than doubled.
        const bool missed = expected == (measured < 1 ? failing : fitting);
        const bool poor = !first && (fail.measured ? !opened && 2 * width > before + 1 : fit.size / 2 < fitBefore);
        poorSteps = poor ? poorSteps + 1 : 0;
        if (poor && (missed || poorSteps >= 2)) {
            expected = none;
            size = fail.measured            ? fit.size + width / 2
                   : fit.size > highest / 2 ? highest
                                            : std::max(fit.size + 1, 2 * fit.size);
            continue;
        }
        double boundary;  // where the share reaches 1
        if (fit.measured && fail.measured && fail.share > fit.share)
            boundary = fit.size + (1 - fit.share) * (fail.size - fit.size) / (fail.share - fit.share);
        else
            boundary = measured > 0 ? size / measured : std::numeric_limits<double>::infinity();
        if (std::isnan(boundary)) boundary = fit.size + width / 2.0;
        const double firstFailing = std::ceil(boundary);
        size = static_cast<int>(std::clamp(firstFailing, fit.size + 1.0, fail.size - 1.0));
        expected = size >= firstFailing ? failing : fitting;
    }
    return fail.size;
}
