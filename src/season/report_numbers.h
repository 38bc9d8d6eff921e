#pragma once

/// The last number that a report may take. A save that holds a larger one is refused.
inline constexpr int kLastReportNumber = 1'000'000'000;

/// Moves a report sequence on and returns its new number. After the last number it starts again
/// at 1, so that a career never counts past what its save may hold; the dates and players in a
/// report's id keep it apart from the report that once had the same number.
inline int NextReportNumber(int& sequence) {
    sequence = sequence >= 1 && sequence < kLastReportNumber ? sequence + 1 : 1;
    return sequence;
}
