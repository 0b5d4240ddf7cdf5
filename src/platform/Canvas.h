#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>

// A drawing surface. Its owner may draw it through paintHook, which is offered the paint
// first and returns true when it has drawn everything; otherwise the backdrop picture is
// drawn stretched to the canvas's size.
class Canvas : public QWidget
{
    Q_OBJECT
public:
    explicit Canvas(QWidget *parent = nullptr);
    std::shared_ptr<const QPixmap> Backdrop() const { return m_backdrop; }
    void setBackdrop(std::shared_ptr<const QPixmap> picture);
    std::function<bool(QPainter &)> paintHook;

protected:
    // Changes the picture without repainting.
    void setPicture(std::shared_ptr<const QPixmap> picture) { m_backdrop = std::move(picture); }
    void paintEvent(QPaintEvent *event) override;

private:
    std::shared_ptr<const QPixmap> m_backdrop;
};
