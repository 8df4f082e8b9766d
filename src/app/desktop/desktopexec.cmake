# Values of the desktop entry as its format reads them back. Exec: the program's path quoted,
# with `"`, `` ` ``, `$` and `\` escaped inside the quotes, then the escapes every string value
# takes (`\` doubled) and `%` doubled so that no part of the path reads as a field code. Icon:
# a plain string value, only `\` doubled.
function(rivo_desktop_exec path out)
    set(text "${path}")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
    string(REPLACE "`" "\\`" text "${text}")
    string(REPLACE "$" "\\$" text "${text}")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "%" "%%" text "${text}")
    set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

function(rivo_desktop_string value out)
    string(REPLACE "\\" "\\\\" text "${value}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()
