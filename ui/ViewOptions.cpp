#include "ui/ViewOptions.h"

namespace wexel {

namespace {

constexpr const char* Section = "View";

struct ViewItem {
    Control item;
    bool ViewOptions::*option;
    const char* key;
};

constexpr ViewItem Items[] = {
    {Control::LastMove1, &ViewOptions::LastMove, "LastMove"},
    {Control::StatusLine1, &ViewOptions::StatusLine, "StatusLine"},
    {Control::MoveList1, &ViewOptions::MoveList, "MoveList"},
    {Control::Coordinates1, &ViewOptions::Coordinates, "Coordinates"},
    {Control::MoveValues1, &ViewOptions::MoveValues, "MoveValues"},
    {Control::GameChart1, &ViewOptions::GameChart, "GameChart"},
};

const ViewItem& Find(Control item) {
    for (const ViewItem& i : Items) {
        if (i.item == item) return i;
    }
    return Items[0];
}

} // namespace

bool& OptionOf(ViewOptions& options, Control item) {
    return options.*Find(item).option;
}

bool OptionOf(const ViewOptions& options, Control item) {
    return options.*Find(item).option;
}

SettingsFile ViewOptionsFileBeside(const SettingsFile& settings) {
    if (settings.path().empty()) return SettingsFile({});
    return SettingsFile(settings.path().parent_path() / ViewOptionsFileName);
}

ViewOptions ReadViewOptions(const SettingsFile& file) {
    ViewOptions options;
    for (const ViewItem& i : Items) options.*i.option = file.readInteger(Section, i.key) == 1;
    return options;
}

bool WriteViewOption(const SettingsFile& file, const ViewOptions& options, Control item) {
    const ViewItem& i = Find(item);
    return file.writeInteger(Section, i.key, options.*i.option ? 1 : 0);
}

std::optional<int> ReadBoardScale(const SettingsFile& file) {
    const std::optional<int> value = file.readInteger(Section, "Scale");
    if (!value || *value < BoardScaleMin || *value > BoardScaleMax) return std::nullopt;
    return value;
}

bool WriteBoardScale(const SettingsFile& file, int thousandths) {
    return file.writeInteger(Section, "Scale", thousandths);
}

} // namespace wexel
