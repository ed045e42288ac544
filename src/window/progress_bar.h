#pragma once

#include <QProgressBar>

namespace zunvex {

/// A bar whose percent has the style sheet's selection-color over the fill, and its color beside
/// it.
class ProgressBar : public QProgressBar {
public:
    /// Leaves the painting to the event loop, which merges it. setValue paints before it returns,
    /// and with the bar the whole card and its blurred shadow.
    void set_value_lazily(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zunvex
