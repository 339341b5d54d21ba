// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/form_window.h"

#include "ui/accessibility.h"
#include "ui/twips.h"
#include "ui/wrap_button.h"

#include <QAccessibleWidget>
#include <QBackingStore>
#include <QEvent>
#include <QHideEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace ui {

namespace {

QFont windowFont(const WindowDescription& d)
{
    return d.font ? toQFont(*d.font) : QFont();
}

QColor textColour(const WindowDescription& d)
{
    return d.textColour ? toQColor(*d.textColour) : QColor(Qt::black);
}

// Every form window is a frame to assistive technology (a plain QWidget would be a filler), so
// that a screen reader's "read title" answers. Asked for subclasses too.
QAccessibleInterface* formWindowRole(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && className == QLatin1StringView(FormWindow::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

FormWindow::FormWindow(const WindowDescription& description, BackgroundPicture* picture)
    : m_description(description)
    , m_client(new PrintSurface(picture, windowFont(description), textColour(description), this))
{
    static const bool roleInstalled = (QAccessible::installFactory(formWindowRole), true);
    Q_UNUSED(roleInstalled)
    installAccessibleRoles();
    setObjectName(description.name.toString());
    setWindowTitle(description.caption.toString());
    // Controls without a font of their own show the window font; the menu bar keeps the desktop's.
    if (description.font)
        m_client->setFont(windowFont(description));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_client);
    const QSize client = twipsSize(description.clientWidth, description.clientHeight);
    m_client->resize(client);
    resize(client);
}

void FormWindow::addButtons(std::span<const ButtonDescription> buttons)
{
    QWidget* previous = nullptr;
    for (const ButtonDescription& d : buttons) {
        auto* b = new WrapButton(d.caption.toString(), m_client);
        b->setObjectName(d.name.toString());
        if (d.caption.contains(u'`'))
            b->setAccessibleName(spokenForm(d.caption));
        b->setGeometry(twipsRect(d.left, d.top, d.width, d.height));
        if (d.font)
            b->setFont(toQFont(*d.font));
        b->setAutoDefault(false);
        applyButtonLook(*b, d);
        if (previous)
            setTabOrder(previous, b);
        previous = b;
    }
}

QPlainTextEdit* FormWindow::addTextBox(const TextBoxDescription& d)
{
    auto* box = new QPlainTextEdit(m_client);
    box->setObjectName(d.name.toString());
    box->setAccessibleName(windowTitle()); // the box is the window's whole content
    box->setGeometry(twipsRect(d.left, d.top, d.width, d.height));
    box->setFont(toQFont(d.font));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setWordWrapMode(QTextOption::WordWrap);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, toQColor(d.background));
    palette.setColor(QPalette::Text, toQColor(kWindowTextColour));
    box->setPalette(palette);
    // The stored text ends its lines with CR LF; the box shows a line break for each pair.
    box->setPlainText(d.text.toString().replace(QLatin1String("\r\n"), QLatin1String("\n")));
    return box;
}

QList<QAction*> FormWindow::addMenuBar(std::span<const MenuEntryDescription> entries)
{
    m_menuBar = new QMenuBar(this);
    QList<QAction*> actions;
    for (const MenuEntryDescription& entry : entries) {
        QAction* action = m_menuBar->addAction(entry.caption.toString());
        action->setObjectName(entry.name.toString());
        actions << action;
    }
    layout()->setMenuBar(m_menuBar);
    // The stored size is the client area's: the menu bar comes on top of it.
    resize(width(), height() + m_menuBar->heightForWidth(width()));
    return actions;
}

QPushButton* FormWindow::button(QStringView name) const
{
    return m_client->findChild<QPushButton*>(name.toString(), Qt::FindDirectChildrenOnly);
}

void FormWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        m_client->forgetLines();
    QWidget::changeEvent(event);
}

void FormWindow::hideEvent(QHideEvent* event)
{
    // Qt keeps a hidden window's whole backing store (shared with the X server); with nine windows
    // that is most of the program's memory. Shrink it: the next show paints the window afresh.
    if (!event->spontaneous() && backingStore())
        backingStore()->resize(QSize(1, 1));
    QWidget::hideEvent(event);
}

void applyButtonLook(WrapButton& button, const ButtonDescription& description)
{
    if (description.look != ButtonLook::Graphical || !description.background)
        return;
    button.setFaceColour(toQColor(*description.background));
}

} // namespace ui
