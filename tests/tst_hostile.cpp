// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Whatever a learner types or pastes gets the ordinary verdict, exactly, and the window takes any
// number of verdicts without its print position overflowing or its memory growing.
#include "test_support.h"
#include "ui/twips.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <cstddef>
#include <optional>

// GCC says it builds with the address sanitizer by a macro, clang by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ADDRESS_SANITIZER 1
#endif
#endif

#if defined(ADDRESS_SANITIZER)
// The sanitizer runtime's own count (declared in <sanitizer/allocator_interface.h>, which not every
// compiler package ships).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

using namespace Qt::Literals::StringLiterals;

namespace {

// Peak resident set of this process, in KiB (VmHWM).
qint64 peakResidentKiB()
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const auto match
        = QRegularExpression(u"VmHWM:\\s+(\\d+)"_s).match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

// Bytes of live heap allocations, where the allocator tells: the address sanitizer's own count
// (it keeps freed memory in quarantine, out of glibc's sight), or glibc's, whose large blocks are
// mapped on their own and counted apart.
std::optional<qint64> heapInUse()
{
#if defined(ADDRESS_SANITIZER)
    return qint64(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#else
    return std::nullopt;
#endif
}

} // namespace

class TestHostile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void anyLineGetsTheOrdinaryVerdict_data();
    void anyLineGetsTheOrdinaryVerdict();
    void aMillionVerdicts();
};

static const QString kAller = u"je vais tu vas il va nous allons vous allez ils vont"_s;

void TestHostile::anyLineGetsTheOrdinaryVerdict_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("correct");
    QTest::addRow("exact") << kAller << true;
    QTest::addRow("1 MiB line") << QString(1 << 20, u'a') << false;
    QTest::addRow("1 MiB after the answer") << kAller + QString(1 << 20, u' ') << false;
    QTest::addRow("NUL inside") << QString(kAller).insert(7, QChar(0)) << false;
    QTest::addRow("NUL at the end") << kAller + QChar(0) << false;
    QTest::addRow("lone high surrogate") << kAller + QChar(0xD800) << false;
    QTest::addRow("lone low surrogate") << QChar(0xDC00) + kAller << false;
    QTest::addRow("right-to-left mark") << QString(kAller).insert(3, QChar(0x200F)) << false;
    QTest::addRow("right-to-left override") << QChar(0x202E) + kAller << false;
    QTest::addRow("Arabic script") << u"أنا أذهب"_s << false;
    QTest::addRow("zero-width space") << QString(kAller).insert(2, QChar(0x200B)) << false;
    QTest::addRow("zero-width joiner") << QString(kAller).insert(2, QChar(0x200D)) << false;
    QTest::addRow("byte order mark") << QChar(0xFEFF) + kAller << false;
    QTest::addRow("combining grave on a") << QString(kAller).insert(5, QChar(0x0300)) << false;
    QTest::addRow("combining accent stacked x50") << kAller + QString(50, QChar(0x0301)) << false;
    QTest::addRow("no-break space") << QString(kAller).replace(7, 1, QChar(0x00A0)) << false;
    QTest::addRow("Cyrillic look-alikes")
        << QString(kAller).replace(u'a', QChar(0x0430)).replace(u'e', QChar(0x0435)) << false;
    QTest::addRow("Cyrillic o in vont")
        << QString(kAller).replace(u"vont"_s, u"v\u043Ent"_s) << false;
    QTest::addRow("tab for a space") << QString(kAller).replace(7, 1, u'\t') << false;
    QTest::addRow("pasted with a newline") << QString(kAller).replace(7, 1, u'\n') << false;
    QTest::addRow("pasted with CR LF at the end") << kAller + u"\r\n"_s << false;
    QTest::addRow("answer and a space") << kAller + u' ' << false;
    QTest::addRow("emoji") << kAller + u"😀"_s << false;
    QTest::addRow("fullwidth letters") << u"ｊｅ ｖａｉｓ"_s << false;
}

