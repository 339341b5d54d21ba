// Closing a window from its title bar. The main window and the tense windows are the one window
// the learner works in at a time, so closing one of them ends the program; Help and About only
// hide, as Qt does with a closed window anyway.
#pragma once

#include <QObject>

class ClosePolicy : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
