// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// A long evening of drilling through the real answer dialog on a real X server: after a warm-up,
// what the process holds on the heap must stay flat, however many times the dialog opens.
#include "drill/tenses/tenses.h"
#include "test_support.h"

#include <cstdio>
#include <malloc.h>

using namespace Qt::Literals::StringLiterals;

class TestDialogMemory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void heapStaysFlatOverThousandsOfDialogs();
};

namespace {

// Large blocks are mapped on their own, and glibc counts them apart.
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Opens the dialog with a click on `button` and answers it the way the `round`-th learner would:
// typing and confirming, typing and escaping, or closing it empty. False if it stayed open.
bool answerOnce(TenseWindow& window, QStringView button, int round)
{
    QTimer::singleShot(0, qApp, [round] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* field = dialog->findChild<QLineEdit*>();
        // Painted as a person would see it, button icons included, before it is answered.
        dialog->grab();
        switch (round % 3) {
        case 0:
            QTest::keyClicks(field, u"je vais tu vas il va nous allons vous allez ils vont"_s);
            QTest::keyClick(field, Qt::Key_Return);
            break;
        case 1:
            QTest::keyClicks(field, u"j`ai"_s);
            QTest::keyClick(field, Qt::Key_Escape);
            break;
        default:
            dialog->close();
        }
    });
    click(window, button);
    return waitForAnswer();
}

} // namespace

void TestDialogMemory::heapStaysFlatOverThousandsOfDialogs()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer keeps freed memory in quarantine: heap figures mean nothing here");
#endif
    // Buttons carry icons where the platform theme asks for them, as on an X11 desktop; Qt's
    // offscreen platform asks for none and would hide the fault.
    if (QGuiApplication::platformName() != u"xcb")
        QSKIP("needs a real X server (QT_QPA_PLATFORM=xcb)");
    Program program;
    WindowRegistry& registry = program.registry();
    const std::array<WindowId, 2> tenses {WindowId::Present, WindowId::PasseCompose};
    constexpr int kWarmUp = 300;
    constexpr int kMeasured = 1200;
    std::size_t warm = 0;
    for (int round = 0; round < kWarmUp + kMeasured; ++round) {
        // Now and then the learner changes window, so the dialog changes parent too.
        const WindowId id = tenses[std::size_t(round / 100 % 2)];
        if (round % 100 == 0)
            registry.show(id);
        QVERIFY(answerOnce(tenseWindow(registry, id), u"Command1", round));
        if (round == kWarmUp - 1)
            warm = heapInUse();
    }
    const double perDialog = (double(heapInUse()) - double(warm)) / kMeasured;
    std::printf(
        "heap growth after warm-up: %.1f bytes per dialog over %d dialogs\n", perDialog, kMeasured);
    // A dialog made anew each time, with its buttons' icons and their cached pixmaps, costs about
    // 4 KB each time; one that is reused costs nothing. The slack covers the allocator's own
    // book-keeping and what the X server's events leave in passing.
    QVERIFY2(perDialog < 512, qPrintable(u"the heap grew by %1 bytes per dialog"_s.arg(perDialog)));
}

CONJUGAISON_TEST_MAIN(TestDialogMemory)
#include "tst_dialog_memory.moc"
