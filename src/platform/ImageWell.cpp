/*
 * Keeps a share of the picture it shows; a null one clears the label.
 */
#include "ImageWell.h"

ImageWell::ImageWell(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ImageWell::setImage(std::shared_ptr<const QPixmap> picture)
{
    m_image = std::move(picture);
    setPixmap(m_image ? *m_image : QPixmap());
}
