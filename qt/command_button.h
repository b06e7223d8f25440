// SPDX-License-Identifier: MIT
// Move or Clear: a push button drawn in its own colour on every style, with
// a raised edge, sunken while pressed, and a dark frame while it has the focus.
#pragma once

#include <QPushButton>

namespace brodolan {

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& text, const QColor& colour, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_colour;
};

} // namespace brodolan
