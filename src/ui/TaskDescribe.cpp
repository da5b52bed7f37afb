/*
 * Builds a task's description by filling the placeholders in its localised template.
 * GetTaskDescribe takes the values from the first of four data blocks that is set, and a
 * placeholder that block does not cover stays in the text. Inserted values are wrapped in a red
 * rich-text tag, except the grade, which keeps the surrounding colour.
 */
#include "ui/TaskDescribe.h"

#include "core/GlobalData.h"

#include <string_view>

namespace {

std::string Red(const std::string& value) {
    return "<#FF0000>" + value + "</color>";
}

void ReplaceAll(std::string& text, std::string_view placeholder, const std::string& value) {
    // The search resumes after the inserted value, so a value that contains the placeholder is not
    // expanded again and cannot loop forever.
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
}

void ReplaceModuleAndPart(std::string& text, GameDefine::AirportModule module, std::int32_t id) {
    ReplaceAll(text, "[Module]", Red(GlobalData::GetModuleName(ToInt(module))));
    // A part's name is looked up by module and id together.
    ReplaceAll(text, "[Part]", Red(GlobalData::GetPartName(ToInt(module), id)));
}

} // namespace

std::string GetTaskDescribe(const TaskConfigData::TaskData& task) {
    std::string text = GlobalData::GetLanguage(task.TaskDescribeKey);
    if (const auto& a = task.TaskDataA) {
        // The id becomes a language key, so id 7 looks up "Task_7".
        ReplaceAll(text, "[Id]", Red(GlobalData::GetLanguage("Task_" + std::to_string(a->Id))));
        ReplaceAll(text, "[Count]", Red(std::to_string(a->Count)));
    } else if (const auto& b = task.TaskDataB) {
        ReplaceModuleAndPart(text, b->Module, b->Id);
        ReplaceAll(text, "[Grade]", std::to_string(b->Level));
    } else if (const auto& c = task.TaskDataC) {
        ReplaceModuleAndPart(text, c->Module, c->Id);
        ReplaceAll(text, "[Count]", Red(std::to_string(c->Count)));
    } else if (const auto& d = task.TaskDataD) {
        ReplaceModuleAndPart(text, d->Module, d->Id);
        ReplaceAll(text, "[Count]", Red(std::to_string(d->Count)));
        ReplaceAll(text, "[Grade]", std::to_string(d->Level));
    }
    return text;
}
