// SPDX-License-Identifier: MIT
// A person's tick box on a bank. The whole box takes clicks, so a box whose
// person is on the other bank (an empty caption) can still be ticked.
#pragma once

#include <QCheckBox>

namespace brodolan {

class PersonBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override;
};

} // namespace brodolan
