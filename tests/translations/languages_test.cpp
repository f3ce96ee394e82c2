// The program in the user's language: for each translation file, the window, its menus, the
// About dialog, the "How to read" window, screen readers' names and the command line show the
// texts of that language's file, with a glyph for every character, Qt's own texts come in the
// same language, and no text is too wide for its control. An English or unknown locale shows
// exactly the English texts.

#include "about/about.h"
#include "app/commandline.h"
#include "app/digitaleuhrform.h"
#include "styles/howtoread.h"
#include "styles/notations.h"
#include "tests/support/testsupport.h"
#include "tests/translations/catalogue.h"
#include "translations/languages.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGlyphRun>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

// A text and where it shows, as "frmAbout/Label3 text".
using ShownText = std::pair<QString, QString>;

void addText(QList<ShownText> &texts, const QObject *object, const char *what, const QString &text)
{
    if (!text.isEmpty())
        texts.append({object->objectName() + u' ' + QLatin1String(what), text});
}

// Every text of the window and its children, menus included, in a fixed order.
QList<ShownText> shownTexts(const QWidget *window)
{
    QList<ShownText> texts;
    addText(texts, window, "title", window->windowTitle());
    QList<const QObject *> objects{window};
    for (const QObject *child : window->findChildren<QObject *>())
        objects << child;
    for (const QObject *object : objects) {
        if (const auto *action = qobject_cast<const QAction *>(object)) {
            addText(texts, action, "text", action->text());
            addText(texts, action, "tooltip", action->toolTip());
        } else if (const auto *widget = qobject_cast<const QWidget *>(object)) {
            addText(texts, widget, "tooltip", widget->toolTip());
            if (const auto *menu = qobject_cast<const QMenu *>(widget))
                addText(texts, menu, "title", menu->title());
            if (const auto *label = qobject_cast<const QLabel *>(widget))
                addText(texts, label, "text", label->text());
            if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
                addText(texts, button, "text", button->text());
            if (const auto *edit = qobject_cast<const QPlainTextEdit *>(widget)) {
                // As set, with its non-breaking spaces, which toPlainText() makes plain.
                const QStringList lines = edit->document()->toRawText().split(QChar::ParagraphSeparator);
                for (const QString &line : lines)
                    addText(texts, edit, "line", line);
            }
            if (QAccessibleInterface *reader =
                    QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget))) {
                addText(texts, widget, "name", reader->text(QAccessible::Name));
                addText(texts, widget, "description", reader->text(QAccessible::Description));
            }
        }
    }
    return texts;
}

// What a user of the clock sees and hears, at 12:34:56 with every notation on show, the
// "How to read" window open, the practice window open with a wrong answer in each exercise, and
// the About dialog open.
struct Session
{
    QList<ShownText> window;
    QList<ShownText> howToRead;
    QList<ShownText> practice;
    QList<ShownText> about;
    QString help;
    QStringList clipped;
    QStringList missingGlyphs; // "frmAbout/Label3 text: U+4E00"
    QString minuteLamp;        // what a screen reader says of the lit 32 of the minutes (style 2)
};

QString describe(const QWidget *widget)
{
    return widget->window()->objectName() + QLatin1Char('/') + widget->objectName();
}

// A text as a label or button draws it: a mnemonic's ampersand marks the letter and takes no room.
QString drawnText(QString text)
{
    static const QRegularExpression mnemonic(QStringLiteral("&(.)"));
    return text.replace(mnemonic, QStringLiteral("\\1"));
}

