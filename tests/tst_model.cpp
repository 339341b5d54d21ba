// SPDX-FileCopyrightText: 2026 The Conjugaison developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Model-based random test. A small reference model of the program (which windows exist and are
// visible, each tense window's print position and shown lines, the last verdict) is run beside
// the real widgets through long random sequences of user actions; after every step the two must
// agree. A failure names its seed and the shortest failing prefix of actions, which replays with
//   MODEL_SEED=<seed> MODEL_STEPS=<steps> tst_model
// MODEL_STEPS alone shortens (or lengthens) the run of every seed.
#include "drill/tenses/tenses.h"
#include "pages/main/main_window.h"
#include "test_support.h"
#include "ui/twips.h"

#include <QAction>
#include <QRandomGenerator>
#include <array>
#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class Answer { Right, Wrong, Empty, Cancel };

struct Model
{
    std::array<bool, kWindowCount> exists {};
    std::array<bool, kWindowCount> visible {};
    std::array<qint64, 6> printed {}; // lines printed per tense window, ever
    std::array<qint64, 6> shown {}; // lines drawn since it was last shown, inside the window
    std::array<QString, 6> status {}; // the last verdict still on the page, as it is spoken
};

constexpr int tenseIndex(WindowId id)
{
    return int(indexOf(id) - indexOf(WindowId::Present));
}

class Run
{
public:
    explicit Run(quint32 seed)
        : m_random(seed)
        , m_program([this](QWidget* parent, const QString& prompt, ui::Answered answered) {
            ask(parent, prompt, std::move(answered));
        })
    {
        m_registry.show(WindowId::Main);
        m_model.exists[0] = m_model.visible[0] = true;
    }

    // Performs `steps` random actions; returns the 1-based step at which the program first
    // disagreed with the model, with what differed, or nothing.
    std::optional<std::pair<int, QString>> go(int steps)
    {
        for (int step = 1; step <= steps; ++step) {
            act();
            if (QString difference = compare(); !difference.isEmpty())
                return std::make_pair(step, difference);
        }
        return std::nullopt;
    }

    const QStringList& log() const { return m_log; }

private:
    bool visible(WindowId id) const { return m_model.visible[indexOf(id)]; }

    std::optional<WindowId> visibleTense() const
    {
        for (std::size_t i = indexOf(WindowId::Present); i <= indexOf(WindowId::PlusQueParfait);
             ++i)
            if (m_model.visible[i])
                return WindowId(i);
        return std::nullopt;
    }

    int pick(int n) { return int(m_random.bounded(n)); }

    void act()
    {
        if (visible(WindowId::Main))
            actOnMain();
        else
            actOnTense(*visibleTense());
        // Now and then close an open Help or About window from its title bar.
        for (WindowId info : {WindowId::Help, WindowId::About}) {
            if (visible(info) && pick(6) == 0) {
                m_log << u"close %1"_s.arg(int(indexOf(info)) + 1);
                m_registry.window(info).close();
                m_model.visible[indexOf(info)] = false;
            }
        }
    }

    void actOnMain()
    {
        auto& main = static_cast<MainWindow&>(m_registry.window(WindowId::Main));
        const int choice = pick(8);
        if (choice == 6) {
            m_log << u"menu Помощь"_s;
            main.helpEntry()->trigger();
            m_model.exists[7] = m_model.visible[7] = true;
        } else if (choice == 7) {
            m_log << u"menu О программе"_s;
            main.aboutEntry()->trigger();
            m_model.exists[8] = m_model.visible[8] = true;
        } else {
            const auto tense = WindowId(int(WindowId::Present) + choice);
            m_log << u"main Command%1"_s.arg(choice + 1);
            click(main, u"Command%1"_s.arg(choice + 1));
            m_model.visible[0] = false;
            m_model.exists[indexOf(tense)] = m_model.visible[indexOf(tense)] = true;
            m_model.shown[std::size_t(tenseIndex(tense))] = 0;
            m_model.status[std::size_t(tenseIndex(tense))].clear();
        }
    }

    void actOnTense(WindowId id)
    {
        const TenseDescription& tense = tenseFor(id);
        TenseWindow& window = tenseWindow(m_registry, id);
        const auto t = std::size_t(tenseIndex(id));
        const int choice = pick(int(tense.exercises.size()) + 2);
        if (choice >= int(tense.exercises.size())) {
            m_log << u"Form%1 return"_s.arg(t + 2);
            click(window, tense.returnButton);
            m_model.visible[indexOf(id)] = false;
            m_model.visible[0] = true;
            m_model.shown[t] = 0;
            m_model.status[t].clear();
            return;
        }
        const Exercise& exercise = tense.exercises[std::size_t(choice)];
        m_answer = Answer(pick(4));
        m_expected = exercise.expected;
        m_realDialog = pick(25) == 0;
        m_log << u"Form%1 %2 %3%4"_s.arg(t + 2)
                     .arg(exercise.button.toString())
                     .arg(QStringList {
                         u"right"_s, u"wrong"_s, u"empty"_s, u"cancel"_s}[int(m_answer)])
                     .arg(m_realDialog ? u" (dialog)"_s : QString());
        click(window, exercise.button);
        if (m_realDialog && !waitForAnswer())
            m_log << u"(the dialog was never answered)"_s;
        const qint64 h = window.clientArea().lineHeightTwips();
        const qint64 height = ui::pixelsToTwips(window.clientArea().height());
        if (m_model.printed[t] * h < height) {
            ++m_model.shown[t];
            m_model.status[t] = m_answer == Answer::Right ? u"C'est correct"_s : u"C'est mal"_s;
        }
        ++m_model.printed[t];
    }

