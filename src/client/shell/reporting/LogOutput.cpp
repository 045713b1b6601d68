#include "client/shell/reporting/LogOutput.h"

#include "client/theme/Theme.h"
#include "framework/LogHelper.h"

namespace Quorin {
namespace {

/// The console starts over at this size, or each message of a long evening would cost more than the last.
constexpr std::size_t LongestOutput = 64 << 10;

} // namespace

void LogOutput::OnCreate() {
    Listen(Log::Received(), &LogOutput::OnMessage);
    Listen(ClearBtn->Clicked, [this] { OutputTxt->SetText(""); });
}

void LogOutput::OnMessage(std::string_view message, std::string_view stackTrace, LogType type) {
    const std::optional<std::string> text = LogHelper::Describe(message, stackTrace, type);
    if (!text) return;
    const std::string& shown = OutputTxt->GetText();
    OutputTxt->SetText(shown.size() < LongestOutput ? shown + *text : *text);
    if (File) File->Log(*text);
}

Node& LogOutputLayout(LogOutput& view) {
    using namespace Ui;
    const Element output = Note().Bind(view.OutputTxt);
    view.OutputTxt->EditStyle().Markup = false;
    const Element console = Column(ScrollList(output).Grow().Stretch(), SmallButton("Clear").Bind(view.ClearBtn));
    return Screen(Panel(console.Gap(16)).Named("Console").Fill(ScreenMargin).Hidden());
}

} // namespace Quorin