// The controls whose text is wider than the room it has: a label wider than its own box, one
// that runs past its parent or into a control to its right, a push button whose icon and text
// outgrow its face, and menu bar items pushed out of the bar or under its corner.
QStringList clippedControls(const QWidget *window)
{
    QStringList clipped;
    for (const QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        // A label that wraps its text needs the height of its lines instead.
        if (label->wordWrap()) {
            if (label->height() < label->heightForWidth(label->width()))
                clipped << describe(label) + QStringLiteral(" is %1 high for %2")
                                                 .arg(label->height())
                                                 .arg(label->heightForWidth(label->width()));
            continue;
        }
        const int needed =
            label->fontMetrics().horizontalAdvance(label->buddy() ? drawnText(label->text()) : label->text());
        if (needed > label->contentsRect().width())
            clipped
                << describe(label) +
                       QStringLiteral(" is %1 wide for %2").arg(label->contentsRect().width()).arg(needed);
        const QWidget *parent = label->parentWidget();
        if (!parent->contentsRect().contains(label->geometry()))
            clipped << describe(label) + QStringLiteral(" runs past its parent");
        // Labels grow to the right; a control that starts further right on the same line stops them.
        const QRect text(label->geometry().topLeft(), QSize(needed, label->height()));
        for (const QWidget *sibling : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (sibling->isVisibleTo(window) && sibling->x() > label->x() &&
                sibling->geometry().intersects(text))
                clipped << describe(label) + QStringLiteral(" runs into ") + sibling->objectName();
        }
    }
    for (const QPushButton *button : window->findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(window))
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect face = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int needed = button->fontMetrics().horizontalAdvance(drawnText(button->text())) +
                           (button->icon().isNull() ? 0 : button->iconSize().width() + 4);
        if (needed > face.width())
            clipped << describe(button) + QStringLiteral(" has %1 for %2").arg(face.width()).arg(needed);
    }
    for (const QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        const QWidget *corner = bar->cornerWidget(Qt::TopRightCorner);
        for (QAction *action : bar->actions()) {
            const QRect item = bar->actionGeometry(action);
            if (!bar->rect().contains(item) ||
                (corner && corner->isVisible() && corner->geometry().intersects(item)))
                clipped << describe(bar) + QStringLiteral(" has no room for ") + action->text();
        }
    }
    return clipped;
}

// The "How to read" window shows its whole text without scrolling either way.
QStringList clippedReading(const QWidget *window)
{
    const auto *edit = window->findChild<QPlainTextEdit *>();
    if (!edit)
        return {describe(window) + QStringLiteral(" has no text")};
    QStringList clipped;
    for (const QScrollBar *bar : {edit->horizontalScrollBar(), edit->verticalScrollBar()}) {
        if (bar->maximum() > 0)
            clipped << describe(edit) + QStringLiteral(" scrolls by %1").arg(bar->maximum());
    }
    return clipped;
}

// The characters of the texts that no font on the system draws (Qt falls back from the widget's
// font to any font that has the character, and draws glyph 0, a box, where none has).
QStringList missingGlyphs(const QList<ShownText> &texts, const QFont &font)
{
    QStringList missing;
    for (const auto &[place, text] : texts) {
        for (const uint character : text.toUcs4()) {
            const QString one = QString::fromUcs4(reinterpret_cast<const char32_t *>(&character), 1);
            if (QChar::isSpace(character) || !QChar::isPrint(character))
                continue;
            QTextLayout layout(one, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun &run : layout.glyphRuns()) {
                if (run.glyphIndexes().contains(0))
                    missing << place +
                                   QStringLiteral(": U+%1").arg(character, 4, 16, QLatin1Char('0')).toUpper();
            }
        }
    }
    missing.removeDuplicates();
    return missing;
}

