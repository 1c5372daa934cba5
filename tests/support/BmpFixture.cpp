#include "BmpFixture.h"

#include <QBuffer>
#include <QImage>

std::string MakeBmp(QColor color, int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes.toStdString();
}
