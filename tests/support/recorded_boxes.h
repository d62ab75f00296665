// The error boxes a test meets, recorded instead of shown, so no one has to press "OK".
#pragma once

#include "app/error_dialog.h"
#include "app/error_reports.h"

#include <QString>

#include <vector>

namespace flow_test {

struct ShownBox {
    QString caption;
    QString text;

    bool operator==(const ShownBox &) const = default;
};

// Records every error box instead of showing it, for as long as it lives.
class RecordedBoxes {
  public:
    RecordedBoxes()
        : previous_(app::SetBoxPresenter([this](app::ErrorDialog &box) {
              boxes.push_back({box.windowTitle(), box.message()});
          })) {}

    ~RecordedBoxes() { app::SetBoxPresenter(previous_); }

    RecordedBoxes(const RecordedBoxes &) = delete;
    RecordedBoxes &operator=(const RecordedBoxes &) = delete;

    std::vector<ShownBox> boxes;

  private:
    app::BoxPresenter previous_;
};

} // namespace flow_test