Session runSession()
{
    Session session;
    ClockWindowFixture fixture;
    TfrmDigitaleUhrForm &window = fixture.window();
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        session.clipped << QStringLiteral("the window was never shown");
        return session;
    }
    fixture.tickAt(12, 34, 56);
    // Each notation on its own, the window fitted to it, then all of them.
    for (const StyleCommand &command : StyleCommands) {
        if (!command.panels())
            continue;
        window.findChild<QAction *>(QStringLiteral("mnu") + QLatin1String(command.name))->trigger();
        session.clipped << clippedControls(&window);
    }
    session.window = shownTexts(&window);
    if (QWidget *lamp = window.findChild<QWidget *>(QStringLiteral("sbtMinute32")))
        session.minuteLamp = QAccessible::queryAccessibleInterface(lamp)->text(QAccessible::Name);

    window.findChild<QAction *>(QStringLiteral("mnuContextHowToRead"))->trigger();
    if (QWidget *howToRead = window.findChild<QWidget *>(QStringLiteral("frmHowToRead"))) {
        howToRead->show();
        if (!QTest::qWaitForWindowExposed(howToRead))
            session.clipped << QStringLiteral("the How to read window was never shown");
        session.howToRead = shownTexts(howToRead);
        session.clipped << clippedReading(howToRead);
    } else {
        session.clipped << QStringLiteral("the How to read window did not open");
    }

    window.findChild<QAction *>(QStringLiteral("mnuContextPractice"))->trigger();
    if (QWidget *practice = window.findChild<QWidget *>(QStringLiteral("frmPractice"))) {
        if (!QTest::qWaitForWindowExposed(practice))
            session.clipped << QStringLiteral("the practice window was never shown");
        for (const int exercise : {0, 1}) {
            practice->findChild<QComboBox *>(QStringLiteral("cmbPracticeExercise"))
                ->setCurrentIndex(exercise);
            session.clipped << clippedControls(practice);
            // Checked with nothing given: the verdict, the working and the button that goes on.
            practice->findChild<QPushButton *>(QStringLiteral("btnPracticeCheck"))->click();
            QApplication::sendPostedEvents();
            session.clipped << clippedControls(practice);
            session.practice << shownTexts(practice);
        }
    } else {
        session.clipped << QStringLiteral("the practice window did not open");
    }

    AboutServices services;
    services.memoryStatus = [] { return MemoryStatus{37, 8589934592ull, 4294967296ull}; };
    services.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    TfrmAbout about(&window, services);
    about.show();
    session.clipped << clippedControls(&about);
    session.about = shownTexts(&about);
    session.missingGlyphs << missingGlyphs(session.window, window.font())
                          << missingGlyphs(session.howToRead, window.font())
                          << missingGlyphs(session.practice, window.font())
                          << missingGlyphs(session.about, about.font());

    session.help =
        answerCommandLine({QStringLiteral("zentiq"), QStringLiteral("--help")}, QString()).standardOutput;
    return session;
}

// The English texts, as the program shows them without any translation installed.
const Session &englishSession()
{
    static const Session english = runSession();
    return english;
}

// The translation files carried into the test, by language: "de", "pt_BR".
QStringList translationFileLanguages()
{
    return translationLanguages(QStringLiteral(":/translations"));
}

Catalogue catalogueOf(const QString &language)
{
    return readCatalogue(QStringLiteral(":/translations/zentiq_%1.ts").arg(language));
}

// The lines a layout of the text breaks it into at the width.
QStringList laidOutLines(const QString &text, const QFont &font, int width)
{
    QTextDocument document;
    document.setDefaultFont(font);
    document.setPlainText(text);
    document.setTextWidth(width);
    document.documentLayout()->documentSize(); // lays out every block
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            lines << block.text().mid(line.textStart(), line.textLength());
        }
    }
    return lines;
}

} // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFileIsBuiltIn();
    void translatedLanguage_data();
    void translatedLanguage();
    void sumsStayOnOneLine_data();
    void sumsStayOnOneLine();
    void frenchReadingFollowsFrenchTypography_data();
    void frenchReadingFollowsFrenchTypography();
    void englishOrUnknownLocaleKeepsTheEnglishTexts_data();
    void englishOrUnknownLocaleKeepsTheEnglishTexts();
    void chooseTranslation_data();
    void chooseTranslation();
};

void LanguagesTest::initTestCase()
{
    const Session &english = englishSession();
    QVERIFY2(english.clipped.isEmpty(), qPrintable(english.clipped.join(u'\n')));
    QVERIFY2(english.missingGlyphs.isEmpty(), qPrintable(english.missingGlyphs.join(u'\n')));
    QCOMPARE(english.minuteLamp, QStringLiteral("minutes, 32, on"));
}

void LanguagesTest::everyFileIsBuiltIn()
{
    const QStringList files = translationFileLanguages();
    QVERIFY2(files.size() >= 10, qPrintable(files.join(u' ')));
    QCOMPARE(builtInTranslations(), files);
}

