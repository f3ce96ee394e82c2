#include "styles/accessibility.h"

#include "styles/lamp.h"
#include "styles/panel.h"

#include <QAccessibleWidget>

namespace {

// A lamp reads as a label: a lit or dark lamp says its field, weight and state; a lamp that
// stands for no bit (a style-4 word) says its own accessible name.
class LampAccessible : public QAccessibleWidget
{
public:
    explicit LampAccessible(LampButton *lamp) : QAccessibleWidget(lamp, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && lamp()->field())
            return lamp()->spokenText();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        return s;
    }

private:
    const LampButton *lamp() const { return static_cast<const LampButton *>(widget()); }
};

// A panel reads as a group named by the time it shows, described by its notation. The picture
// sources, the style-5 frame tiles and hidden captions tell a listener nothing and are left out of
// its children.
class PanelAccessible : public QAccessibleWidget
{
public:
    explicit PanelAccessible(StylePanel *panel) : QAccessibleWidget(panel, QAccessible::Grouping) {}

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        // A panel that withholds its time is named by its notation alone.
        case QAccessible::Name:
            return panel()->tellsTime() ? panel()->decimalTime() : panel()->notation();
        case QAccessible::Description:
            return panel()->tellsTime() ? panel()->notation() : QString();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    int childCount() const override { return int(readableChildren().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QList<QObject *> children = readableChildren();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index])
                                                     : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? int(readableChildren().indexOf(child->object())) : -1;
    }

private:
    const StylePanel *panel() const { return static_cast<const StylePanel *>(widget()); }

    QList<QObject *> readableChildren() const
    {
        QList<QObject *> readable;
        for (QObject *child : widget()->children()) {
            if (!child->isWidgetType() || dynamic_cast<LampPicture *>(child))
                continue;
            // A caption hidden to keep a practice question's time is not read either.
            if (!static_cast<QWidget *>(child)->isVisibleTo(widget()))
                continue;
            const auto *lamp = dynamic_cast<LampButton *>(child);
            if (lamp && !lamp->field() && lamp->accessibleName().isEmpty())
                continue;
            readable << child;
        }
        return readable;
    }
};

QAccessibleInterface *clockInterface(const QString &, QObject *object)
{
    if (auto *lamp = dynamic_cast<LampButton *>(object))
        return new LampAccessible(lamp);
    if (auto *panel = dynamic_cast<StylePanel *>(object))
        return new PanelAccessible(panel);
    return nullptr;
}

} // namespace

void installClockAccessibility()
{
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(clockInterface), true);
}
