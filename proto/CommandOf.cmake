# Writes the header that maps every request and response type to its command number, from the two command
# enums and the top-level messages of the protocol schemas. Run as a build step:
#   cmake -DPROTO_DIR=<proto/protocol> -DOUTPUT=<header> -P CommandOf.cmake
# A top-level message named like a command (..._req, ..._rsp, ..._rep) that neither enum names stops the
# build, as does a number or a name that the two enums share.

file(GLOB schemas ${PROTO_DIR}/*.proto)
list(SORT schemas)

set(numbers "")
foreach(enum_file proto_cmd proto_cmd_2)
    file(STRINGS ${PROTO_DIR}/${enum_file}.proto lines REGEX "^[ \t]+[a-z0-9_]+[ \t]*=[ \t]*[0-9]+[ \t]*;")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]+([a-z0-9_]+)[ \t]*=[ \t]*([0-9]+).*$" "\\1;\\2" pair "${line}")
        list(GET pair 0 name)
        list(GET pair 1 number)
        if(DEFINED cmd_${name})
            message(FATAL_ERROR "command ${name} is named twice")
        endif()
        if(DEFINED owner_${number})
            message(FATAL_ERROR "commands ${owner_${number}} and ${name} share the number ${number}")
        endif()
        set(cmd_${name} ${number})
        set(owner_${number} ${name})
    endforeach()
endforeach()

set(declarations "")
set(mappings "")
foreach(schema IN LISTS schemas)
    file(STRINGS ${schema} lines REGEX "^message[ \t]+[A-Za-z0-9_]+")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^message[ \t]+([A-Za-z0-9_]+).*$" "\\1" name "${line}")
        if(DEFINED cmd_${name})
            string(APPEND declarations "class ${name};\n")
            string(APPEND mappings "template <>\nstruct command_of<${name}> {\n    static constexpr int value = ${cmd_${name}};\n};\n")
        elseif(name MATCHES "_(req|rsp|rep)$")
            get_filename_component(file ${schema} NAME)
            message(FATAL_ERROR "message ${name} of ${file} names no command: add it to msg_cmd or msg_cmd2")
        endif()
    endforeach()
endforeach()

set(text "// Generated from the protocol schemas by proto/CommandOf.cmake; do not edit.
// pb::commandOf<T>() is the command number that carries the message T: a request's own number, or for a
// response its request's number plus one. Include it only where messages are sent or dispatched.
#pragma once

namespace pb {

${declarations}
template <class>
inline constexpr bool names_a_command = false;

// Only the messages that name a command have a specialisation; any other type does not compile.
template <class Message>
struct command_of {
    static_assert(names_a_command<Message>, \"this message type names no command\");
};

${mappings}
template <class Message>
constexpr int commandOf() {
    return command_of<Message>::value;
}

}  // namespace pb
")

# Rewriting an unchanged header would rebuild everything that includes it.
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} old)
endif()
if(NOT "${old}" STREQUAL "${text}")
    file(WRITE ${OUTPUT} "${text}")
endif()
