// SPDX-License-Identifier: MIT
// A river bank: a frame with a caption, filled with its own colour and drawn
// the same on every platform style. Disabled, it keeps its boxes from the player.
#pragma once

#include <QGroupBox>

namespace brodolan {

class BankFrame : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace brodolan
