/*
 * Drives the names dialog, TForm2, through its round of use: show fields for a count, type names,
 * confirm, clear, hide and show again for another count. Each test builds its own dialog and calls
 * ShowFields where it needs fields, since they all start hidden. Signal spies count confirmed and
 * closed, so an event handled twice fails just as a lost one does. Tests of the keyboard focus
 * first make the window active, because the application has no focus widget otherwise.
 */
#include "windows/Unit2.h"
#include "windows/bevel_panel.h"
#include "windows/design_scale.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

using windows::TForm2;

namespace {

// Ordered by number, so index i is Edit(i + 1). This is not the Tab order, in which Edit5 comes
// before Edit4.
QList<QLineEdit *> Fields(TForm2 &form) {
    return {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5};
}

// Returns void because QVERIFY leaves the function with a plain return when it fails.
void ShowAndActivate(TForm2 &form) {
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

} // namespace

class NamesDialogTest : public QObject {
    Q_OBJECT

  private slots:
    void windowMatchesTheDesign();
    void showFieldsMakesTheFirstNVisible_data();
    void showFieldsMakesTheFirstNVisible();
    void tabVisitsTheFifthFieldBeforeTheFourth();
    void clearFieldsHidesThenEmptiesEachInTurn();
    void namesAreReadAsTyped();
    void enterConfirmsOnce_data();
    void enterConfirmsOnce();
    void escapeDoesNothing();
    void okButtonClickConfirms();
    void focusOnShowing_data();
    void focusOnShowing();
    void closingAnnouncesTheCloseStep();
};

void NamesDialogTest::windowMatchesTheDesign() {
    TForm2 form;
    // The expected sizes go through a scale made from the dialog's own font, so they follow that
    // font instead of being fixed numbers of pixels.
    const windows::DesignScale scale = windows::DesignScale::ForFont(form.font(), 22);
    QCOMPARE(form.windowTitle(), QStringLiteral("Отрасли"));
    QCOMPARE(form.font().pixelSize(), 19);
    QCOMPARE(form.size(), scale(QSize(511, 295)));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form.Label1->text(), QStringLiteral("Введите наименование отраслей"));
    QCOMPARE(form.Panel1->geometry(), scale(QRect(10, 83, 488, 156)));
    QCOMPARE(form.Edit5->geometry(), scale(QRect(155, 93, 157, 25)));
    QCOMPARE(form.BitBtn1->text(), QStringLiteral("OK"));
    QVERIFY(!form.BitBtn1->icon().isNull());
    QVERIFY(form.BitBtn1->isDefault());
    for (QLineEdit *field : Fields(form)) {
        // isHidden() tells whether the field itself is hidden. isVisible() would be false for
        // every field here, since the dialog has not been shown.
        QVERIFY(field->isHidden());
    }

    form.setColor(QColor(199, 237, 252));
    form.Panel1->setColor(QColor(194, 252, 244));
    QCOMPARE(form.color(), QColor(199, 237, 252));
    // grab() renders the dialog without showing it. The points lie just inside the corners, clear
    // of the controls, so they show the background that was set and not only the stored value.
    QCOMPARE(form.grab().toImage().pixelColor(2, 2), QColor(199, 237, 252));
    QCOMPARE(form.Panel1->grab().toImage().pixelColor(5, 5), QColor(194, 252, 244));
}

void NamesDialogTest::showFieldsMakesTheFirstNVisible_data() {
    QTest::addColumn<int>("n");
    // Starts at 0, where no field may appear.
    for (int n = 0; n <= 5; ++n) {
        QTest::addRow("n = %d", n) << n;
    }
}

void NamesDialogTest::showFieldsMakesTheFirstNVisible() {
    QFETCH(int, n);
    TForm2 form;
    form.ShowFields(n);
    const auto fields = Fields(form);
    for (int i = 0; i < 5; ++i) {
        // With n = 3, indexes 0 to 2 are shown, which are Edit1 to Edit3, and the other two stay
        // hidden.
        QCOMPARE(!fields[i]->isHidden(), i < n);
    }
}

