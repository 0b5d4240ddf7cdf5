#pragma once

#include "ControlDesign.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QButtonGroup;

// A bar of segments side by side, one of which is selected. Action tells that the user
// clicked a segment, with its index; selecting one from code raises nothing. The segments
// share the bar's width in proportion to their own widths, so that they follow the bar when
// it is resized.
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
    // Sizes the bar to its segments' own widths.
    void sizeToFit();

Q_SIGNALS:
    void Action(int index);

protected:
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeSegments();

    QButtonGroup *m_group;
    QList<int> m_widths; // each segment's own width
    bool m_fitted = false; // sized by sizeToFit, and kept fitted when the font changes
};
