/*
 * Runs a practice of the clock's notations: a time is drawn on a panel to be read, or named so
 * that the user sets it on the panel, and the answer is checked, counted and, when wrong,
 * explained. The three choice boxes hold the current exercise, notation and level, and a change in
 * one of them goes through startOver(), which builds a new panel and asks anew. check() moves
 * straight on after a right answer, while a wrong one locks the answer until next(). m_answering
 * tells these two states apart, and m_parts, the panel's lamps or fields, has to be rebuilt
 * together with m_panel.
 */
#include "app/practicewindow.h"

#include "app/storedsettings.h"
#include "app/windowsettings.h"
#include "layout/arrowstep.h"
#include "styles/clock/encodings.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int DefaultWidth = 560;

// The verdict is an alert, which a screen reader speaks when it shows, wherever the focus is.
class VerdictLabel : public QLabel
{
public:
    using QLabel::QLabel;
};

// Gives the verdict label the alert role, and its text as the name, so that what is spoken is the
// verdict itself.
class VerdictAccessible : public QAccessibleWidget
{
public:
    explicit VerdictAccessible(QWidget *label) : QAccessibleWidget(label, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override
    {
        // Read from the label at the time of asking, so the name follows each new verdict without
        // being set separately.
        if (t == QAccessible::Name)
            return static_cast<const QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// Accessibility factory for the verdict label alone. VerdictLabel has no Q_OBJECT, so dynamic_cast
// has to tell it from a plain QLabel. Returning null for other objects leaves them to the other
// factories and to Qt.
QAccessibleInterface *verdictInterface(const QString &, QObject *object)
{
    if (auto *label = dynamic_cast<VerdictLabel *>(object))
        return new VerdictAccessible(label);
    return nullptr;
}

// The validator also accepts an empty field, which numberIn() then reports as no answer.
QLineEdit *numberField(QWidget *parent, const char *objectName)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(objectName));
    // Two digits at most; a number out of range is an answer too, and is checked as one.
    field->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), field));
    field->setMaxLength(2);
    // Room for three digits where two can be typed, plus the frame on both sides and a few pixels,
    // so the text does not scroll inside the field.
    const int digits = field->fontMetrics().horizontalAdvance(QStringLiteral("000"));
    field->setFixedWidth(digits + 2 * field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
    return field;
}

// Keeps "nothing written" apart from zero: "07" gives 7 and "0" gives 0, but an empty field fails
// the conversion and gives nullopt.
std::optional<int> numberIn(const QLineEdit *field)
{
    bool ok = false;
    const int value = field->text().toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

// A label for the control, whose mnemonic moves the focus there.
QLabel *labelFor(QWidget *control, const char *objectName, const QString &text)
{
    auto *label = new QLabel(text, control->parentWidget());
    label->setObjectName(QLatin1String(objectName));
    label->setBuddy(control);
    return label;
}

// Filling an empty box selects its first item, so a box that should start without a choice has to
// be set to -1 by the caller.
QComboBox *choiceBox(QWidget *parent, const char *objectName, const QStringList &items)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(objectName));
    box->addItems(items);
    return box;
}

// A field that is marked wrong, for the eye and for a screen reader.
void markWrong(QWidget *field, bool wrong)
{
    // Starts from the parent's palette and not from the field's own, so that calling this with
    // wrong = false drops the colours of an earlier mark.
    QPalette palette = field->parentWidget()->palette();
    if (wrong) {
        // Background and text are set together: with a dark colour scheme the light text would be
        // hard to read on the pale red.
        palette.setColor(QPalette::Base, QColor(0xff, 0xd8, 0xd8));
        palette.setColor(QPalette::Text, Qt::black);
    }
    field->setPalette(palette);
    //: A screen reader's description of an answer field whose value was wrong.
    field->setAccessibleDescription(wrong ? PracticeWindow::tr("wrong") : QString());
}

// Any key other than Left, Right and Up comes out as Down, so the caller must have made sure that
// it is an arrow key, as eventFilter() does.
constexpr ArrowDirection directionOf(int key)
{
    switch (key) {
    case Qt::Key_Left:
        return ArrowDirection::Left;
    case Qt::Key_Right:
        return ArrowDirection::Right;
    case Qt::Key_Up:
        return ArrowDirection::Up;
    default:
        return ArrowDirection::Down;
    }
}

} // namespace

