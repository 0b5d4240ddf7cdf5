#pragma once

#include "ControlDesign.h"

#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;

// A bar of segments side by side, one of which is selected. Action tells that the user
// clicked a segment, with its index; selecting one from code raises nothing.
class SegmentedControl : public QWidget
{
    Q_OBJECT
public:
    explicit SegmentedControl(QWidget *parent = nullptr);

    // The design entry of such a bar: its segments in order, each `width` pixels wide, the
    // bar sized to fit them.
    static ControlDesign design(const QString &name, const QRect &rect, const QStringList &titles,
                                int width);

    void addSegment(const QString &title, int width);
    int SegmentCount() const;
    QString segmentTitle(int index) const;
    // The selected segment, -1 when none.
    int selectedIndex() const;
    void setSelected(int index);
    // Sizes the bar to its segments.
    void sizeToFit();

Q_SIGNALS:
    void Action(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    QHBoxLayout *m_layout;
    QButtonGroup *m_group;
    bool m_fitted = false; // sized by sizeToFit, and kept fitted when the font changes
};
