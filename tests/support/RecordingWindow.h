// A window that records what the game does to it, for tests without a screen.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "seam/Window.h"

namespace wexel::test {

class RecordingWindow : public Window {
public:
    RecordingWindow() {
        visible_.fill(true);
        enabled_.fill(true);
        checked_.fill(false);
        text(Control::Label2) = "wexel:";
        text(Control::Label3) = "you:";
        text(Control::lblhdisc) = "__";
        text(Control::lblpdisc) = "__";
    }

    void setText(Control label, std::string_view t) override { text(label) = std::string(t); }
    void setVisible(Control c, bool v) override { visible_[index(c)] = v; }
    void setEnabled(Control c, bool e) override { enabled_[index(c)] = e; }
    void setChecked(Control item, bool c) override {
        if (c && IsLevelItem(item)) {
            for (int i = 0; i < ControlCount; ++i) {
                if (IsLevelItem(static_cast<Control>(i))) checked_[i] = false;
            }
        }
        checked_[index(item)] = c;
    }
    bool isChecked(Control item) const override { return checked_[index(item)]; }
    void setProgress(int position) override { progress.push_back(position); }
    void showAboutModal() override { ++aboutShown; }

    const std::string& textOf(Control c) const { return texts_[index(c)]; }
    bool visible(Control c) const { return visible_[index(c)]; }
    bool enabled(Control c) const { return enabled_[index(c)]; }

    // Forgets what was painted so far, to see what a command paints.
    void clearPaintLog() { painted.clear(); }

    struct Paint {
        int column, row, image;
    };
    std::vector<Paint> painted;
    std::vector<int> progress;
    int aboutShown = 0;

protected:
    void cellPainted(int column, int row) override {
        painted.push_back({column, row, picture().at(column, row)});
    }

private:
    static int index(Control c) { return static_cast<int>(c); }
    std::string& text(Control c) { return texts_[index(c)]; }
    std::array<std::string, ControlCount> texts_{};
    std::array<bool, ControlCount> visible_{};
    std::array<bool, ControlCount> enabled_{};
    std::array<bool, ControlCount> checked_{};
};

} // namespace wexel::test
