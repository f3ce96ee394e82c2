#include "styles/panel.h"

#include "styles/clock/encodings.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

StylePanel::StylePanel(QWidget *window, const char *objectName, const char *notation, const QRect &bounds,
                       Bevel bevel, const QColor &colour)
    : QFrame(window), m_notation(notation)
{
    setObjectName(QLatin1String(objectName));
    // Tab and the window's activation land on a shown panel, so a screen reader announces
    // its time and notation; a frame draws no focus mark, so nothing looks different.
    setFocusPolicy(Qt::TabFocus);
    setGeometry(bounds);
    if (bevel == Bevel::Lowered) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(1);
    }
    if (colour.isValid()) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, colour);
        setPalette(palette);
    }
    // A panel in the window's own colour paints it too, where the window between the panels is
    // left translucent.
    setAutoFillBackground(true);
}

void StylePanel::showTime(int hour, int minute, int second)
{
    const bool newMinute = hour != m_hour || minute != m_minute;
    m_hour = hour;
    m_minute = minute;
    m_second = second;
    if (newMinute && QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void StylePanel::setSizePercent(int percent)
{
    if (percent == m_sizePercent)
        return;
    if (!m_designSize.isValid()) {
        m_designSize = size();
        m_designLineWidth = lineWidth();
        for (QWidget *control : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            const bool ownFont = control->testAttribute(Qt::WA_SetFont);
            m_design.push_back(
                {control, control->geometry(), ownFont ? std::optional(control->font()) : std::nullopt});
        }
    }
    m_sizePercent = percent;
    resize(scaledSize(m_designSize, percent));
    if (m_designLineWidth)
        setLineWidth(scaledPixels(m_designLineWidth, percent));
    for (const DesignedControl &designed : m_design) {
        designed.control->setGeometry(scaledRect(designed.geometry, percent));
        if (designed.font) {
            QFont font = *designed.font;
            font.setPixelSize(scaledPixels(font.pixelSize(), percent));
            if (font.letterSpacingType() == QFont::AbsoluteSpacing)
                font.setLetterSpacing(QFont::AbsoluteSpacing, font.letterSpacing() * percent / DesignSize);
            designed.control->setFont(font);
        }
    }
}

int sizePercentOf(const QWidget *control)
{
    const auto *panel = dynamic_cast<const StylePanel *>(control->parentWidget());
    return panel ? panel->sizePercent() : DesignSize;
}

QString StylePanel::decimalTime() const
{
    return decimalClockText(m_hour, m_minute, m_second);
}

QString StylePanel::notation() const
{
    return QCoreApplication::translate("StylePanel", m_notation);
}

void StylePanel::setTellsTime(bool tells)
{
    m_tellsTime = tells;
    for (QLabel *caption : m_decimalCaptions)
        caption->setVisible(tells);
}

bool StylePanel::event(QEvent *event)
{
    // Made when the pointer rests on the background, not at every tick.
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(),
                           m_tellsTime ? notation() + QLatin1Char('\n') + decimalTime() : notation(), this);
        return true;
    }
    return QFrame::event(event);
}

QFont pixelFont(int pixels, bool bold)
{
    QFont font = QApplication::font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QLabel *addCaption(QWidget *panel, const char *objectName, const QString &text, const QPoint &topLeft,
                   int height, const QString &widestText, const QFont &font, const QColor &colour)
{
    auto *caption = new QLabel(text, panel);
    caption->setObjectName(QLatin1String(objectName));
    caption->setFont(font);
    if (colour.isValid()) {
        QPalette palette = caption->palette();
        palette.setColor(QPalette::WindowText, colour);
        caption->setPalette(palette);
    }
    caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The caption paints its own background in the panel's colour, which is what shows there
    // anyway; a caption that changes its text then repaints alone, without the panel beneath it.
    caption->setAutoFillBackground(true);
    const int width = caption->fontMetrics().horizontalAdvance(widestText) + 2;
    caption->setGeometry(QRect(topLeft, QSize(width, height)));
    return caption;
}
