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

    // True once the splash has been on screen for its time: the first tick of Timer1 has
    // disabled it, and start-up goes on.
    bool TimeIsUp() const;

    QLabel *const Image1;
    QTimer *const Timer1;

    void Timer1Timer();
};

} // namespace windows
