// The one progress double: a window (a RecordingWindow, a RecordingFileWindow,
// the real TForm1) that shows each position of the search as its base does,
// then hands it to the test.
#pragma once

#include <functional>

namespace wexel::test {

template <typename Base> class ProgressHook : public Base {
public:
    using Base::Base;

    void setProgress(int position) override {
        Base::setProgress(position);
        if (onProgress) onProgress(position);
    }

    // What the test does at each position, once the window has shown it.
    std::function<void(int position)> onProgress;
};

} // namespace wexel::test
