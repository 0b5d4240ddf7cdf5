#include "SegmentedControl.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QPushButton>

#include <algorithm>
#include <numeric>

SegmentedControl::SegmentedControl(QWidget *parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
    // Only a click raises it: a button checked from code emits no click.
    connect(m_group, &QButtonGroup::idClicked, this, &SegmentedControl::Action);
}

ControlDesign SegmentedControl::design(const QString &name, const QRect &rect,
                                       const QStringList &titles, int width)
{
    return ControlDesign::custom(name, rect, [titles, width](QWidget *parent) {
        auto *bar = new SegmentedControl(parent);
        for (const QString &title : titles)
            bar->addSegment(title, width);
        bar->sizeToFit();
        return bar;
    });
}

void SegmentedControl::addSegment(const QString &title, int width)
{
    auto *button = new QPushButton(title, this);
    button->setCheckable(true);
    m_group->addButton(button, SegmentCount());
    m_widths << std::max(width, 0);
    placeSegments();
}

int SegmentedControl::SegmentCount() const
{
    return int(m_group->buttons().size());
}

QString SegmentedControl::segmentTitle(int index) const
{
    const QAbstractButton *button = m_group->button(index);
    return button ? button->text() : QString();
}

int SegmentedControl::selectedIndex() const
{
    return m_group->checkedId();
}

void SegmentedControl::setSelected(int index)
{
    if (QAbstractButton *button = m_group->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group never lets its last checked button go.
    m_group->setExclusive(false);
    if (QAbstractButton *checked = m_group->checkedButton())
        checked->setChecked(false);
    m_group->setExclusive(true);
}

void SegmentedControl::sizeToFit()
{
    int height = 0;
    for (const QAbstractButton *button : m_group->buttons())
        height = std::max(height, button->sizeHint().height());
    resize(std::accumulate(m_widths.cbegin(), m_widths.cend(), 0), height);
    m_fitted = true;
}

void SegmentedControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeSegments();
}

void SegmentedControl::placeSegments()
{
    const qint64 total = std::accumulate(m_widths.cbegin(), m_widths.cend(), qint64(0));
    qint64 before = 0;
    for (int i = 0; i < m_widths.size(); ++i) {
        QAbstractButton *button = m_group->button(i);
        // Each edge rounded on its own, so that the segments always meet and fill the bar.
        const int left = total > 0 ? int(before * width() / total) : 0;
        before += m_widths.at(i);
        const int right = total > 0 ? int(before * width() / total) : 0;
        if (button)
            button->setGeometry(left, 0, right - left, height());
    }
}

void SegmentedControl::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The builder sets the design's font after it placed the bar by the designed rectangle:
    // the bar then takes its fitted size again, for the new font.
    if (event->type() == QEvent::FontChange && m_fitted)
        sizeToFit();
}
