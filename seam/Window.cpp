#include "seam/Window.h"

namespace wexel {

namespace {

class InPlace final : public JobOutlet {
public:
    explicit InPlace(Job& job) : job_(job) {}
    void handBack(JobValue value) override { job_.receive(value); }
    const std::atomic<bool>& stop() const override { return never_; }

private:
    Job& job_;
    const std::atomic<bool> never_{false};
};

} // namespace

void RunInPlace(Job& job) {
    InPlace outlet(job);
    job.run(outlet);
}

void Window::paintCell(int image, int px, int py) {
    // Cells sit 48 pixels apart from (5, 16); anything else is off the board
    // (the hint for "the human must pass" lies wholly above the client area).
    const int dx = px + 43;
    const int dy = py + 32;
    if (dx % 48 != 0 || dy % 48 != 0) return;
    const int column = dx / 48;
    const int row = dy / 48;
    if (column < 1 || column > 8 || row < 1 || row > 8) return;
    picture_.set(column, row, image);
    cellPainted(column, row);
}

} // namespace wexel
