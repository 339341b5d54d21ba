// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility.h"

#include "ui/platform/platform.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>
#include <QtGlobal>

namespace ui {

namespace {

// A plain QWidget is exposed as a "client" area (a filler); these roles say what each one is.
QAccessibleInterface* roleFactory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1StringView(PrintedLines::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::StaticText);
    if (className == QLatin1StringView(LineAnnouncer::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

// Present for assistive technology, absent for the eye and the mouse.
void makeUnseen(QWidget& widget)
{
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
    widget.setFocusPolicy(Qt::NoFocus);
    widget.setGeometry(0, 0, 1, 1);
}

} // namespace

QString spokenForm(QStringView text)
{
    QString spoken = text.toString();
    spoken.replace(u'`', u'\'');
    return spoken;
}

void installAccessibleRoles()
{
    static bool installed = false;
    if (installed)
        return;
    QAccessible::installFactory(roleFactory);
    installed = true;
}

PrintedLines::PrintedLines(QWidget* parent)
    : QWidget(parent)
{
    makeUnseen(*this);
    // Where the page's verdict log holds the same lines, for a review of the page, they would be
    // read twice, and a screen reader would say them in place of the window's title as the focus
    // comes back into it.
    if (platform::Application::pageHoldsPrintedLines())
        hide();
}

void PrintedLines::setLines(const QStringList& spoken, const QRect& area)
{
    setGeometry(area.isEmpty() ? QRect(0, 0, 1, 1) : area);
    if (const QString text = spoken.join(u'\n'); accessibleName() != text)
        setAccessibleName(text);
}

LineAnnouncer::LineAnnouncer(QWidget* parent)
    : QWidget(parent)
    , m_goAway(new QTimer(this))
{
    makeUnseen(*this);
    hide();
    // Long enough for a screen reader to have asked what appeared.
    constexpr int kShownMs = 1500;
    m_goAway->setSingleShot(true);
    m_goAway->setInterval(kShownMs);
    connect(m_goAway, &QTimer::timeout, this, &QWidget::hide);
}

void LineAnnouncer::announce(const QString& spoken)
{
    setAccessibleName(spoken);
    if (platform::Application::announce(*window(), spoken) || !QAccessible::isActive())
        return; // said by the toolkit, or no assistive technology listens
    // A notification that appears is spoken at once ("notification C'est correct"); shown anew for
    // every line, so that the same verdict twice is heard twice.
    hide();
    show();
    m_goAway->start();
}

void LineAnnouncer::silence()
{
    platform::Application::clearAnnouncements();
    m_goAway->stop();
    hide();
    setAccessibleName(QString());
}

} // namespace ui
