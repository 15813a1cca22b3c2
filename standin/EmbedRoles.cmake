# Writes OUTPUT: the text of every ROLES_DIR/<name>.json as standin::roleTemplateTexts(), keyed by <name>.
file(GLOB files ${ROLES_DIR}/*.json)
list(SORT files)
set(entries "")
foreach(file IN LISTS files)
    get_filename_component(name ${file} NAME_WE)
    file(READ ${file} text)
    string(FIND "${text}" ")role\"" clash)
    if(NOT clash EQUAL -1)
        message(FATAL_ERROR "${file}: the text )role\" cannot be embedded")
    endif()
    string(APPEND entries "        {\"${name}\", R\"role(${text})role\"},\n")
endforeach()
file(WRITE ${OUTPUT}.tmp "// Generated from standin/roles/*.json.
#include \"standin/server/RoleTemplates.h\"

namespace standin {
const std::map<std::string, std::string_view>& roleTemplateTexts() {
    static const std::map<std::string, std::string_view> texts = {
${entries}    };
    return texts;
}
}  // namespace standin
")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