// The order matters: the widgets are made and given their first values, then connected, and only
// then does startOver() run, which uses nearly all of them. Connecting the choice boxes earlier
// would let setCurrentIndex() call startOver() on a half-built window.
PracticeWindow::PracticeWindow(QWidget *clock, WindowSettings &settings, int panel, const QColor &lampColour,
                               quint32 seed)
    : QWidget(clock, Qt::Window), m_settings(settings), m_lampColour(lampColour), m_questions(seed)
{
    // The static variable makes this run once for the whole program, however often a practice
    // window is opened.
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(verdictInterface), true);
    setObjectName(QStringLiteral("frmPractice"));
    setWindowTitle(tr("Practise reading the clock"));
    setAttribute(Qt::WA_DeleteOnClose);

    const StoredValues stored = m_settings.read();
    // Panel numbers count from 1 and m_best from 0, hence the "- 1" wherever a best run is looked
    // up.
    for (int number = 1; number <= PanelCount; ++number)
        m_best[number - 1] = stored[StoredSettings::practiceBest(number)];

    m_exercise = choiceBox(this, "cmbPracticeExercise",
                           {tr("Read the time from the panel"), tr("Set the panel to a time")});
    // Each notation by the menu text of the style that shows it alone.
    QStringList notations(PanelCount);
    // Each name goes to the place of its panel's number less one, whatever the order of the
    // commands. panelNumber() relies on this when it turns the box's index back into a panel
    // number.
    for (const StyleCommand &command : StyleCommands) {
        if (const int shown = onlyPanel(command.panels()))
            notations[shown - 1] = command.translatedMenuText();
    }
    m_notation = choiceBox(this, "cmbPracticeNotation", notations);
    // A number outside the range picks the nearest notation: 0 becomes panel 1, which is index 0.
    m_notation->setCurrentIndex(std::clamp(panel, 1, PanelCount) - 1);
    m_level = choiceBox(this, "cmbPracticeLevel", {tr("Hours and minutes"), tr("With seconds")});
    auto *choices = new QFormLayout;
    choices->addRow(labelFor(m_exercise, "lblPracticeExercise", tr("&Exercise:")), m_exercise);
    choices->addRow(labelFor(m_notation, "lblPracticeNotation", tr("&Notation:")), m_notation);
    choices->addRow(labelFor(m_level, "lblPracticeLevel", tr("&Level:")), m_level);

    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("lblPracticeHint"));
    m_hint->setWordWrap(true);
    m_task = new QLabel(this);
    m_task->setObjectName(QStringLiteral("lblPracticeTask"));
    m_task->setWordWrap(true);
    QFont taskFont = m_task->font();
    taskFont.setBold(true);
    m_task->setFont(taskFont);
    m_panelHost = new QWidget(this);
    m_panelHost->setObjectName(QStringLiteral("practicePanel"));

    m_readAnswer = new QWidget(this);
    m_hours = numberField(m_readAnswer, "edtPracticeHours");
    m_minutes = numberField(m_readAnswer, "edtPracticeMinutes");
    m_seconds = numberField(m_readAnswer, "edtPracticeSeconds");
    m_half =
        choiceBox(m_readAnswer, "cmbPracticeHalf", {AmField.translatedSpoken(), PmField.translatedSpoken()});
    // Neither half is preselected, so an untouched choice counts as not answered and not as the
    // first item.
    m_half->setCurrentIndex(-1);
    auto *answerRow = new QHBoxLayout(m_readAnswer);
    answerRow->setContentsMargins(0, 0, 0, 0);
    // Returns the label because startOver() hides the labels of the seconds and of the half of the
    // day along with their fields.
    auto addField = [&](QWidget *field, const char *labelName, const QString &text) {
        QLabel *label = labelFor(field, labelName, text);
        answerRow->addWidget(label);
        answerRow->addWidget(field);
        return label;
    };
    addField(m_hours, "lblPracticeHours", tr("&Hours:"));
    addField(m_minutes, "lblPracticeMinutes", tr("&Minutes:"));
    m_secondsLabel = addField(m_seconds, "lblPracticeSeconds", tr("&Seconds:"));
    //: The label of the choice between AM and PM in the twelve-hour panel's answer.
    m_halfLabel = addField(m_half, "lblPracticeHalf", tr("&AM or PM:"));
    answerRow->addStretch();

    m_check = new QPushButton(tr("&Check"), this);
    m_check->setObjectName(QStringLiteral("btnPracticeCheck"));
    m_next = new QPushButton(tr("Ne&xt question"), this);
    m_next->setObjectName(QStringLiteral("btnPracticeNext"));
    m_next->hide();
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_check);
    buttons->addWidget(m_next);
    buttons->addStretch();

    m_verdict = new VerdictLabel(this);
    m_verdict->setObjectName(QStringLiteral("lblPracticeVerdict"));
    m_verdict->setWordWrap(true);
    m_verdict->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_progress = new QLabel(this);
    m_progress->setObjectName(QStringLiteral("lblPracticeProgress"));
    m_progress->setWordWrap(true);

    auto *layout = new QVBoxLayout(this);
    // Never smaller than the panel and the answer need, however the user sizes it.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->addLayout(choices);
    layout->addWidget(m_hint);
    layout->addWidget(m_task);
    layout->addWidget(m_panelHost, 0, Qt::AlignHCenter);
    layout->addWidget(m_readAnswer);
    layout->addLayout(buttons);
    layout->addWidget(m_verdict);
    layout->addStretch();
    layout->addWidget(m_progress);

    connect(m_check, &QPushButton::clicked, this, &PracticeWindow::check);
    connect(m_next, &QPushButton::clicked, this, &PracticeWindow::next);
    for (QComboBox *choice : {m_exercise, m_notation, m_level})
        connect(choice, &QComboBox::currentIndexChanged, this, &PracticeWindow::startOver);
    auto *close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);

    // Has to come before fitContents(), as it creates the panel whose size the layout needs. Its
    // own call of fitContents() is skipped here because the window is not visible yet.
    startOver();
    // Wide enough for the working of an answer to take a line for each part.
    fitContents(DefaultWidth);
    focusAnswer();
}

