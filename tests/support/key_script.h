// A script of key presses for a whole run of the program in the test's own process: each step
// waits until its window has come up with the focus, then checks what it sees and presses its
// keys. The program's own modal loops run the script's timers too.
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <vector>

namespace key_script {

inline const char *ClassOf(QObject *object) {
    return object == nullptr ? "none" : object->metaObject()->className();
}

template <typename Window> Window *Active() {
    return qobject_cast<Window *>(QApplication::activeWindow());
}

template <typename Box> Box *Modal() {
    return qobject_cast<Box *>(QApplication::activeModalWidget());
}

// Steps run in order as the program gets to each: a step waits until its window has come up
// with the focus, then checks what it sees and presses its keys. The program's own modal
// loops run the script's timers too.
class KeyScript : public QObject {
  public:
    struct Step {
        const char *what;
        std::function<bool()> ready;
        std::function<void()> act;
    };

    explicit KeyScript(std::vector<Step> steps) : steps_(std::move(steps)) {
        connect(&timer_, &QTimer::timeout, this, &KeyScript::Poll);
        timer_.start(std::chrono::milliseconds(20));
        waiting_.start();
    }

    void Check(bool holds, const QString &what) {
        if (!holds) {
            failures << QString::fromUtf8(current_) + QStringLiteral(": ") + what;
        }
    }

    bool Done() const { return next_ == steps_.size(); }

    // While it lives, a step that serves the program's events itself, waiting on what its keys
    // did, keeps the next step from being polled from inside it. (The program's own modal loops,
    // opened by a key a step sends straight to a widget, still run the next steps.)
    class Pause {
      public:
        explicit Pause(KeyScript *script) : script_(script) {
            if (script_ != nullptr) {
                ++script_->paused_;
            }
        }

        ~Pause() {
            if (script_ != nullptr) {
                --script_->paused_;
            }
        }

        Pause(const Pause &) = delete;
        Pause &operator=(const Pause &) = delete;

      private:
        KeyScript *script_;
    };

    QStringList failures;

  private:
    void Poll() {
        if (Done()) {
            timer_.stop();
            return;
        }
        if (pressing_ || paused_ > 0) {
            return;
        }
        if (!steps_[next_].ready()) {
            // A step that never comes leaves the program waiting for a key: end the test.
            if (waiting_.hasExpired(kPatience.count())) {
                qFatal("the keyboard cycle did not get to: %s (active window %s, focus %s)",
                       steps_[next_].what, ClassOf(QApplication::activeWindow()),
                       ClassOf(QApplication::focusWidget()));
            }
            return;
        }
        // A key may open a modal box whose loop runs inside the key press, and the next steps
        // are polled from there; Qt holds a timer back while its own handler runs, so the keys
        // are pressed from a timer of their own.
        current_ = steps_[next_++].what;
        pressing_ = true;
        QTimer::singleShot(0, this, [this, &step = steps_[next_ - 1]] {
            pressing_ = false;
            waiting_.restart();
            step.act();
        });
    }

    static constexpr std::chrono::milliseconds kPatience{15000};
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    const char *current_ = "";
    bool pressing_ = false;
    int paused_ = 0;
    QTimer timer_;
    QElapsedTimer waiting_;
};

} // namespace key_script
