#include "game/ShownFacts.h"

#include "game/GameState.h"
#include "seam/Window.h"

namespace wexel {

const char* ResultLabelText(ResultLabel result) {
    switch (result) {
    case ResultLabel::Nothing:
        return "";
    case ResultLabel::NewGameBlanks:
        return NewGameBlanksText;
    case ResultLabel::TakeBackBlanks:
        return TakeBackBlanksText;
    case ResultLabel::ComputerWins:
        return ComputerWinsText;
    case ResultLabel::HumanWins:
        return HumanWinsText;
    case ResultLabel::Draw:
        return DrawText;
    }
    return "";
}

void OfferStartOptions(GameState& g, Window& w, bool offered) {
    w.setEnabled(Control::Invertdiscs1, offered);
    w.setEnabled(Control::Change_side, offered);
    g.Shown.StartOptions = offered ? 1 : 0;
}

void ShowPass(GameState& g, Window& w, bool shown) {
    w.setVisible(Control::btnpass, shown);
    g.Shown.PassShown = shown ? 1 : 0;
}

void ShowResult(GameState& g, Window& w, ResultLabel result) {
    w.setText(Control::lblover, ResultLabelText(result));
    g.Shown.Result = static_cast<std::int32_t>(result);
}

} // namespace wexel