PracticeWindow::Exercise PracticeWindow::exercise() const
{
    // The indexes here and in level() follow the order in which the constructor lists the items,
    // so the two places must change together.
    return m_exercise->currentIndex() == 1 ? Exercise::Set : Exercise::Read;
}

int PracticeWindow::panelNumber() const
{
    return m_notation->currentIndex() + 1;
}

PracticeLevel PracticeWindow::level() const
{
    return m_level->currentIndex() == 1 ? PracticeLevel::WithSeconds : PracticeLevel::HoursAndMinutes;
}

// The colour is also kept, since makePanel() hands it to each panel it creates later.
void PracticeWindow::setLampColour(const QColor &colour)
{
    m_lampColour = colour;
    if (m_panel)
        m_panel->setLampColour(colour);
}

// Starts a new round under the current choices. The panel comes first, because setAnswering() and
// ask() work on m_panel and m_parts. m_right and m_answered are left alone, as they count for as
// long as the window is open.
void PracticeWindow::startOver()
{
    // A run counts right answers in a row under the same choices.
    m_run = 0;
    makePanel();
    const bool reading = exercise() == Exercise::Read;
    const bool twelveHours = panelNumber() == TwelveHourPanel;
    const bool seconds = level() == PracticeLevel::WithSeconds;
    m_readAnswer->setVisible(reading);
    m_secondsLabel->setVisible(seconds);
    m_seconds->setVisible(seconds);
    m_halfLabel->setVisible(twelveHours);
    m_half->setVisible(twelveHours);
    m_hint->setText(readingLine(findPanelType(panelNumber())->reading({}), ReadingLine::Sentences));
    m_verdict->clear();
    setAnswering(true);
    ask();
    showProgress();
    // From the second panel on: as wide as it needs, as high as the new contents.
    if (isVisible())
        fitContents(width());
}