void NamesDialogTest::tabVisitsTheFifthFieldBeforeTheFourth() {
    TForm2 form;
    form.ShowFields(5);
    ShowAndActivate(form);
    // The list ends with Edit1 again, so its seven entries take six Tabs and also check that the
    // order wraps round from the OK button.
    const QList<QWidget *> expected{form.Edit1, form.Edit2,   form.Edit3, form.Edit5,
                                    form.Edit4, form.BitBtn1, form.Edit1};
    QCOMPARE(QApplication::focusWidget(), expected.first());
    for (qsizetype i = 1; i < expected.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected[i]);
    }
}

// The text may change only once the field is hidden, so the user never sees it being emptied. The
// check sits in textChanged, which runs inside ClearFields at the moment of each change.
void NamesDialogTest::clearFieldsHidesThenEmptiesEachInTurn() {
    TForm2 form;
    form.ShowFields(5);
    ShowAndActivate(form);
    const auto fields = Fields(form);
    QList<int> emptied;
    for (int i = 0; i < 5; ++i) {
        // Filled before the connection is made, so only the changes made by ClearFields are
        // recorded.
        fields[i]->setText(QStringLiteral("отрасль"));
        connect(fields[i], &QLineEdit::textChanged, this,
                [&emptied, field = fields[i], number = i + 1](const QString &text) {
                    QVERIFY(field->isHidden());
                    QVERIFY(text.isEmpty());
                    emptied << number;
                });
    }
    form.ClearFields();
    // Five entries in this order also mean that each field changed just once.
    QCOMPARE(emptied, (QList<int>{1, 2, 3, 4, 5}));
    for (QLineEdit *field : fields) {
        QCOMPARE(field->text(), QString());
    }
}

// Names(n) gives one entry for each field shown, in order: surrounding spaces stay, and a field
// left empty gives an empty string instead of being dropped.
void NamesDialogTest::namesAreReadAsTyped() {
    TForm2 form;
    form.ShowFields(3);
    ShowAndActivate(form);
    QTest::keyClicks(form.Edit1, QStringLiteral("  Steel  "));
    form.Edit2->setText(QStringLiteral("Сельское хозяйство"));
    QCOMPARE(form.Names(3),
             QStringList({QStringLiteral("  Steel  "), QStringLiteral("Сельское хозяйство"), {}}));

    // A name longer than an edit box takes by default is kept whole, typed or pasted.
    const QString longName(40000, QChar(u'ж'));
    form.Edit3->setFocus();
    form.Edit3->insert(longName);
    QTest::keyClicks(form.Edit3, QStringLiteral("!"));
    QCOMPARE(form.Names(3).at(2), longName + QStringLiteral("!"));
}

void NamesDialogTest::enterConfirmsOnce_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("focusField"); // 0 for the OK button
    QTest::addColumn<int>("key");
    // Return and the keypad's Enter are different key codes in Qt, so each has a row.
    QTest::newRow("Return in Edit1") << 5 << 1 << int(Qt::Key_Return);
    QTest::newRow("keypad Enter in Edit4") << 5 << 4 << int(Qt::Key_Enter);
    QTest::newRow("Return on the OK button") << 2 << 0 << int(Qt::Key_Return);
    QTest::newRow("Return with no field") << 0 << 0 << int(Qt::Key_Return);
}

void NamesDialogTest::enterConfirmsOnce() {
    QFETCH(int, n);
    QFETCH(int, focusField);
    QFETCH(int, key);
    TForm2 form;
    form.ShowFields(n);
    ShowAndActivate(form);
    QWidget *target =
        focusField == 0 ? static_cast<QWidget *>(form.BitBtn1) : Fields(form)[focusField - 1];
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    // A count of one matters because Return can reach both the field and the default button;
    // handling it in both would confirm twice.
    QSignalSpy confirmed(&form, &TForm2::confirmed);
    QTest::keyClick(target, Qt::Key(key));
    QCOMPARE(confirmed.count(), 1);
}

// Esc dismisses an ordinary QDialog. Here it must neither confirm nor close, nor change the typed
// text, whether a field or the button gets it.
void NamesDialogTest::escapeDoesNothing() {
    TForm2 form;
    form.ShowFields(2);
    ShowAndActivate(form);
    form.Edit1->setText(QStringLiteral("Транспорт"));
    QSignalSpy confirmed(&form, &TForm2::confirmed);
    QSignalSpy closed(&form, &TForm2::closed);
    QTest::keyClick(form.Edit1, Qt::Key_Escape);
    QTest::keyClick(form.BitBtn1, Qt::Key_Escape);
    QCOMPARE(confirmed.count(), 0);
    QCOMPARE(closed.count(), 0);
    QVERIFY(form.isVisible());
    QCOMPARE(form.Edit1->text(), QStringLiteral("Транспорт"));
}