void LanguagesTest::translatedLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : translationFileLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void LanguagesTest::translatedLanguage()
{
    QFETCH(QString, language);
    const Catalogue catalogue = catalogueOf(language);
    QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));

    const Translations translations{QLocale(language)};
    QCOMPARE(translations.language(), language);
    translations.install();
    const Session session = runSession();
    const Session &english = englishSession();

    QVERIFY2(session.clipped.isEmpty(), qPrintable(session.clipped.join(u'\n')));
    QVERIFY2(session.missingGlyphs.isEmpty(), qPrintable(session.missingGlyphs.join(u'\n')));
    const auto shown = [](const QList<ShownText> &texts, const QString &place) {
        for (const ShownText &text : texts) {
            if (text.first == place)
                return text.second;
        }
        return QString();
    };
    const QString caption = shown(session.window, QStringLiteral("frmDigitaleUhrForm title"));
    QVERIFY(!caption.isEmpty());
    QVERIFY2(caption != shown(english.window, QStringLiteral("frmDigitaleUhrForm title")),
             qPrintable(caption));
    QVERIFY(!session.minuteLamp.isEmpty());
    QVERIFY2(session.minuteLamp != english.minuteLamp, qPrintable(session.minuteLamp));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    QVERIFY2(box.button(QMessageBox::Cancel)->text().remove(u'&') != u"Cancel",
             "Qt's own texts are not in the language");

    // Every English text that the file translates shows translated, in the same place.
    int translated = 0;
    for (const auto &[englishTexts, texts] :
         {std::pair{&english.window, &session.window}, std::pair{&english.howToRead, &session.howToRead},
          std::pair{&english.practice, &session.practice}, std::pair{&english.about, &session.about}}) {
        QCOMPARE(texts->size(), englishTexts->size());
        for (qsizetype i = 0; i < texts->size(); ++i) {
            const auto &[place, englishText] = englishTexts->at(i);
            QCOMPARE(texts->at(i).first, place);
            const QStringList expected = catalogue.translationsOf(englishText);
            if (expected.isEmpty())
                continue;
            QVERIFY2(
                expected.contains(texts->at(i).second),
                qPrintable(
                    QStringLiteral("%1: \"%2\" for \"%3\"").arg(place, texts->at(i).second, englishText)));
            ++translated;
        }
    }
    // The menus, tooltips, lamp and panel names, About labels and explanations: 86 texts today.
    QVERIFY2(translated >= 80, qPrintable(QString::number(translated)));

    // One of the forms for the count, whichever the language's rule picks for it.
    QStringList descriptions = catalogue.translationsOf(
        QStringLiteral("A desktop binary clock: shows the local time in one of %n binary notations.\n"
                       "Without options it opens its window. Qt's own options, such as -platform and\n"
                       "-style, are passed on to Qt."));
    QVERIFY(!descriptions.isEmpty());
    descriptions.replaceInStrings(QStringLiteral("%n"), QString::number(PanelCount));
    QVERIFY2(std::any_of(descriptions.cbegin(), descriptions.cend(),
                         [&](const QString &description) { return session.help.contains(description); }),
             qPrintable(session.help));
    // Qt's own lines of the help ("Usage:", "Options:") come from Qt's translation.
    QVERIFY2(!session.help.startsWith(u"Usage:"), qPrintable(session.help));
}

void LanguagesTest::sumsStayOnOneLine_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString &language : translationFileLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

// In the "How to read" window, at its width and narrower, a sum such as "48 + 8 = 56" is never
// split between two lines: no line starts or ends with its signs.
void LanguagesTest::sumsStayOnOneLine()
{
    QFETCH(QString, language);
    const Translations translations{QLocale(language.isEmpty() ? QStringLiteral("en_US") : language)};
    translations.install();
    const PanelSet everyPanel = findStyleCommand(StyleCommands, StyleAll)->panels();
    QStringList splitSums;
    for (const TimeOfDay &time :
         {TimeOfDay{12, 34, 56, 0}, TimeOfDay{23, 59, 59, 0}, TimeOfDay{7, 7, 13, 0}}) {
        const QString text = howToRead(everyPanel, time);
        for (const int width : {456, 320}) {
            for (const QString &line : laidOutLines(text, QApplication::font(), width)) {
                const QString trimmed = line.trimmed();
                static const QString signs = QStringLiteral("+=×");
                if (!trimmed.isEmpty() && (signs.contains(trimmed.front()) || signs.contains(trimmed.back())))
                    splitSums << QStringLiteral("%1 px: %2").arg(width).arg(line);
            }
        }
    }
    QVERIFY2(splitSums.isEmpty(), qPrintable(splitSums.join(u'\n')));
}