// Replaces the panel by one of the chosen notation and prepares its parts for the exercise.
// m_parts holds plain pointers to widgets inside the panel, so it is emptied when the old panel is
// deleted.
void PracticeWindow::makePanel()
{
    delete m_panel;
    m_parts.clear();
    m_panel = findPanelType(panelNumber())->create(m_panelHost);
    m_panel->move(0, 0);
    // The panel is placed in its host by hand and not by a layout, so the host must take over its
    // size for the window's layout to leave room for it.
    m_panelHost->setFixedSize(m_panel->size());
    m_panel->setTellsTime(false);
    m_panel->clearPlaceholders();
    m_panel->setLampColour(m_lampColour);
    m_panel->setFocusPolicy(Qt::NoFocus);

    const bool setting = exercise() == Exercise::Set;
    if (auto *texts = dynamic_cast<Style3Panel *>(m_panel)) {
        for (QLineEdit *field : texts->binaryFields()) {
            field->setEnabled(true);
            field->setReadOnly(!setting);
            if (setting) {
                // Up to eight binary digits; an empty field is allowed as well, since ask() clears
                // the fields and the user may delete what is written.
                field->setValidator(
                    new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[01]{0,8}")), field));
            }
            m_parts.push_back(field);
        }
    } else {
        for (auto *lamp : m_panel->findChildren<LampButton *>(Qt::FindDirectChildrenOnly)) {
            // A lamp without a field is no part of an answer: it gets no click handler and is not
            // read by setTime().
            if (!lamp->field())
                continue;
            m_parts.push_back(lamp);
            // Connected in both exercises; whether a click may change the lamp is decided when it
            // happens. That also freezes the lamps after a wrong answer, which setAnswering() does
            // only for text fields.
            connect(lamp, &QAbstractButton::clicked, this, [this, lamp] {
                if (exercise() == Exercise::Set && m_answering)
                    lamp->setLit(!lamp->isLit());
            });
        }
    }
    // In reading order: the lamp or field nearest the top left first.
    std::ranges::sort(m_parts, [](const QWidget *a, const QWidget *b) {
        // Compares x + y first and then y. Parts at (0, 0), (30, 0) and (0, 30) have the sums 0,
        // 30 and 30; the tie goes to the smaller y, so (30, 0) comes before (0, 30).
        return std::pair(a->x() + a->y(), a->y()) < std::pair(b->x() + b->y(), b->y());
    });
    // One stop of Tab among them, the one last visited, the arrow keys moving within; fields to
    // write in are a stop each.
    m_partsAreTabStops = setting && dynamic_cast<Style3Panel *>(m_panel);
    // The new parts are linked into the Tab order between the level box and the answer fields and
    // buttons. This has to be done for every new panel, as its widgets would otherwise come last.
    QWidget *previous = m_level;
    for (QWidget *part : m_parts) {
        part->setFocusPolicy(m_partsAreTabStops || part == m_parts.front() ? Qt::StrongFocus
                                                                           : Qt::ClickFocus);
        // The filter is installed on these parts alone, and eventFilter() counts on that.
        part->installEventFilter(this);
        setTabOrder(previous, part);
        previous = part;
    }
    for (QWidget *following :
         std::initializer_list<QWidget *>{m_hours, m_minutes, m_seconds, m_half, m_check, m_next}) {
        setTabOrder(previous, following);
        previous = following;
    }
    // A child created after its parent is on screen stays hidden until it is shown explicitly.
    m_panel->show();
}

// Takes the next question and clears the previous answer. The verdict is deliberately left as it
// is: after a right answer check() shows its praise first and then calls this, while next() clears
// the verdict itself.
void PracticeWindow::ask()
{
    m_question = m_questions.next(panelNumber(), level());
    const bool seconds = level() == PracticeLevel::WithSeconds;
    if (exercise() == Exercise::Read) {
        m_panel->drawTime(m_question.hour, m_question.minute, m_question.second);
        m_task->setText(tr("What time does the panel show?"));
        for (QLineEdit *field : {m_hours, m_minutes, m_seconds})
            field->clear();
        m_half->setCurrentIndex(-1);
        return;
    }
    // Every lamp off, every field empty.
    m_panel->drawTime(0, 0, 0);
    // Clears the parts one by one, so the starting point does not depend on how a panel draws
    // midnight.
    for (QWidget *part : m_parts) {
        if (auto *lamp = dynamic_cast<LampButton *>(part))
            lamp->setLit(false);
        else if (auto *field = dynamic_cast<QLineEdit *>(part))
            field->clear();
    }
    const QString time = decimalClockText(m_question.hour, m_question.minute,
                                          seconds ? std::optional<int>(m_question.second) : std::nullopt);
    //: %1 is a time as "14:07" or "14:07:33".
    m_task->setText(dynamic_cast<Style3Panel *>(m_panel) ? tr("Write %1 in binary digits.").arg(time)
                                                         : tr("Light the lamps that show %1.").arg(time));
}

// Collects what stands in the answer fields, hidden ones included; what was left out stays nullopt
// and is not taken for zero.
ReadingAnswer PracticeWindow::writtenAnswer() const
{
    ReadingAnswer answer{numberIn(m_hours), numberIn(m_minutes), numberIn(m_seconds), std::nullopt};
    if (m_half->currentIndex() >= 0)
        answer.half = m_half->currentIndex() == 0 ? HalfOfDay::Am : HalfOfDay::Pm;
    return answer;
}

// Reads the time the user has set on the panel and changes nothing.
ShownTime PracticeWindow::setTime() const
{
    if (auto *texts = dynamic_cast<Style3Panel *>(m_panel)) {
        // Taken from the panel and not from m_parts, which is sorted by position: shownByTexts()
        // gets the three texts in the panel's own order.
        const auto fields = texts->binaryFields();
        return shownByTexts({fields[0]->text(), fields[1]->text(), fields[2]->text()});
    }
    std::vector<LampState> lamps;
    for (QWidget *part : m_parts) {
        // The cast holds because makePanel() puts only LampButtons into m_parts when the panel is
        // not a Style3Panel.
        const auto *lamp = static_cast<const LampButton *>(part);
        lamps.push_back({lamp->field(), lamp->weight(), lamp->isLit()});
    }
    return shownByLamps(panelNumber(), lamps);
}

// Judges the answer and updates the counts. A right answer leaves the window in the answering
// state with a new question; a wrong one ends the run and keeps question and answer in view until
// next().
void PracticeWindow::check()
{
    // A question already judged wrong must not be counted a second time.
    if (!m_answering)
        return;
    const int panel = panelNumber();
    const bool reading = exercise() == Exercise::Read;
    const ReadingAnswer written = writtenAnswer();
    const ShownTime shown = reading ? ShownTime{} : setTime();
    const PracticeVerdict verdict = reading ? checkReading(panel, level(), m_question, written)
                                            : checkSetting(panel, level(), m_question, shown);
    ++m_answered;
    if (verdict.right()) {
        ++m_right;
        ++m_run;
        // Written as soon as the record is beaten, so closing the window loses nothing. With a
        // best of 4, the fourth right answer in a row writes nothing and the fifth stores 5.
        if (m_run > m_best[panel - 1]) {
            m_best[panel - 1] = m_run;
            m_settings.write(StoredSettings::practiceBest(panel), m_run);
        }
        showVerdict(tr("Right! Here is the next one."), {});
        ask();
        focusAnswer();
    } else {
        m_run = 0;
        m_questions.missed(m_question);
        if (reading) {
            // verdict.wrong is a set of flags, so several fields can be marked at once; those that
            // were right get their normal look.
            markWrong(m_hours, verdict.wrong & TimePart::Hour);
            markWrong(m_minutes, verdict.wrong & TimePart::Minute);
            markWrong(m_seconds, verdict.wrong & TimePart::Second);
            markWrong(m_half, verdict.wrong & TimePart::HalfOfDay);
        }
        showVerdict(tr("Not quite. This is how it reads:"),
                    reading ? readingWorking(panel, level(), m_question, written)
                            : settingWorking(panel, level(), m_question, shown));
        // Comes before the focus is moved, since it is what makes the "Next question" button
        // visible.
        setAnswering(false);
        m_next->setFocus(Qt::OtherFocusReason);
    }
    showProgress();
    fitHeight();
}

// Leaves the locked state after a wrong answer. Unlocking also removes the marks from the fields.
void PracticeWindow::next()
{
    setAnswering(true);
    m_verdict->clear();
    ask();
    focusAnswer();
}

// Sets both dimensions and may make the window lower as well as taller. The width is settled
// first, because the height of wrapped text depends on it: if 560 is asked for and the layout
// needs 600, the height is worked out for 600.
void PracticeWindow::fitContents(int width)
{
    width = std::max(width, layout()->totalMinimumSize().width());
    resize(width, layout()->totalHeightForWidth(width));
}

void PracticeWindow::fitHeight()
{
    // The wrapped texts take more lines in a narrower window, which the layout's minimum size
    // does not know of.
    layout()->activate();
    // Only ever makes the window taller, so extra height given by the user stays.
    const int needed = layout()->totalHeightForWidth(width());
    if (height() < needed)
        resize(width(), needed);
}

// Narrowing the window can wrap its texts onto more lines, so the height is checked after each
// resize. The resize in fitHeight() leads back here, but with the same width and enough height it
// ends there.
void PracticeWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitHeight();
}

