/*
 * Looks for the guide keyword in console text and, when a whole number follows it, resets that
 * step through delMainLocalCacheById and forces it to run. Text with the keyword but no such
 * number is claimed all the same and starts nothing.
 */
#include "screens/guide/GuideTestCmd.h"

#include "framework/ConsoleCommands.h"
#include "model/guide/GuideDataProxy.h"
#include "model/guide/GuideEventTask.h"

namespace screens {

bool GuideTestCmd::catchCmd(std::string_view text) {
    const auto argument = framework::ConsoleCommands::argumentAfter(text, kKeyword);
    if (!argument) return false;
    if (const auto id = framework::ConsoleCommands::wholeNumber(*argument)) {
        // A step that the guide does not have starts nothing.
        if (model::GuideDataProxy::getInstance().delMainLocalCacheById(*id))
            model::GuideEventTask::getInstance().forceExecuteMainTurtuial(*id);
    }
    return true;
}

}  // namespace screens
