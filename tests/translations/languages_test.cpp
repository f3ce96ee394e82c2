// The program in the user's language: for each language it speaks, the window, its menus, the
// About dialog, the "How to read" window, screen readers' names and the command line show the
// texts of that language's file, Qt's own texts come in the same language, and no text is too
// wide for its control. An English or unknown locale shows exactly the English texts.

#include "about/about.h"
#include "app/commandline.h"
#include "app/digitaleuhrform.h"
#include "tests/support/testsupport.h"
#include "tests/translations/catalogue.h"
#include "translations/languages.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>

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
                const QStringList lines = edit->toPlainText().split(u'\n');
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
// "How to read" window open and the About dialog open.
struct Session
{
    QList<ShownText> window;
    QList<ShownText> howToRead;
    QList<ShownText> about;
    QString help;
    QStringList clipped;
    QString minuteLamp; // what a screen reader says of the lit 32 of the minutes (style 2)
};

QString describe(const QWidget *widget)
{
    return widget->window()->objectName() + QLatin1Char('/') + widget->objectName();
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
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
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
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect face = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int needed = button->fontMetrics().horizontalAdvance(button->text()) +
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
    // Each notation on its own, the window fitted to it, then all five.
    for (const char *command :
         {"mnuStyle1", "mnuStyle2", "mnuStyle3", "mnuStyle4", "mnuStyle5", "mnuViewAll"}) {
        window.findChild<QAction *>(QLatin1String(command))->trigger();
        session.clipped << clippedControls(&window);
    }
    session.window = shownTexts(&window);
    if (QWidget *lamp = window.findChild<QWidget *>(QStringLiteral("sbtMinute32")))
        session.minuteLamp = QAccessible::queryAccessibleInterface(lamp)->text(QAccessible::Name);

    window.findChild<QAction *>(QStringLiteral("mnuContextHowToRead"))->trigger();
    if (const QWidget *howToRead = window.findChild<QWidget *>(QStringLiteral("frmHowToRead")))
        session.howToRead = shownTexts(howToRead);

    AboutServices services;
    services.memoryStatus = [] { return MemoryStatus{37, 8589934592ull, 4294967296ull}; };
    services.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    TfrmAbout about(&window, services);
    about.show();
    session.clipped << clippedControls(&about);
    session.about = shownTexts(&about);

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

} // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void translatedLanguage_data();
    void translatedLanguage();
    void englishOrUnknownLocaleKeepsTheEnglishTexts_data();
    void englishOrUnknownLocaleKeepsTheEnglishTexts();
};

void LanguagesTest::initTestCase()
{
    const Session &english = englishSession();
    QVERIFY2(english.clipped.isEmpty(), qPrintable(english.clipped.join(u'\n')));
    QCOMPARE(english.minuteLamp, QStringLiteral("minutes, 32, on"));
}

void LanguagesTest::translatedLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("styleMenu");
    QTest::addColumn<QString>("minuteLamp");
    QTest::addColumn<QString>("qtCancel"); // Qt's own text for a message box's Cancel button
    // The explanation of the seconds of style 4, whose words follow the number of lit lamps.
    QTest::addColumn<QString>("ringLine");

    QTest::newRow("de") << "de_DE"
                        << "Die Uhrzeit in Binärdarstellung ..."
                        << "Stil"
                        << "Minuten, 32, an"
                        << "Abbrechen"
                        << "Sekunden: Zwölfer 4 = 4, also 4 × 12 = 48; Ring: 8 Lampen an; 48 + 8 = 56";
    QTest::newRow("fr") << "fr_FR"
                        << "L'heure en notation binaire ..."
                        << "Style"
                        << "minutes, 32, allumée"
                        << "Annuler"
                        << "Secondes : douzaines 4 = 4, donc 4 × 12 = 48 ; anneau : 8 allumées ; 48 + 8 = 56";
    QTest::newRow("es")
        << "es_ES"
        << "La hora en notación binaria ..."
        << "Estilo"
        << "minutos, 32, encendida"
        << "Cancelar"
        << "Segundos: docenas 4 = 4, así que 4 × 12 = 48; anillo: 8 luces encendidas; 48 + 8 = 56";
}

void LanguagesTest::translatedLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, caption);
    QFETCH(QString, styleMenu);
    QFETCH(QString, minuteLamp);
    QFETCH(QString, qtCancel);
    QFETCH(QString, ringLine);
    const QString language = locale.section(u'_', 0, 0);
    const Catalogue catalogue = readCatalogue(QStringLiteral(":/translations/zentiq_%1.ts").arg(language));
    QVERIFY2(catalogue.error.isEmpty(), qPrintable(catalogue.error));

    const Translations translations{QLocale(locale)};
    QCOMPARE(translations.language(), language);
    translations.install();
    const Session session = runSession();

    QVERIFY2(session.clipped.isEmpty(), qPrintable(session.clipped.join(u'\n')));
    const auto shown = [&](const QList<ShownText> &texts, const QString &place) {
        for (const ShownText &text : texts) {
            if (text.first == place)
                return text.second;
        }
        return QString();
    };
    QCOMPARE(shown(session.window, QStringLiteral("frmDigitaleUhrForm title")), caption);
    QCOMPARE(shown(session.window, QStringLiteral("mnuFile title")), styleMenu);
    QCOMPARE(session.minuteLamp, minuteLamp);
    QVERIFY2(session.howToRead.contains(ShownText(QStringLiteral("txtHowToRead line"), ringLine)),
             qPrintable(ringLine));
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Cancel);
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(u'&'), qtCancel);

    // Every English text that the file translates shows translated, in the same place.
    const Session &english = englishSession();
    int translated = 0;
    for (const auto &[englishTexts, texts] :
         {std::pair{&english.window, &session.window}, std::pair{&english.howToRead, &session.howToRead},
          std::pair{&english.about, &session.about}}) {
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

    const QString description =
        catalogue
            .translationsOf(QStringLiteral(
                "A desktop binary clock: shows the local time in one of five binary notations.\n"
                "Without options it opens its window. Qt's own options, such as -platform and\n"
                "-style, are passed on to Qt."))
            .value(0);
    QVERIFY(!description.isEmpty());
    QVERIFY2(session.help.contains(description), qPrintable(session.help));
    // Qt's own lines of the help ("Usage:", "Options:") come from Qt's translation.
    QVERIFY2(!session.help.startsWith(u"Usage:"), qPrintable(session.help));
}

void LanguagesTest::englishOrUnknownLocaleKeepsTheEnglishTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("en_US") << "en_US";
    QTest::newRow("en_GB") << "en_GB";
    QTest::newRow("C") << "C";
    QTest::newRow("xx_YY") << "xx_YY";
    QTest::newRow("ja_JP, a language without a translation") << "ja_JP";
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

QTEST_MAIN(LanguagesTest)
#include "languages_test.moc"
