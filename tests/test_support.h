// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Helpers shared by the widget tests: answering the answer dialog, either through the seam (a
// scripted asker) or by typing into the real modal dialog.
#pragma once

#include "app/program.h"
#include "drill/tense_window.h"
#include "ui/font_description.h"
#include "ui/form_window.h"
#include "ui/platform/platform.h"

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

// A test's main, as QTEST_MAIN's, with the program's own application object: each test runs on
// the platform as the program sets it up.
#define CONJUGAISON_TEST_MAIN(TestObject)                                                          \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        ui::platform::Application app(argc, argv, ui::plainFace());                                \
        QApplication::setAttribute(Qt::AA_Use96Dpi, true);                                         \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

// Fails the test, naming the Debian package to install, when a font family the windows are drawn in
// is missing: the comparisons after it would only show a fallback family's name.
#define REQUIRE_FONT(family, package)                                                              \
    QVERIFY2(QFontDatabase::hasFamily(family),                                                     \
        qPrintable(QStringLiteral("the font family \"%1\" is not installed: install %2")           \
                       .arg(family, QStringLiteral(package))))

// Answers every question with the next queued line (an empty line once the queue is empty) and
// keeps the prompts it was shown.
struct ScriptedAnswers
{
    std::deque<QString> lines;
    QStringList prompts;

    ui::LineAsker asker()
    {
        return [this](QWidget*, const QString& prompt, const ui::Answered& answered) {
            prompts << prompt;
            QString line;
            if (!lines.empty()) {
                line = lines.front();
                lines.pop_front();
            }
            answered(line);
        };
    }
};

// A test's rows over the first COUNT windows, Form1 onwards: column "id", the window's index.
inline void addWindowRows(std::size_t count = kWindowCount)
{
    QTest::addColumn<int>("id");
    for (std::size_t i = 0; i < count; ++i)
        QTest::addRow("Form%d", int(i + 1)) << int(i);
}

// The window ID of PROGRAM, shown and on screen; none if it never was exposed.
inline ui::FormWindow* exposedWindow(Program& program, WindowId id)
{
    WindowRegistry& registry = program.registry();
    registry.show(id);
    auto& window = static_cast<ui::FormWindow&>(registry.window(id));
    return QTest::qWaitForWindowExposed(&window) ? &window : nullptr;
}

// Waits until no modal dialog is open (the answer dialog answered); false after ten seconds.
inline bool waitForAnswer()
{
    return QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 10000);
}

// Asks through the real dialog and gives its answer once it is dismissed, "(no answer)" when it
// went without one, or "(still open)" when it was still open ten seconds on.
inline QString askNow(ui::LineDialog& dialog, QWidget* parent, const QString& prompt)
{
    auto got = std::make_shared<std::optional<QString>>();
    dialog.ask(parent, prompt, [got](const QString& typed) { *got = typed; });
    if (!QTest::qWaitFor(
            [got] { return got->has_value() || !QApplication::activeModalWidget(); }, 10000))
        return QStringLiteral("(still open)");
    return got->value_or(QStringLiteral("(no answer)"));
}

// What the real dialog showed before the test answered it.
struct SeenDialog
{
    bool found = false;
    QString title;
    QString label;
    bool helpButton = true;
    Qt::WindowModality modality = Qt::NonModal;
    int maxLength = 0;
};

// Runs `act` on the modal answer dialog as soon as one is open and the application has made it its
// active window: polls every few milliseconds (a key press may run a timer before the dialog
// exists) and gives up after five seconds, closing a dialog that opened but never became active.
// (The platform may call the dialog active a moment before the application has moved the keyboard
// focus into it; on Windows it does.) Whatever `act` does, a dialog left open afterwards is closed
// too: a test fails on what it saw, and never hangs.
inline void whenDialogOpens(std::function<void(QInputDialog&)> act)
{
    auto* poll = new QTimer(qApp);
    auto started = std::make_shared<QElapsedTimer>();
    started->start();
    QObject::connect(poll, &QTimer::timeout, qApp, [=] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog || QApplication::activeWindow() != dialog) {
            if (started->elapsed() > 5000) {
                poll->stop();
                poll->deleteLater();
                if (dialog)
                    dialog->reject();
            }
            return;
        }
        poll->stop();
        poll->deleteLater();
        const auto closeLeftover = qScopeGuard([] {
            if (QWidget* w = QApplication::activeModalWidget())
                w->close();
        });
        act(*dialog);
    });
    poll->start(2);
}

// Types `typed` into the answer dialog's field and presses OK (or Cancel), noting what it showed.
inline void answerRealDialog(const QString& typed, bool ok, std::shared_ptr<SeenDialog> seen = {})
{
    whenDialogOpens([=](QInputDialog& dialog) {
        auto* field = dialog.findChild<QLineEdit*>();
        if (seen) {
            seen->found = true;
            seen->title = dialog.windowTitle();
            seen->label = dialog.labelText();
            seen->helpButton = dialog.windowFlags().testFlag(Qt::WindowContextHelpButtonHint);
            seen->modality = dialog.windowModality();
            seen->maxLength = field ? field->maxLength() : 0;
        }
        if (field)
            QTest::keyClicks(field, typed);
        ok ? dialog.accept() : dialog.reject();
    });
}

// What a screen reader finds as the window's printed text: the verdicts still on the page, top to
// bottom, as they are spoken. Fails loudly if the window exposes no printed text at all.
inline QStringList exposedLines(QWidget& window)
{
    std::function<QAccessibleInterface*(QAccessibleInterface*)> find
        = [&](QAccessibleInterface* a) {
              if (a->role() == QAccessible::StaticText)
                  return a;
              for (int i = 0; i < a->childCount(); ++i) {
                  if (QAccessibleInterface* found = find(a->child(i)))
                      return found;
              }
              return static_cast<QAccessibleInterface*>(nullptr);
          };
    QAccessibleInterface* text = find(QAccessible::queryAccessibleInterface(&window));
    if (!text)
        qFatal("%s has no printed text for assistive technology", qPrintable(window.objectName()));
    const QString name = text->text(QAccessible::Name);
    return name.isEmpty() ? QStringList() : name.split(u'\n');
}

inline TenseWindow& tenseWindow(WindowRegistry& registry, WindowId id)
{
    return static_cast<TenseWindow&>(registry.window(id));
}

inline QPushButton& buttonOf(QWidget& window, QStringView name)
{
    QPushButton* b = static_cast<ui::FormWindow&>(window).button(name);
    if (!b)
        qFatal("no button %s on %s", qPrintable(name.toString()), qPrintable(window.objectName()));
    return *b;
}

inline void click(QWidget& window, QStringView name)
{
    QTest::mouseClick(&buttonOf(window, name), Qt::LeftButton);
}
