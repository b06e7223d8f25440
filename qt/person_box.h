// SPDX-License-Identifier: MIT
// A person's tick box on a bank. The whole box takes clicks, so a box whose
// person is on the other bank (an empty caption) can still be ticked; while
// its bank takes no input its name is drawn as plainly as ever, for the
// player must read who stands there; an empty box shows the focus too.
#pragma once

#include <QCheckBox>

namespace brodolan {

class PersonBox : public QCheckBox {
    Q_OBJECT
public:
    explicit PersonBox(QWidget* parent);

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
};

} // namespace brodolan