    // The learner's answer, through the real modal dialog now and then.
    void ask(QWidget* parent, const QString&, ui::Answered answered)
    {
        QString typed;
        switch (m_answer) {
        case Answer::Right:
            typed = m_expected;
            break;
        case Answer::Wrong:
            typed = pick(2) ? m_expected + u' ' : m_expected.toUpper();
            break;
        case Answer::Empty:
        case Answer::Cancel:
            break;
        }
        if (!m_realDialog) {
            answered(typed);
            return;
        }
        answerRealDialog(
            m_answer == Answer::Cancel ? m_expected : typed, m_answer != Answer::Cancel);
        m_lineDialog.ask(parent, u"?"_s, std::move(answered));
    }

    QString compare()
    {
        int workVisible = 0;
        for (std::size_t i = 0; i < kWindowCount; ++i) {
            QWidget* w = m_registry.existing(WindowId(i));
            if (bool(w) != m_model.exists[i])
                return u"Form%1 exists: %2"_s.arg(i + 1).arg(bool(w));
            if (!w)
                continue;
            if (m_instances[i] && m_instances[i] != w)
                return u"Form%1 is a second instance"_s.arg(i + 1);
            m_instances[i] = w;
            if (w->isVisible() != m_model.visible[i])
                return u"Form%1 visible: %2"_s.arg(i + 1).arg(w->isVisible());
            workVisible += i <= indexOf(WindowId::PlusQueParfait) && w->isVisible();
        }
        if (workVisible != 1)
            return u"%1 of the main and tense windows are visible"_s.arg(workVisible);
        int topLevels = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            topLevels += w->objectName().startsWith(u"Form"_s);
        if (topLevels != std::count(m_model.exists.begin(), m_model.exists.end(), true))
            return u"%1 form windows exist"_s.arg(topLevels);
        for (std::size_t t = 0; t < 6; ++t) {
            QWidget* w = m_registry.existing(WindowId(t + 1));
            if (!w)
                continue;
            auto& window = static_cast<TenseWindow&>(*w);
            const auto& surface = window.clientArea();
            if (surface.printPosition()
                != ui::TwipsPoint {0, m_model.printed[t] * surface.lineHeightTwips()})
                return u"Form%1 print position %2"_s.arg(t + 2).arg(surface.printPosition().y);
            if (qint64(surface.shownLines().size()) != m_model.shown[t])
                return u"Form%1 shows %2 lines"_s.arg(t + 2).arg(surface.shownLines().size());
            const QStringList lines = exposedLines(window);
            if (const QString last = lines.isEmpty() ? QString() : lines.last();
                last != m_model.status[t])
                return u"Form%1 exposes the verdict \"%2\" last"_s.arg(t + 2).arg(last);
        }
        return {};
    }

    QRandomGenerator m_random;
    ui::LineDialog m_lineDialog; // the real dialog, for some answers; outlives the windows
    Program m_program;
    WindowRegistry& m_registry = m_program.registry();
    Model m_model;
    std::array<QWidget*, kWindowCount> m_instances {};
    QStringList m_log;
    Answer m_answer = Answer::Right;
    QString m_expected;
    bool m_realDialog = false;
};

} // namespace

class TestModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomSessions_data();
    void randomSessions();
};

void TestModel::randomSessions_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("steps");
    const QByteArray seed = qgetenv("MODEL_SEED");
    const int steps = qEnvironmentVariableIntValue("MODEL_STEPS");
    if (!seed.isEmpty()) {
        QTest::addRow("seed %s", seed.constData()) << seed.toUInt() << (steps > 0 ? steps : 5000);
        return;
    }
    for (quint32 s : {1u, 7u, 42u, 1789u, 20261213u})
        QTest::addRow("seed %u", s) << s << (steps > 0 ? steps : 4000);
}

void TestModel::randomSessions()
{
    QFETCH(quint32, seed);
    QFETCH(int, steps);
    Run run(seed);
    const auto failure = run.go(steps);
    if (failure) {
        const QString message = u"seed %1 fails after the first %2 steps (%3); replay with "
                                "MODEL_SEED=%1 MODEL_STEPS=%2. Steps:\n  "_s.arg(seed)
                                    .arg(failure->first)
                                    .arg(failure->second)
            + run.log().join(u"\n  "_s);
        QFAIL(qPrintable(message));
    }
    qInfo("seed %u: %d steps agreed with the model", seed, steps);
}

CONJUGAISON_TEST_MAIN(TestModel)
#include "tst_model.moc"
