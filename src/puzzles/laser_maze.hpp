// A laser's console: four symbol buttons to be pressed in a fixed order, and then the launch button.
#pragma once

#include "dispatcher/area.hpp"

namespace quendral {

class LaserMaze : public Component {
public:
    FIELD(int, progress);  ///< Right presses in a row.
    FIELD(bool, completed);

    /// Buttons count from 1.
    void press(int button);
    void launch();

    int sequenceLength() const { return static_cast<int>(sequence_.size()); }
    /// The symbols pressed since the last launch, as many as the sequence has at most. Where the console shows them, a
    /// press on a full row starts a new one and the count starts over with it, so that it judges what is shown;
    /// elsewhere the row keeps the last presses and the count goes on.
    const std::vector<int>& entered() const { return entered_; }
    const std::vector<int>& sequence() const { return sequence_; }

protected:
    enum class Row { Hidden, Shown };
    LaserMaze(std::string_view console, std::vector<int> sequence, Row row = Row::Hidden)
        : console_(console), sequence_(std::move(sequence)), row_(row) {}

    /// The launch followed the whole sequence.
    virtual void launched() = 0;
    /// A key was pressed.
    virtual void showEntered() {}
    /// The launch followed anything but the whole sequence, and the row is empty again.
    virtual void refused() {}

private:
    std::string_view console_;  ///< The buttons' animator.
    std::vector<int> sequence_;
    Row row_;
    std::vector<int> entered_;
};

/// The five buttons answer at that viewpoint.
void addLaserButtons(std::vector<TapRule>& rules, std::string_view viewpoint, LaserMaze& (*maze)());

}  // namespace quendral