void PracticeWindow::showVerdict(const QString &verdict, const QStringList &working)
{
    m_verdict->setText(working.isEmpty() ? verdict : verdict + QLatin1Char('\n') + readingParagraph(working));
    // The label is already on screen when its text changes, so no show event arises by itself. It
    // is sent by hand to have each verdict announced as a new alert, and only while an
    // accessibility client is listening.
    if (QAccessible::isActive()) {
        QAccessibleEvent shown(m_verdict, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }
}

void PracticeWindow::showProgress()
{
    //: %1: right answers in a row now; %2: the best such run with this notation ever; %3 and %4:
    //: the right answers and all answers since the practice window opened.
    m_progress->setText(
        tr("Right in a row: %1. Best run with this notation: %2. Right in this practice: %3 of %4.")
            .arg(m_run)
            .arg(m_best[panelNumber() - 1])
            .arg(m_right)
            .arg(m_answered));
}

// Switches between answering and looking at a judged answer. The marks are cleared only on the way
// back to answering, so they stay visible beside the explanation.
void PracticeWindow::setAnswering(bool answering)
{
    m_answering = answering;
    m_check->setVisible(answering);
    m_next->setVisible(!answering);
    for (QLineEdit *field : {m_hours, m_minutes, m_seconds})
        field->setReadOnly(!answering);
    // A combo box has no read-only state, so it is disabled instead.
    m_half->setEnabled(answering);
    // Only when setting: in the reading exercise the panel's own text fields show the question and
    // must remain read-only, as makePanel() left them.
    if (exercise() == Exercise::Set) {
        for (QWidget *part : m_parts) {
            if (auto *field = dynamic_cast<QLineEdit *>(part))
                field->setReadOnly(!answering);
        }
    }
    if (answering) {
        for (QWidget *field : std::initializer_list<QWidget *>{m_hours, m_minutes, m_seconds, m_half})
            markWrong(field, false);
    }
}

// When setting, a part that already has the focus keeps it, so someone working with the keyboard
// is not thrown back to the first lamp after each right answer.
void PracticeWindow::focusAnswer()
{
    if (exercise() == Exercise::Read)
        m_hours->setFocus(Qt::OtherFocusReason);
    else if (!m_parts.empty() && !std::ranges::any_of(m_parts, &QWidget::hasFocus))
        m_parts.front()->setFocus(Qt::OtherFocusReason);
}

void PracticeWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter checks from anywhere in the window, and after a wrong answer goes on.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (m_answering)
            check();
        else
            next();
        return;
    }
    // Other keys go on to the base class.
    QWidget::keyPressEvent(event);
}

