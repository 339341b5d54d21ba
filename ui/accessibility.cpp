// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTimer>
#include <QtGlobal>

#ifdef Q_OS_WASM
#include <emscripten/val.h>
#endif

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

#ifdef Q_OS_WASM
// In the browser Qt has no channel for announcements: the page holds a log that screen readers
// follow (role "log", polite), and each line is added to it. It keeps the lines a learner could
// still find on the page, the oldest going first.
constexpr int kPageLogLines = 20;

emscripten::val pageLog()
{
    return emscripten::val::global("document")
        .call<emscripten::val>("getElementById", std::string("verdicts"));
}

void addToPageLog(const QString& spoken)
{
    emscripten::val log = pageLog();
    if (log.isNull() || log.isUndefined())
        return;
    emscripten::val line = emscripten::val::global("document")
                               .call<emscripten::val>("createElement", std::string("p"));
    line.set("textContent", spoken.toStdString());
    log.call<void>("appendChild", line);
    while (log["childElementCount"].as<int>() > kPageLogLines)
        log.call<void>("removeChild", log["firstElementChild"]);
}

void clearPageLog()
{
    emscripten::val log = pageLog();
    if (!log.isNull() && !log.isUndefined())
        log.set("textContent", std::string());
}
#endif

} // namespace

QString spokenForm(QStringView text)
{
    QString spoken = text.toString();
    spoken.replace(u'`', u'\'');
    return spoken;
}

void prepareAccessibility()
{
#ifdef Q_OS_WASM
    qputenv("QT_WASM_ENABLE_ACCESSIBILITY", "1");
#else
    // GTK 3 leaves its bridge out when this is set as it starts; the program has no GTK widget
    // for it to show.
    qputenv("NO_AT_BRIDGE", "1");
#endif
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
#ifdef Q_OS_WASM
    // In the browser the page's verdict log holds the same lines, for a review of the page. In the
    // window too, they would be read twice, and a screen reader would say them in place of the
    // window's title as the focus comes back into it.
    hide();
#endif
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
#ifdef Q_OS_WASM
    addToPageLog(spoken);
#endif
    if (!QAccessible::isActive())
        return; // no assistive technology listens: nothing to show it to
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Qt sends it to the platform's own announcement channel.
    QAccessibleAnnouncementEvent event(window(), spoken);
    QAccessible::updateAccessibility(&event);
#else
    // A notification that appears is spoken at once ("notification C'est correct"); shown anew for
    // every line, so that the same verdict twice is heard twice.
    hide();
    show();
    m_goAway->start();
#endif
}

void LineAnnouncer::silence()
{
#ifdef Q_OS_WASM
    clearPageLog();
#endif
    m_goAway->stop();
    hide();
    setAccessibleName(QString());
}

} // namespace ui
