#pragma once

#include <QLabel>
#include <QPixmap>

#include <memory>

// Shows one picture at its own size from its top left corner.
class ImageWell : public QLabel
{
    Q_OBJECT
public:
    explicit ImageWell(QWidget *parent = nullptr);
    void setImage(std::shared_ptr<const QPixmap> picture);
    std::shared_ptr<const QPixmap> Image() const { return m_image; }

private:
    std::shared_ptr<const QPixmap> m_image;
};