// Handles focus and arrow keys for the panel's parts. Focus events are only observed and always
// passed on; arrow keys used for moving are consumed.
bool PracticeWindow::eventFilter(QObject *watched, QEvent *event)
{
    auto *part = static_cast<QWidget *>(watched);
    if (event->type() == QEvent::FocusIn) {
        // Here each part is a Tab stop of its own, so there is no single stop to move.
        if (m_partsAreTabStops)
            return false;
        // The part visited last is the one Tab comes back to.
        for (QWidget *other : m_parts)
            other->setFocusPolicy(other == part ? Qt::StrongFocus : Qt::ClickFocus);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    // A field keeps Left and Right for its text.
    const bool arrow = key == Qt::Key_Up || key == Qt::Key_Down ||
                       ((key == Qt::Key_Left || key == Qt::Key_Right) && !dynamic_cast<QLineEdit *>(part));
    if (!arrow)
        return false;
    std::vector<QRect> places;
    // In the order of m_parts, so that the index arrowStep() returns can be used there directly.
    for (const QWidget *each : m_parts)
        places.push_back(each->geometry());
    const auto from = std::ranges::find(m_parts, part) - m_parts.begin();
    // Without a part in that direction the focus stays put. The Tab reason makes a text field
    // select its contents, so typing replaces them.
    if (const auto to = arrowStep(places, from, directionOf(key)))
        m_parts[*to]->setFocus(Qt::TabFocusReason);
    // Consumed even when nothing moved; otherwise a lamp, being a button, would apply Qt's own
    // arrow key handling and could move the focus elsewhere.
    return true;
}