void TestHostile::anyLineGetsTheOrdinaryVerdict()
{
    QFETCH(QString, typed);
    QFETCH(bool, correct);
    int questions = 0;
    Program program([&](QWidget*, const QString&, const ui::Answered& answered) {
        ++questions;
        answered(typed);
    });
    WindowRegistry& registry = program.registry();
    registry.show(WindowId::Present);
    TenseWindow& window = tenseWindow(registry, WindowId::Present);
    click(window, u"Command1");
    QCOMPARE(window.clientArea().shownLines().size(), std::size_t(1));
    QCOMPARE(window.clientArea().shownLines().front().text,
        correct ? u"C`est correct"_s : u"C`est mal"_s);
    QCOMPARE(questions, 1); // one question, one verdict: nothing asked again or judged twice

    // Still responsive: the event loop runs, the window repaints and the next drill works.
    bool ran = false;
    QTimer::singleShot(0, &window, [&] { ran = true; });
    QTRY_VERIFY(ran);
    window.repaint();
    click(window, u"Command1");
    QCOMPARE(window.clientArea().shownLines().size(), std::size_t(2));
}

// A learner would need years to print this many; the position stays exact, the window keeps no
// more lines than fit on it, and after a warm-up the heap does not grow.
void TestHostile::aMillionVerdicts()
{
    constexpr qint64 kWarmUp = 10'000;
    constexpr qint64 kVerdicts = 1'000'000;
    // A leak of a single byte a verdict would be a megabyte here.
    constexpr qint64 kHeapGrowthBound = 64 * 1024;
    Program program(
        [](QWidget*, const QString&, const ui::Answered& answered) { answered(QString()); });
    WindowRegistry& registry = program.registry();
    registry.show(WindowId::Present);
    TenseWindow& window = tenseWindow(registry, WindowId::Present);
    const auto& surface = window.clientArea();
    const qint64 h = surface.lineHeightTwips();
    const qint64 fits = ui::pixelsToTwips(surface.height()) / h + 1;
    const Exercise& aller = window.tense().exercises[0];

    const auto printVerdicts = [&](qint64 count) {
        for (qint64 i = 0; i < count; ++i) {
            runExercise(window, aller);
            if (i % 4096 == 0)
                QCoreApplication::processEvents();
        }
        window.repaint();
    };
    printVerdicts(kWarmUp);
    const qint64 peakBefore = peakResidentKiB();
    const std::optional<qint64> heapBefore = heapInUse();
    QElapsedTimer timer;
    timer.start();
    printVerdicts(kVerdicts);
    const qint64 elapsedMs = timer.elapsed();
    const std::optional<qint64> heapAfter = heapInUse();

    QCOMPARE(surface.printPosition(), (ui::TwipsPoint {0, (kWarmUp + kVerdicts) * h}));
    QVERIFY(qint64(surface.shownLines().size()) <= fits);
    QCOMPARE(surface.shownLines().back().text, u"C`est mal"_s);
    qInfo("%lld verdicts and a repaint in %lld ms; %zu lines kept; peak RSS %lld KiB before, "
          "%lld KiB after",
        kVerdicts, elapsedMs, surface.shownLines().size(), peakBefore, peakResidentKiB());
    if (!heapBefore || !heapAfter)
        QSKIP("this allocator does not say how much it holds: the heap was not measured");
    const qint64 growth = *heapAfter - *heapBefore;
    qInfo("heap in use: %lld bytes before, %lld after (%+lld)", *heapBefore, *heapAfter, growth);
    QVERIFY2(growth < kHeapGrowthBound,
        qPrintable(u"the heap grew by %1 bytes over %2 verdicts"_s.arg(growth).arg(kVerdicts)));
}

CONJUGAISON_TEST_MAIN(TestHostile)
#include "tst_hostile.moc"