// No fields are shown, so the button has to work with a count of 0 as well.
void NamesDialogTest::okButtonClickConfirms() {
    TForm2 form;
    ShowAndActivate(form);
    QSignalSpy confirmed(&form, &TForm2::confirmed);
    QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    QCOMPARE(confirmed.count(), 1);
}

// The flow confirms, clears the fields, hides the dialog and later shows fields for a new
// count. A field that had the focus was hidden, so the focus starts over at the first field;
// the OK button keeps it. The flow may clear the fields before or after another window has
// become active.
void NamesDialogTest::focusOnShowing_data() {
    QTest::addColumn<int>("firstCount");
    QTest::addColumn<int>("focusField"); // 0 for the OK button
    QTest::addColumn<bool>("confirmWithEnter");
    QTest::addColumn<bool>("otherWindowFirst");
    QTest::addColumn<int>("secondCount");
    QTest::addColumn<QString>("secondFocus");
    // Traced: five fields, Enter in Edit3, then ClearFields hides Edit3 while it has the focus, so
    // the next showing, with four fields, starts at Edit1.
    QTest::newRow("Enter in Edit3, cleared while active")
        << 5 << 3 << true << false << 4 << "Edit1";
    QTest::newRow("Enter in Edit3, cleared after another window")
        << 5 << 3 << true << true << 4 << "Edit1";
    QTest::newRow("Enter in Edit1") << 2 << 1 << true << true << 3 << "Edit1";
    // The focus is put in Edit2, but the click moves it to the button, which is never hidden, so
    // it is still there at the second showing.
    QTest::newRow("OK clicked") << 3 << 2 << false << false << 4 << "BitBtn1";
    // With no field the button has the focus from the start and keeps it, even though two fields
    // appear the second time.
    QTest::newRow("no field, Enter") << 0 << 0 << true << true << 2 << "BitBtn1";
    QTest::newRow("no field, OK clicked") << 0 << 0 << false << false << 5 << "BitBtn1";
}

void NamesDialogTest::focusOnShowing() {
    QFETCH(int, firstCount);
    QFETCH(int, focusField);
    QFETCH(bool, confirmWithEnter);
    QFETCH(bool, otherWindowFirst);
    QFETCH(int, secondCount);
    QFETCH(QString, secondFocus);
    TForm2 form;
    const auto fields = Fields(form);
    for (int i = 0; i < 5; ++i) {
        // The names let a row state the expected control as a string and make a failure print
        // which control had the focus.
        fields[i]->setObjectName(QStringLiteral("Edit%1").arg(i + 1));
    }
    form.BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    QWidget other;

    form.ShowFields(firstCount);
    ShowAndActivate(form);
    // On the first showing: the first field, or the OK button when there is none.
    QCOMPARE(QApplication::focusWidget(),
             firstCount > 0 ? static_cast<QWidget *>(form.Edit1) : form.BitBtn1);
    QWidget *focused =
        focusField == 0 ? static_cast<QWidget *>(form.BitBtn1) : fields[focusField - 1];
    focused->setFocus();
    if (confirmWithEnter) {
        QTest::keyClick(focused, Qt::Key_Return);
    } else {
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
    }
    if (otherWindowFirst) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
    }
    // The fields are cleared while the dialog is still shown, so the focused one loses the focus
    // here and not through hide() below.
    form.ClearFields();
    form.hide();

    form.ShowFields(secondCount);
    ShowAndActivate(form);
    // The control that takes the keyboard focus whenever the window is active (the offscreen
    // platform does not always report a window shown again as activated).
    QVERIFY(form.focusWidget() != nullptr);
    QCOMPARE(form.focusWidget()->objectName(), secondFocus);
}

void NamesDialogTest::closingAnnouncesTheCloseStep() {
    TForm2 form;
    ShowAndActivate(form);
    QSignalSpy closed(&form, &TForm2::closed);
    // close() returns true only if the close was accepted, so the close step must announce itself
    // without refusing it.
    QVERIFY(form.close());
    QCOMPARE(closed.count(), 1);
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(NamesDialogTest)
#include "names_dialog_test.moc"
