#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle inside a border, such as a colour swatch.
class Rectangle : public QWidget
{
    Q_OBJECT
public:
    explicit Rectangle(QWidget *parent = nullptr);

    QColor FillColor() const { return m_fill; }
    void setFillColor(const QColor &colour);
    QColor BorderColor() const { return m_border; }
    void setBorderColor(const QColor &colour);
    // 0 draws no border.
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int pixels);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor m_fill = Qt::white;
    QColor m_border = Qt::black;
    int m_borderWidth = 1;
};