void LanguagesTest::frenchReadingFollowsFrenchTypography_data()
{
    // French sets a non-breaking space before the colon; the sums keep theirs.
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("line");
    const QString nbsp(QChar::Nbsp);
    const auto french = [&](const char *text) { return QString::fromUtf8(text).replace(u'_', nbsp); };
    QTest::newRow("plain binary") << 2 << french("Minutes_: 32_+_2_=_34");
    QTest::newRow("binary text") << 3 << french("Minutes_: 00100010_=_32_+_2_=_34");
    QTest::newRow("symbols") << 5 << french("Secondes (carrés)_: 32_+_16_+_8_=_56");
    QTest::newRow("twelve hours") << 4 << french("Heures_: 8_+_4_=_12, PM");
    QTest::newRow("BCD") << 1 << french("Dizaines des minutes_: 2_+_1_=_3, unités_: 4_=_4");
}

void LanguagesTest::frenchReadingFollowsFrenchTypography()
{
    QFETCH(int, panel);
    QFETCH(QString, line);
    const Translations translations{QLocale(QStringLiteral("fr_FR"))};
    translations.install();
    const QStringList lines = howToReadPanel(panel, TimeOfDay{12, 34, 56, 0}).split(u'\n');
    QVERIFY2(lines.contains(line), qPrintable(lines.join(u'\n')));
}

void LanguagesTest::englishOrUnknownLocaleKeepsTheEnglishTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("en_GB") << "en_GB";
    QTest::newRow("C") << "C";
    QTest::newRow("xx_YY") << "xx_YY";
    QTest::newRow("sv_SE, a language without a translation") << "sv_SE";
}

void LanguagesTest::englishOrUnknownLocaleKeepsTheEnglishTexts()
{
    QFETCH(QString, locale);
    const Translations translations{QLocale(locale)};
    QCOMPARE(translations.language(), QString());
    translations.install();
    const Session session = runSession();
    const Session &english = englishSession();
    QCOMPARE(session.window, english.window);
    QCOMPARE(session.howToRead, english.howToRead);
    QCOMPARE(session.about, english.about);
    QCOMPARE(session.help, english.help);
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Cancel"));
}

void LanguagesTest::chooseTranslation_data()
{
    QTest::addColumn<QStringList>("uiLanguages"); // the user's languages, first the most wanted
    QTest::addColumn<QString>("chosen");
    QTest::newRow("the language of the region") << QStringList{"de-DE", "de"} << "de";
    QTest::newRow("another region of a language without regions") << QStringList{"de-CH", "de"} << "de";
    QTest::newRow("the region asked for") << QStringList{"pt-BR"} << "pt_BR";
    QTest::newRow("Portuguese of Portugal takes Brazil's") << QStringList{"pt-PT", "pt"} << "pt_BR";
    QTest::newRow("Portuguese alone") << QStringList{"pt"} << "pt_BR";
    QTest::newRow("Chinese of Singapore, also simplified") << QStringList{"zh-Hans-SG", "zh-SG"} << "zh_CN";
    QTest::newRow("Chinese alone") << QStringList{"zh"} << "zh_CN";
    QTest::newRow("traditional Chinese is not simplified") << QStringList{"zh-Hant-TW", "zh-TW"} << "";
    QTest::newRow("the first language spoken") << QStringList{"sv-SE", "ja-JP", "de-DE"} << "ja";
    QTest::newRow("English comes before a later language") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("C is passed over") << QStringList{"C", "fr-FR"} << "fr";
    QTest::newRow("nothing spoken") << QStringList{"sv-SE", "ko-KR"} << "";
    QTest::newRow("no languages") << QStringList{} << "";
}

void LanguagesTest::chooseTranslation()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    const QStringList available{"de", "es", "fr", "it", "ja", "nl", "pl", "pt_BR", "ru", "zh_CN"};
    QCOMPARE(::chooseTranslation(uiLanguages, available), chosen);
}

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
