// The help window: the built-in lesson on the balance model in a read-only text box. It is
// modeless, its close box only hides it, and it keeps its scroll position between showings.
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace windows {

class TForm4 : public QWidget {
    Q_OBJECT

  public:
    explicit TForm4(QWidget *parent = nullptr);

    // The help command (N4Click's part): shows the window, or brings the open one to the
    // front, with the keyboard focus in the text. There is only ever this one window.
    void ShowHelp();

    QPlainTextEdit *const RichEdit1;
};

} // namespace windows
