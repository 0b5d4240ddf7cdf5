#include "SegmentedControl.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

SegmentedControl::SegmentedControl(QWidget *parent)
    : QWidget(parent), m_layout(new QHBoxLayout(this)), m_group(new QButtonGroup(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addStretch();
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
    button->setFixedWidth(width);
    const int index = SegmentCount();
    m_group->addButton(button, index);
    // Before the closing stretch, so segments stay packed at the left.
    m_layout->insertWidget(index, button);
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
    int width = 0;
    int height = 0;
    for (const QAbstractButton *button : m_group->buttons()) {
        width += button->minimumWidth(); // each segment's fixed width
        height = std::max(height, button->sizeHint().height());
    }
    // Fixed, so that the builder's placing by the designed rectangle keeps this size.
    setFixedSize(width, height);
    m_fitted = true;
}

void SegmentedControl::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The builder sets the design's font after the bar was fitted to the default one.
    if (event->type() == QEvent::FontChange && m_fitted)
        sizeToFit();
}
