// The clipboard of Windows as another program fills it: the HTML Excel and the browsers put
// there as "HTML Format", behind a header of byte offsets, beside the plain text. Qt's windows
// platform gives it to the program as text/html, and pasted into the table it lands as the same
// copy does on Linux.
#include "support/recorded_clipboard.h"
#include "windows/Unit1.h"
#include "windows/grid/string_grid.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QtTest>

#include <windows.h>

#include <cstring>
#include <string>

#include "support/try_compare.h"

using windows::CellTexts;

namespace {

QByteArray Fixture(const char *name) {
    return QByteArray::fromStdString(test_support::RecordedClipboard(name).value_or(std::string()));
}

// Puts the bytes on the clipboard in the format, through the system as any program does; false
// when the clipboard cannot be had.
bool PutOnClipboard(UINT format, const void *bytes, std::size_t size) {
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (memory == nullptr) {
        return false;
    }
    std::memcpy(GlobalLock(memory), bytes, size);
    GlobalUnlock(memory);
    if (SetClipboardData(format, memory) == nullptr) {
        GlobalFree(memory);
        return false;
    }
    return true;
}

bool SetWindowsClipboard(const QByteArray &html, const QString &text) {
    if (!OpenClipboard(nullptr)) {
        return false;
    }
    const std::wstring wide = text.toStdWString();
    const bool put = EmptyClipboard() &&
                     PutOnClipboard(RegisterClipboardFormatW(L"HTML Format"), html.constData(),
                                    static_cast<std::size_t>(html.size()) + 1) &&
                     PutOnClipboard(CF_UNICODETEXT, wide.c_str(), (wide.size() + 1) * 2);
    return CloseClipboard() && put;
}

} // namespace

class WindowsClipboardTest : public QObject {
    Q_OBJECT

  private slots:
    void htmlFormatPastesAsItsTable();
};

void WindowsClipboardTest::htmlFormatPastesAsItsTable() {
    const QByteArray excel = Fixture("excel-ru-edges.html");
    QVERIFY(excel.startsWith("Version:"));
    // Excel's text shows the numbers rounded and leaves the empty cell out.
    QVERIFY(SetWindowsClipboard(excel, QStringLiteral("0,1\t0,2\t0,15\t1 000\r\n0,3\t0,1\t0,25\t"
                                                      "2 000\r\n0,05\t0,15\t0,2\r\n")));
    const QMimeData *offered = QGuiApplication::clipboard()->mimeData();
    QVERIFY(offered != nullptr && offered->hasHtml());
    const QString html = offered->html();
    QVERIFY2(!html.startsWith(QLatin1String("Version:")) && html.contains(QLatin1String("x:num")),
             qPrintable(html.left(200)));

    windows::TForm1 form;
    form.SetNumberFormat([] { return model::NumberFormat{','}; });
    form.ApplyLayout(3);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    form.StringGrid1->setFocus();
    TRY_COMPARE(QApplication::focusWidget(), form.StringGrid1);
    QTest::keyClick(form.StringGrid1, Qt::Key_V, Qt::ControlModifier);
    const CellTexts excelTable{{"0,125", "0,2", "0,15", "1000"},
                               {"0,3", "0,1", "0,25", "2000"},
                               {"0,05", "0,15", "0,2", ""}};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
            QCOMPARE(form.StringGrid1->cell(column, row), excelTable[row][column]);
        }
    }
}

QTEST_MAIN(WindowsClipboardTest)
#include "windows_clipboard_test.moc"
