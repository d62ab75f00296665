/*
 * Checks the About box and the program's icon against the identity constants, the build's version
 * and the PNG files in the resources directory. Qt Test runs each private slot as a test of its
 * own, and the icon test once for each row its _data slot adds. The box is built directly where
 * its content is read, and opened through ShowAboutBox where its modality and closing are tested.
 */
#include "identity/identity.h"
#include "windows/about_box.h"
#include "windows/app_icon.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using windows::AboutBox;

class AboutBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void iconHasEverySizeIn24BitColour_data();
    void iconHasEverySizeIn24BitColour();
    void showsTheApplicationTextCreditAndIcon();
    void isModalToItsOwnerAndClosesWithOk();
    void showsAndTellsNoWebAddress();
};

// Each row is tagged with its size, so a failure names the icon at fault, as in "48 px".
void AboutBoxTest::iconHasEverySizeIn24BitColour_data() {
    QTest::addColumn<int>("size");
    for (const int size : identity::kIconSizes) {
        QTest::addRow("%d px", size) << size;
    }
}

// The icon shows, pixel for pixel, the images drawn for it and kept as PNG files, which the
// desktop's icon theme gets too.
void AboutBoxTest::iconHasEverySizeIn24BitColour() {
    QFETCH(int, size);
    const QString path = QStringLiteral(LEONTIEF_RESOURCES "/icon-%1.png").arg(size);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The PNG header: 8 bits per sample, colour type 2 (RGB, no alpha), so 24-bit colour.
    const QByteArray header = file.read(26);
    // Depth and colour type are bytes 24 and 25, the last two read, so a shorter file has to fail
    // before they are indexed.
    QCOMPARE(header.size(), 26);
    QCOMPARE(int(header[24]), 8);
    QCOMPARE(int(header[25]), 2);
    const QImage image(path);
    QCOMPARE(image.size(), QSize(size, size));
    // Asked for by exact size, because QIcon may scale a larger image down to answer the pixmap
    // call below.
    QVERIFY(windows::AppIcon().availableSizes().contains(QSize(size, size)));
    // Brought to the file's own pixel format first, so that the comparison is about pixels and not
    // about how they are stored.
    QCOMPARE(windows::AppIcon().pixmap(size, size).toImage().convertToFormat(image.format()),
             image);
}

void AboutBoxTest::showsTheApplicationTextCreditAndIcon() {
    QWidget owner;
    AboutBox box(&owner);
    QCOMPARE(box.ApplicationText(), QStringLiteral("Модель Леонтьева многоотраслевой экономики"));
    const QStringList lines = box.AdditionalText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("Автор: ") + windows::AuthorCredit());
    QCOMPARE(lines[1],
             QStringLiteral("Версия " LEONTIEF_VERSION ", лицензия GNU GPL версии 3 или новее"));
    // The comparison of the first line would hold for an empty credit too.
    QVERIFY(!windows::AuthorCredit().isEmpty());
    QVERIFY(!box.IconPixmap().isNull());
    QCOMPARE(box.IconPixmap().toImage().convertToFormat(QImage::Format_RGB888),
             QImage(QStringLiteral(LEONTIEF_RESOURCES "/icon-48.png"))
                 .convertToFormat(QImage::Format_RGB888));
    QCOMPARE(box.OkButton()->text(), QStringLiteral("OK"));
}

void AboutBoxTest::isModalToItsOwnerAndClosesWithOk() {
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    bool seen = false;
    // Queued before the box opens, since ShowAboutBox is expected to return only once the box has
    // closed: the checks and the click run from the box's event loop.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<AboutBox *>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        seen = true;
        QVERIFY(box->isVisible());
        QCOMPARE(box->parentWidget(), &owner);
        QCOMPARE(box->windowModality(), Qt::WindowModal);
        QTest::mouseClick(box->OkButton(), Qt::LeftButton);
    });
    windows::ShowAboutBox(&owner);
    // Fails when the timer found no About box, or did not run before the call returned.
    QVERIFY(seen);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// The program has no web page: nothing in the box, on screen or told to a reader, is an
// address.
void AboutBoxTest::showsAndTellsNoWebAddress() {
    QWidget owner;
    AboutBox box(&owner);
    QStringList told;
    QList<QAccessibleInterface *> pending{QAccessible::queryAccessibleInterface(&box)};
    // Walks the accessibility tree from the box down, using the list as a stack: each item taken
    // off has its four texts kept and its children added.
    while (!pending.isEmpty()) {
        QAccessibleInterface *item = pending.takeLast();
        for (const QAccessible::Text kind :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help}) {
            told << item->text(kind);
        }
        for (int i = 0; i < item->childCount(); ++i) {
            pending << item->child(i);
        }
    }
    // Proves that the walk reached the box's text: with nothing collected, the loop below would
    // pass without checking anything. The section from field 1 on is what follows the first line
    // break, the version line.
    QVERIFY(told.join(QLatin1Char('|')).contains(box.AdditionalText().section('\n', 1)));
    for (const QString &text : told) {
        for (const char *address : {"://", "www.", "example.", "заглушка"}) {
            QVERIFY2(!text.contains(QString::fromUtf8(address)), qPrintable(text));
        }
    }
}

// Supplies main with a QApplication, which the widgets need; the moc file is included because the
// Q_OBJECT class is declared in this source.
QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
