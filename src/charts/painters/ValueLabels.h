#pragma once

#include "Shapes.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <utility>

// A value label stands a fixed step inside its column's or bar's end. A column too short to
// hold it pushes it out past the column's foot, onto the titles along the axis, where it
// reads as part of a title ("1" and "0" as "10"). Such a label is moved instead to just past
// the far end of its column (or stack, or bar), where no other text stands; a label that
// meets no title stays where it is.
class ValueLabels
{
public:
    // Where a moved label goes: above the column's top, or right of the bar's end.
    enum class Side { Above, Right };

    explicit ValueLabels(Side side) : m_side(side) {}

    // `label` belongs to column, stack or bar `owner`.
    void addLabel(StringShape &label, int owner) { m_labels.append({&label, owner}); }
    // The far end of `owner` (a y for Above, an x for Right), its 3-D face included.
    void setEnd(int owner, double end) { m_ends.insert(owner, end); }
    void addTitle(const StringShape &title) { m_titles.append(&title); }

    // Moves every label that meets a title; those of one owner line up one past the other.
    void place()
    {
        QHash<int, const StringShape *> lastMoved;
        for (const auto &[label, owner] : std::as_const(m_labels)) {
            if (!meetsTitle(*label))
                continue;
            const QRectF box = label->bounds();
            const StringShape *before = lastMoved.value(owner);
            const QRectF previous = before ? before->bounds() : QRectF();
            if (m_side == Side::Above) {
                constexpr double gap = 2; // a line apart reads apart
                double bottom = m_ends.value(owner) - gap;
                if (!previous.isEmpty())
                    bottom = std::min(bottom, previous.top() - gap);
                label->Y += bottom - box.bottom();
            } else {
                // On the line of the labels inside the bar, as far from them as from a title.
                const double gap = box.height();
                double left = m_ends.value(owner) + gap;
                if (!previous.isEmpty())
                    left = std::max(left, previous.right() + gap);
                label->X += left - box.left();
            }
            lastMoved.insert(owner, label);
        }
    }

private:
    // Texts on one line read as one ("1" and "0" as "10", "1 0") unless they stand a good
    // way apart: a label meets a title that comes within a text's height of it sideways.
    bool meetsTitle(const StringShape &label) const
    {
        const QRectF box = label.bounds();
        if (box.isEmpty())
            return false;
        const QRectF reach = box.adjusted(-box.height(), 0, box.height(), 0);
        for (const StringShape *title : m_titles) {
            if (reach.intersects(title->bounds()))
                return true;
        }
        return false;
    }

    Side m_side;
    QList<std::pair<StringShape *, int>> m_labels;
    QHash<int, double> m_ends;
    QList<const StringShape *> m_titles;
};
