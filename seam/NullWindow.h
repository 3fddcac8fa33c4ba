// A window that shows nothing: for running the game's logic where no screen
// is wanted, as in the command-line tools and the benchmark.
#pragma once

#include "seam/Window.h"

namespace wexel {

class NullWindow : public Window {
public:
    void setText(Control, std::string_view) override {}
    void setVisible(Control, bool) override {}
    void setEnabled(Control, bool) override {}
    void setChecked(Control, bool) override {}
    bool isChecked(Control) const override { return false; }
    void setProgress(int) override {}
    void showAboutModal() override {}

protected:
    void cellPainted(int, int) override {}
};

} // namespace wexel
