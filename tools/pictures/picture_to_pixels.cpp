// Turns the program's PNG pictures into a C++ source of ready pixels (see
// windows/picture_pixels.h), run by the build; it needs no display:
//
//   picture_to_pixels <output.cpp> <name>=<picture.png>... <name>[]=<picture.png>,...
//
// Each picture becomes one string literal of 32-bit pixels 0xffRRGGBB, each stored little-endian
// (the order of every machine the program is built for, whichever machine runs this), row after
// row. A string literal rather than a braced list of numbers: the compiler reads megabytes of it
// in about a second.
#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QStringList>
#include <QtEndian>

#include <cstdio>

namespace {

constexpr int kLiteralLine = 96; // characters of pixel text per source line

// `bytes` as the body of a string literal: printable characters as they are, the others as
// three-digit octal escapes, which never swallow a digit that follows.
void AppendLiteral(QByteArray &out, const uchar *bytes, qsizetype count) {
    int column = 0;
    out += "    \"";
    for (qsizetype i = 0; i < count; ++i) {
        const uchar byte = bytes[i];
        if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\' && byte != '?') {
            out += char(byte);
            ++column;
        } else {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\%03o", byte);
            out += escape;
            column += 4;
        }
        if (column >= kLiteralLine && i + 1 < count) {
            out += "\"\n    \"";
            column = 0;
        }
    }
    out += "\"";
}

// Appends the picture's pixels, as the array `data`, and returns its PicturePixels initializer;
// nothing when the picture cannot be read.
QByteArray AppendPicture(QByteArray &out, const QByteArray &data, const QString &path) {
    QImageReader reader(path, "png");
    const QImage picture = reader.read().convertToFormat(QImage::Format_RGB32);
    if (picture.isNull()) {
        std::fprintf(stderr, "picture_to_pixels: cannot read %s: %s\n", qPrintable(path),
                     qPrintable(reader.errorString()));
        return {};
    }
    out += "alignas(16) const unsigned char " + data + "[] =\n";
    QByteArray pixels(qsizetype(picture.width()) * 4, Qt::Uninitialized);
    for (int row = 0; row < picture.height(); ++row) {
        const auto *line = reinterpret_cast<const QRgb *>(picture.constScanLine(row));
        for (int x = 0; x < picture.width(); ++x) {
            qToLittleEndian<quint32>(line[x], pixels.data() + qsizetype(x) * 4);
        }
        AppendLiteral(out, reinterpret_cast<const uchar *>(pixels.constData()), pixels.size());
        out += row + 1 < picture.height() ? "\n" : ";\n";
    }
    return QStringLiteral("{%1, %2, %3}")
        .arg(QString::fromLatin1(data))
        .arg(picture.width())
        .arg(picture.height())
        .toLatin1();
}

// Appends one argument's pictures: name=picture.png, one PicturePixels, or
// name[]=picture.png,picture.png..., an array of them in that order.
bool AppendArgument(QByteArray &out, const QString &argument) {
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    if (equals <= 0) {
        std::fprintf(stderr, "picture_to_pixels: expected <name>=<picture.png>: %s\n",
                     qPrintable(argument));
        return false;
    }
    QByteArray name = argument.left(equals).toLatin1();
    const bool array = name.endsWith("[]");
    if (array) {
        name.chop(2);
    }
    const QStringList paths = array ? argument.mid(equals + 1).split(QLatin1Char(','))
                                    : QStringList{argument.mid(equals + 1)};
    QByteArrayList initializers;
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const QByteArray data = name + (array ? QByteArray::number(i) : QByteArray()) + "Data";
        const QByteArray initializer = AppendPicture(out, data, paths[i]);
        if (initializer.isEmpty()) {
            return false;
        }
        initializers << initializer;
    }
    out += array ? "const PicturePixels " + name + "[] = {" + initializers.join(", ") + "};\n\n"
                 : "const PicturePixels " + name + initializers.front() + ";\n\n";
    return true;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: picture_to_pixels <output.cpp> <name>=<picture.png>... "
                             "<name>[]=<picture.png>,<picture.png>...\n");
        return 2;
    }
    QByteArray out = "// Made by picture_to_pixels at build time; not to be edited.\n"
                     "#include \"windows/picture_pixels.h\"\n\n"
                     "namespace windows {\n\n";
    for (int i = 2; i < argc; ++i) {
        if (!AppendArgument(out, QString::fromLocal8Bit(argv[i]))) {
            return 1;
        }
    }
    out += "} // namespace windows\n";

    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "picture_to_pixels: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
