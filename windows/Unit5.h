// The splash window: the splash picture on a borderless window in the middle of the desktop,
// with the timer whose first tick ends the wait of start-up.
#pragma once

#include <QWidget>

#include <chrono>

class QLabel;
class QTimer;

namespace windows {

inline constexpr std::chrono::milliseconds kSplashInterval{5000};

class TForm5 : public QWidget {
    Q_OBJECT

  public:
    // Timer1 runs from here on; tests may give it a shorter interval.
    explicit TForm5(std::chrono::milliseconds interval = kSplashInterval,
                    QWidget *parent = nullptr);

    QLabel *const Image1;
    QTimer *const Timer1;

    // The first tick disables the timer: start-up goes on once it is no longer active.
    void Timer1Timer();
};

} // namespace windows
